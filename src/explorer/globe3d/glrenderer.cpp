#include "glrenderer.h"

#include "meshbuilder.h"
#include "scene3d.h"

#include <QGuiApplication>
#include <QOffscreenSurface>
#include <QOpenGLBuffer>
#include <QOpenGLContext>
#include <QOpenGLFramebufferObject>
#include <QOpenGLFunctions>
#include <QOpenGLShaderProgram>
#include <QOpenGLTexture>

#ifndef GL_BGRA
#define GL_BGRA 0x80E1
#endif

namespace {

const char *VertexShader = R"(
attribute highp vec3 position;
attribute highp vec2 textureCoordinate;
uniform highp mat4 transform;
varying highp vec2 texturePlace;
void main()
{
    texturePlace = textureCoordinate;
    gl_Position = transform * vec4(position, 1.0);
}
)";

const char *FragmentShader = R"(
uniform sampler2D surface;
uniform bool textured;
uniform mediump vec3 ambient;
varying highp vec2 texturePlace;
void main()
{
    mediump vec4 colour = textured ? texture2D(surface, texturePlace) : vec4(1.0);
    gl_FragColor = vec4(colour.rgb * ambient, 1.0);
}
)";

// The camera's view of the left-handed scene in OpenGL's right-handed eye space: z flips.
QMatrix4x4 viewProjection(const Scene3D &scene, QSize size)
{
    const float front = scene.frontClippingDistance();
    float halfWidth = scene.field() * front;
    float halfHeight = halfWidth;
    if (size.width() > size.height())
        halfWidth *= float(size.width()) / size.height();
    else
        halfHeight *= float(size.height()) / size.width();
    QMatrix4x4 projection;
    projection.frustum(-halfWidth, halfWidth, -halfHeight, halfHeight, front, scene.backClippingDistance());
    QMatrix4x4 flip;
    flip.scale(1, 1, -1);
    return projection * flip * scene.camera().toWorld().inverted();
}

} // namespace

// A mesh's buffers and texture in the context, made again when the mesh changes.
struct GlRenderer::Upload
{
    const MeshBuilder *mesh = nullptr;
    int revision = -1;
    QOpenGLBuffer vertices{QOpenGLBuffer::VertexBuffer};
    QOpenGLBuffer indices{QOpenGLBuffer::IndexBuffer};
    std::unique_ptr<QOpenGLTexture> texture;
    int count = 0;
};

GlRenderer::GlRenderer() = default;

GlRenderer::~GlRenderer()
{
    release();
}

void GlRenderer::release()
{
    if (m_context && m_surface && m_context->makeCurrent(m_surface.get())) {
        m_uploads.clear();
        m_program.reset();
        m_framebuffer.reset();
        m_resolved.reset();
        m_context->doneCurrent();
    } else {
        // Without a current context the objects cannot be deleted in OpenGL; let them go.
        for (auto &upload : m_uploads)
            if (upload->texture)
                (void)upload->texture.release();
        m_uploads.clear();
        (void)m_program.release();
        (void)m_framebuffer.release();
        (void)m_resolved.release();
    }
    m_surface.reset();
    m_context.reset();
    m_started = false;
}

bool GlRenderer::start()
{
    if (m_started)
        return true;
    if (!QGuiApplication::instance())
        return false;
    m_context = std::make_unique<QOpenGLContext>();
    if (!m_context->create()) {
        m_context.reset();
        return false;
    }
    m_surface = std::make_unique<QOffscreenSurface>();
    m_surface->setFormat(m_context->format());
    m_surface->create();
    if (!m_surface->isValid() || !m_context->makeCurrent(m_surface.get())) {
        release();
        return false;
    }
    m_program = std::make_unique<QOpenGLShaderProgram>();
    const bool linked = m_program->addShaderFromSourceCode(QOpenGLShader::Vertex, VertexShader)
                        && m_program->addShaderFromSourceCode(QOpenGLShader::Fragment, FragmentShader)
                        && m_program->link();
    m_context->doneCurrent();
    if (!linked) {
        release();
        return false;
    }
    m_started = true;
    return true;
}

bool GlRenderer::makeCurrent()
{
    return m_started && m_context->makeCurrent(m_surface.get());
}

GlRenderer::Upload &GlRenderer::uploadOf(const MeshBuilder &mesh)
{
    Upload *upload = nullptr;
    for (auto &candidate : m_uploads)
        if (candidate->mesh == &mesh)
            upload = candidate.get();
    if (!upload) {
        m_uploads.push_back(std::make_unique<Upload>());
        upload = m_uploads.back().get();
        upload->mesh = &mesh;
    }
    if (upload->revision == mesh.revision())
        return *upload;

    upload->revision = mesh.revision();
    QList<float> interleaved;
    interleaved.reserve(mesh.vertices().size() * 5);
    for (qsizetype i = 0; i < mesh.vertices().size(); ++i) {
        const QVector3D &v = mesh.vertices().at(i);
        const QVector2D &uv = mesh.textureCoordinates().at(i);
        interleaved << v.x() << v.y() << v.z() << uv.x() << uv.y();
    }
    for (QOpenGLBuffer *buffer : {&upload->vertices, &upload->indices})
        if (!buffer->isCreated())
            buffer->create();
    upload->vertices.bind();
    upload->vertices.allocate(interleaved.constData(), int(interleaved.size() * sizeof(float)));
    upload->indices.bind();
    upload->indices.allocate(mesh.indices().constData(), int(mesh.indices().size() * sizeof(quint32)));
    upload->count = int(mesh.indices().size());

    upload->texture.reset();
    if (!mesh.texture().isNull()) {
        // Row 0 of the picture goes to t = 0, as the mesh's v counts from the picture's top.
        upload->texture = std::make_unique<QOpenGLTexture>(QOpenGLTexture::Target2D);
        upload->texture->setData(mesh.texture().convertToFormat(QImage::Format_RGBA8888), QOpenGLTexture::GenerateMipMaps);
        upload->texture->setMinificationFilter(QOpenGLTexture::LinearMipMapNearest);
        upload->texture->setMagnificationFilter(QOpenGLTexture::Linear);
        upload->texture->setWrapMode(QOpenGLTexture::DirectionS, QOpenGLTexture::Repeat);
        upload->texture->setWrapMode(QOpenGLTexture::DirectionT, QOpenGLTexture::ClampToEdge);
    }
    return *upload;
}

