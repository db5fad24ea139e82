#pragma once

#include "skybody.h"

#include <QColor>
#include <QJsonObject>
#include <QList>
#include <QWidget>

class SkyWords;

// The horizon picture: the sky from east over south to west, south in the middle, the
// compass points on the ground, and on the sky the bodies above the horizon, each named,
// the Moon with its true phase. Drawn at the widget's own size, so it stays sharp at any
// scale of the display.
class HorizonView : public QWidget
{
    Q_OBJECT
public:
    // colours: the definition's "horizon" block.
    HorizonView(const QJsonObject &colours, const SkyWords &words, QWidget *parent);

    struct Shown
    {
        BodyPosition position;
        bool seen = false; // can be seen now; the others are drawn faint
    };
    void setSky(const BodyPosition &sun, const QList<Shown> &bodies);
    void clearSky();

    // Where a direction lands in the picture of that size; x past the edges for directions
    // outside the picture.
    static QPointF place(double azimuth, double altitude, QSizeF size);

    static constexpr double LeftAzimuth = 60.0;
    static constexpr double RightAzimuth = 300.0;
    static constexpr double TopAltitude = 70.0;

protected:
    void paintEvent(QPaintEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QColor colour(const char *key) const;
    void drawMoon(class QPainter &painter, QPointF centre, double radius, const BodyPosition &moon) const;

    QJsonObject m_colours;
    const SkyWords &m_words;
    BodyPosition m_sun;
    QList<Shown> m_bodies;
    bool m_hasSky = false;
};
