#pragma once

#include "controls/focusarea.h"
#include "glrenderer.h"
#include "scene3d.h"

#include <QImage>
#include <QWidget>

// The 3D canvas of a screen: holds a scene, draws it offscreen at every update and paints
// the picture. It stays black where OpenGL cannot start. While it has the keyboard focus
// it reports the arrow keys and every other key by the key code the screens know
// (37 left, 38 up, 39 right, 40 down).
class GlobeCanvas : public QWidget, public FocusArea
{
    Q_OBJECT
public:
    explicit GlobeCanvas(QWidget *parent = nullptr);

    // Starts drawing into the canvas: false when OpenGL is not available (the canvas stays black).
    bool startWindowed();
    bool isDrawing() const { return m_renderer.isStarted(); }
    Scene3D &scene() { return m_scene; }

    // One update: every frame's rotation is applied once and the scene is drawn again.
    void updateScene();
    // The picture of the last update (empty until the first, or without OpenGL).
    const QImage &picture() const { return m_picture; }

    static int keyCodeOf(int qtKey);
    // The most pixels the picture of one update has: a larger canvas on the display gets a
    // picture that is enlarged as it is painted.
    static constexpr qreal MostPicturePixels = 530'000;
    // Around the globe as drawn, once it has been drawn; empty before (and without OpenGL).
    QRect focusArea() const override { return m_globeBox; }

signals:
    void keyEvent(int keyCode);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    Scene3D m_scene;
    GlRenderer m_renderer;
    void findGlobe();

    QImage m_picture;
    QRect m_globeBox; // in the canvas's own coordinates
};