bool GlRenderer::render(const Scene3D &scene, QImage &picture)
{
    const QSize size = picture.size();
    if (size.isEmpty() || !makeCurrent())
        return false;
    // Small canvases are drawn with smoothed edges; on a large one that costs too much
    // processor time with software OpenGL.
    const int samples = qint64(size.width()) * size.height() <= SmoothedPixelLimit ? 4 : 0;
    if (!m_framebuffer || m_framebuffer->size() != size || m_framebuffer->format().samples() != samples) {
        QOpenGLFramebufferObjectFormat format;
        format.setAttachment(QOpenGLFramebufferObject::Depth);
        format.setSamples(samples);
        m_framebuffer = std::make_unique<QOpenGLFramebufferObject>(size, format);
        m_resolved.reset();
        if (samples > 0)
            m_resolved = std::make_unique<QOpenGLFramebufferObject>(size);
    }
    if (!m_framebuffer->isValid() || (m_resolved && !m_resolved->isValid()) || !m_framebuffer->bind()) {
        m_context->doneCurrent();
        return false;
    }

    QOpenGLFunctions *gl = m_context->functions();
    gl->glViewport(0, 0, size.width(), size.height());
    const QColor background = scene.background();
    gl->glClearColor(background.redF(), background.greenF(), background.blueF(), 1.0f);
    gl->glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    gl->glEnable(GL_DEPTH_TEST);
    // The meshes are closed globes, their faces wound clockwise seen from outside in the
    // scene's left-handed space, so counter-clockwise after the flips of the view: the far
    // half is left out instead of being drawn and then hidden.
    gl->glEnable(GL_CULL_FACE);
    gl->glCullFace(GL_BACK);
    gl->glFrontFace(GL_CCW);

    m_program->bind();
    m_program->setUniformValue("surface", 0);
    m_program->setUniformValue("ambient", scene.ambientLight());
    // Drawn upside down, so that the rows read back from OpenGL (bottom row first) come
    // out in the picture's order without a copy.
    QMatrix4x4 upsideDown;
    upsideDown.scale(1, -1, 1);
    const QMatrix4x4 view = upsideDown * viewProjection(scene, size);
    for (const auto &frame : scene.frames()) {
        m_program->setUniformValue("transform", view * frame->toWorld());
        for (const MeshBuilder *mesh : frame->visuals()) {
            if (mesh->isEmpty())
                continue;
            Upload &upload = uploadOf(*mesh);
            m_program->setUniformValue("textured", upload.texture != nullptr);
            if (upload.texture) {
                upload.texture->bind(0);
                // A globe drawn taller than its surface picture shows nearly all of it enlarged:
                // the smaller copies, which keep a small globe from shimmering as it turns, would
                // only cost software OpenGL time on every pixel.
                const QOpenGLTexture::Filter filter = size.height() < upload.texture->height()
                                                          ? QOpenGLTexture::LinearMipMapNearest
                                                          : QOpenGLTexture::Linear;
                if (upload.texture->minificationFilter() != filter)
                    upload.texture->setMinificationFilter(filter);
            }
            upload.vertices.bind();
            upload.indices.bind();
            m_program->enableAttributeArray("position");
            m_program->enableAttributeArray("textureCoordinate");
            m_program->setAttributeBuffer("position", GL_FLOAT, 0, 3, 5 * sizeof(float));
            m_program->setAttributeBuffer("textureCoordinate", GL_FLOAT, 3 * sizeof(float), 2, 5 * sizeof(float));
            gl->glDrawElements(GL_TRIANGLES, upload.count, GL_UNSIGNED_INT, nullptr);
            m_program->disableAttributeArray("position");
            m_program->disableAttributeArray("textureCoordinate");
        }
    }
    m_program->release();
    if (m_resolved) {
        QOpenGLFramebufferObject::blitFramebuffer(m_resolved.get(), m_framebuffer.get());
        m_resolved->bind();
    }
    // Blue, green, red, alpha bytes are the picture's 32-bit pixels on this little-endian system.
    gl->glPixelStorei(GL_PACK_ALIGNMENT, 4);
    gl->glReadPixels(0, 0, size.width(), size.height(), GL_BGRA, GL_UNSIGNED_BYTE, picture.bits());
    QOpenGLFramebufferObject::bindDefault();
    m_context->doneCurrent();
    return true;
}
