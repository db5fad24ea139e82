/*
 * Paints the sky picture over its parent widget, which it follows in size through an event filter.
 * Callers hand in the Sun and the bodies with setSky or empty the picture with clearSky; both only
 * store the data and ask for a repaint. Painting then works from the stored state: background,
 * ground and compass points first, and the Sun, bodies and names only while there is a sky.
 * Directions become pixels through place, so everything shares one scale.
 */
#include "horizonview.h"

#include "skywords.h"

#include "base/units.h"

#include <QEvent>
#include <QPainter>
#include <QPainterPath>
#include <cmath>

namespace {
constexpr double GroundPart = 0.16;
// The picture's own height in the design, which the sizes below are given for.
constexpr double DesignHeight = 192.0;
} // namespace

HorizonView::HorizonView(const QJsonObject &colours, const SkyWords &words, QWidget *parent)
    : QWidget(parent), m_colours(colours), m_words(words)
{
    // Mouse events pass through to the widget underneath, as the picture covers the whole of it.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // The picture fills its picture control, at whatever size the display gives it.
    parent->installEventFilter(this);
    // The filter only reacts to later resizes, so the first size is taken here; parent must not be
    // null.
    setGeometry(parent->rect());
}

bool HorizonView::eventFilter(QObject *watched, QEvent *event)
{
    // The event is only watched, not consumed: the parent still handles its own resize.
    if (watched == parentWidget() && event->type() == QEvent::Resize)
        setGeometry(parentWidget()->rect());
    return QWidget::eventFilter(watched, event);
}

void HorizonView::setSky(const BodyPosition &sun, const QList<Shown> &bodies)
{
    m_sun = sun;
    m_bodies = bodies;
    m_hasSky = true;
    update();
}

void HorizonView::clearSky()
{
    // The last Sun stays in m_sun, but painting tests m_hasSky before reading it.
    m_bodies.clear();
    m_hasSky = false;
    update();
}

QColor HorizonView::colour(const char *key) const
{
    return QColor(m_colours.value(QLatin1String(key)).toString());
}

// Both axes are linear. In a picture 240 wide and 192 high the horizon lies at y 161.28: azimuth
// 180 and altitude 35 give x = 120 / 240 * 240 = 120 and y = 161.28 - 80.64 = 80.64.
QPointF HorizonView::place(double azimuth, double altitude, QSizeF size)
{
    const double horizon = size.height() * (1 - GroundPart);
    const double x = (azimuth - LeftAzimuth) / (RightAzimuth - LeftAzimuth) * size.width();
    return {x, horizon - altitude / TopAltitude * horizon};
}

