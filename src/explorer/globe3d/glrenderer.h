#pragma once

#include <QImage>
#include <QSize>
#include <memory>

class MeshBuilder;
class QOffscreenSurface;
class QOpenGLBuffer;
class QOpenGLContext;
class QOpenGLFramebufferObject;
class QOpenGLShaderProgram;
class QOpenGLTexture;
class Scene3D;

// Draws a scene with OpenGL into an offscreen framebuffer and hands back the picture, so
// that the window that shows it is not redrawn by OpenGL on every frame. Where OpenGL
// cannot start, start() says so and render() gives an empty picture.
class GlRenderer
{
public:
    GlRenderer();
    ~GlRenderer();

    // Creates the context, the surface and the shader; false when OpenGL is not available.
    bool start();
    bool isStarted() const { return m_started; }
    // Draws the scene into picture, a Format_RGB32 picture of the size wanted (the canvas's
    // size times its device pixel ratio); false when nothing could be drawn.
    bool render(const Scene3D &scene, QImage &picture);

    // Canvases of at most this many pixels get smoothed edges.
    static constexpr qint64 SmoothedPixelLimit = 400 * 400;

private:
    struct Upload;
    bool makeCurrent();
    void release();
    Upload &uploadOf(const MeshBuilder &mesh);

    std::unique_ptr<QOpenGLContext> m_context;
    std::unique_ptr<QOffscreenSurface> m_surface;
    std::unique_ptr<QOpenGLFramebufferObject> m_framebuffer;
    std::unique_ptr<QOpenGLFramebufferObject> m_resolved; // the smoothed picture, read back from here
    std::unique_ptr<QOpenGLShaderProgram> m_program;
    std::vector<std::unique_ptr<Upload>> m_uploads;
    bool m_started = false;
};