void HorizonView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QSizeF size = this->size();
    const double scale = size.height() / DesignHeight;
    const double horizon = size.height() * (1 - GroundPart);

    // The sky lightens towards the horizon, and with the Sun: night, twilight or day.
    const char *skyKey = !m_hasSky || m_sun.altitude < -6 ? "night" : m_sun.altitude < 0 ? "twilight" : "day";
    QLinearGradient sky(0, 0, 0, horizon);
    sky.setColorAt(0, colour(skyKey));
    sky.setColorAt(1, colour(skyKey).lighter(160));
    painter.fillRect(QRectF(0, 0, size.width(), horizon), sky);
    painter.fillRect(QRectF(0, horizon, size.width(), size.height() - horizon), colour("ground"));

    QFont font = Units::arial(10);
    // Half the design height gives 6.5, rounded to 7 pixels; in smaller pictures the text stops
    // shrinking at 6.
    font.setPixelSize(std::max(6, int(std::lround(13 * scale))));
    painter.setFont(font);
    const QFontMetricsF metrics(font);

    // The compass points along the ground, every eighth of the circle.
    painter.setPen(QPen(colour("text"), 1.5 * scale));
    for (double azimuth = 90; azimuth <= 270; azimuth += 45) {
        const QPointF at = place(azimuth, 0, size);
        painter.drawLine(at, at + QPointF(0, 6 * scale));
        const QString name = m_words.compassPoint(azimuth);
        const double width = metrics.horizontalAdvance(name);
        // The name is centred under its tick but pushed inwards at the edges; drawText takes the
        // baseline, hence the added ascent.
        painter.drawText(QPointF(std::clamp(at.x() - width / 2, 0.0, size.width() - width), at.y() + 6 * scale + metrics.ascent()), name);
    }
    painter.setPen(QPen(colour("horizonLine"), 2 * scale));
    painter.drawLine(QPointF(0, horizon), QPointF(size.width(), horizon));

    if (!m_hasSky)
        return;
    // Set after the ground is finished, so that discs standing partly below the horizon are cut
    // off there.
    painter.setClipRect(QRectF(0, 0, size.width(), horizon));
    // At the design height one degree is about 2.3 pixels, so a Sun just under the horizon still
    // shows the top of its 12 pixel disc.
    if (m_sun.altitude > -1) {
        painter.setBrush(colour("sun"));
        painter.setPen(Qt::NoPen);
        painter.drawEllipse(place(m_sun.azimuth, m_sun.altitude, size), 12 * scale, 12 * scale);
    }
    for (const Shown &shown : m_bodies) {
        const BodyPosition &body = shown.position;
        // The margin of 5 degrees keeps a body whose centre is just outside the picture, as its
        // disc or name can still reach into it.
        if (body.altitude < -1 || body.azimuth < LeftAzimuth - 5 || body.azimuth > RightAzimuth + 5)
            continue;
        painter.setOpacity(shown.seen ? 1.0 : 0.45);
        // Anything higher than 66 degrees is drawn at 66, about 9 pixels below the top at the
        // design height, instead of leaving the picture.
        const QPointF at = place(body.azimuth, std::min(body.altitude, TopAltitude - 4), size);
        double radius = 0;
        if (body.body == SkyBody::Moon) {
            radius = 10 * scale;
            drawMoon(painter, at, radius, body);
        } else {
            // Brighter planets are bigger dots: Venus about magnitude -4, Saturn about +1.
            radius = std::clamp(3.5 - 0.7 * body.magnitude, 2.0, 6.5) * scale;
            painter.setPen(Qt::NoPen);
            painter.setBrush(colour("planet"));
            painter.drawEllipse(at, radius, radius);
        }
        painter.setPen(colour("text"));
        const QString name = m_words.name(body.body);
        const double width = metrics.horizontalAdvance(name);
        // The name goes to the right of the body, or to its left when it would run past the right
        // edge.
        const double x = at.x() + radius + 4 * scale + width > size.width() ? at.x() - radius - 4 * scale - width
                                                                             : at.x() + radius + 4 * scale;
        painter.drawText(QPointF(x, at.y() + metrics.ascent() / 2 - 1), name);
    }
    painter.setOpacity(1);
}

// The dark disc with its lit part turned towards the Sun: a half disc on the Sun's side
// and, across it, the half ellipse of the line between day and night.
void HorizonView::drawMoon(QPainter &painter, QPointF centre, double radius, const BodyPosition &moon) const
{
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour("moonDark"));
    painter.drawEllipse(centre, radius, radius);

    // The difference is taken the short way round: Sun at 350 and Moon at 10 give -20, not 340.
    const double dx = std::remainder(m_sun.azimuth - moon.azimuth, 360.0);
    const double dy = m_sun.altitude - moon.altitude;
    const double towardsSun = std::atan2(-dy, dx) * 180.0 / M_PI; // on the screen, y down
    const double k = std::clamp(moon.illuminated, 0.0, 1.0);
    // Half the width of the ellipse: zero at half moon, where the line is straight, and the full
    // radius at new and full moon.
    const double terminator = std::abs(2 * k - 1) * radius;

    QPainterPath lit;
    lit.moveTo(0, -radius);
    lit.arcTo(QRectF(-radius, -radius, 2 * radius, 2 * radius), 90, -180);
    // The half disc runs from the top over the right to the bottom. Above one half the ellipse
    // returns over the left and adds to it; otherwise it returns over the right and cuts into it.
    // For k = 0.75 the lit area is 0.5 + 0.25 of the disc.
    lit.arcTo(QRectF(-terminator, -radius, 2 * terminator, 2 * radius), 270, k > 0.5 ? -180 : 180);
    lit.closeSubpath();

    // The shift and rotation must be undone, or the name and the bodies drawn next would turn with
    // the Moon.
    painter.save();
    painter.translate(centre);
    painter.rotate(towardsSun);
    painter.setBrush(colour("moon"));
    painter.drawPath(lit);
    painter.restore();
}
