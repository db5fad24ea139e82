/*
 * Paints small observing scenes, namely optical instruments, a domed building and a child in
 * several poses, straight onto a painter the caller supplies. Nothing is kept between calls: each
 * drawing derives one unit from its box or height and expresses its measures as shares of that
 * unit, so the picture scales as a whole. Shapes go down from back to front, so the order of the
 * calls decides what covers what. Every drawing routine saves the painter first and restores it
 * last, because pens, brushes and rotations are changed freely in between. The card position is
 * computed separately, so that callers and the figure can agree on it.
 */
#include "instruments.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QtMath>
#include <cmath>

namespace {

// Shades a shape like a rounded metal surface: dark at a, brightest 35 percent of the way, darkest
// at b. The points are in the painter's coordinates at the time of drawing, so a rotated part
// needs points given in its own rotated frame, normally from one edge of the part to the other.
QLinearGradient metal(QPointF a, QPointF b, const QColor &base)
{
    QLinearGradient g(a, b);
    g.setColorAt(0, base.darker(160));
    g.setColorAt(0.35, base.lighter(115));
    g.setColorAt(0.6, base);
    g.setColorAt(1, base.darker(200));
    return g;
}

} // namespace

void Instruments::telescope(QPainter &p, const QRectF &box, double angleDeg, const QColor &tube, bool finderCovered)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // The shorter side sets the scale, so a wide or tall box leaves empty space rather than
    // stretching the telescope.
    const double s = std::min(box.width(), box.height());
    const QPointF head(box.center().x() - s * 0.05, box.top() + box.height() * 0.5);
    const QPointF footL(box.center().x() - s * 0.32, box.bottom() - s * 0.02);
    const QPointF footR(box.center().x() + s * 0.26, box.bottom() - s * 0.02);
    const QPointF footB(box.center().x() - s * 0.02, box.bottom() - s * 0.08);
    // Tripod legs and the tray between them.
    p.setPen(QPen(QColor(70, 60, 50), s * 0.022, Qt::SolidLine, Qt::RoundCap));
    // The rear leg is drawn first, darker and with its foot higher up, so that the two front legs
    // pass over it and the tripod gains depth.
    p.drawLine(head, footB);
    p.setPen(QPen(QColor(120, 100, 80), s * 0.026, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(head, footL);
    p.drawLine(head, footR);
    p.setPen(QPen(QColor(90, 80, 70), s * 0.012));
    // Joins the points 60 percent of the way down both front legs, so it follows if the feet are
    // moved.
    p.drawLine(head + (footL - head) * 0.6, head + (footR - head) * 0.6);
    // The mount.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(60, 60, 66));
    p.drawRoundedRect(QRectF(head.x() - s * 0.045, head.y() - s * 0.07, s * 0.09, s * 0.09), s * 0.01, s * 0.01);
    // The tube, turned about the mount.
    p.translate(head + QPointF(0, -s * 0.07));
    // From here on the origin is the pivot above the mount and x runs along the tube. QPainter
    // turns clockwise for positive angles, so the minus sign makes a positive angleDeg raise the
    // front, right-hand end.
    p.rotate(-angleDeg);
    const double len = s * 0.78, dia = s * 0.10;
    // The pivot sits 45 percent along the tube. With s = 100 the tube is 78 long and reaches from
    // -35.1 behind the mount to 42.9 in front of it.
    QRectF body(-len * 0.45, -dia / 2, len, dia);
    p.setBrush(metal(QPointF(0, -dia / 2), QPointF(0, dia / 2), tube));
    p.drawRoundedRect(body, dia * 0.12, dia * 0.12);
    // Dew shield at the front, focuser and eyepiece at the back, a small finder on top.
    const QRectF shield(body.right() - len * 0.16, -dia * 0.62, len * 0.18, dia * 1.24);
    p.setBrush(metal(QPointF(0, -dia * 0.62), QPointF(0, dia * 0.62), QColor(40, 40, 46)));
    p.drawRoundedRect(shield, dia * 0.1, dia * 0.1);
    p.setBrush(QColor(120, 170, 230));
    p.drawEllipse(QPointF(shield.right(), 0), dia * 0.12, dia * 0.55);
    p.setBrush(metal(QPointF(0, -dia * 0.3), QPointF(0, dia * 0.3), QColor(50, 50, 56)));
    p.drawRect(QRectF(body.left() - len * 0.08, -dia * 0.28, len * 0.09, dia * 0.56));
    p.drawRect(QRectF(body.left() - len * 0.1, -dia * 0.55, len * 0.05, dia * 0.3));
    p.setBrush(metal(QPointF(0, -dia * 0.85), QPointF(0, -dia * 0.65), QColor(200, 200, 205)));
    const QRectF finder(-len * 0.05, -dia * 0.95, len * 0.28, dia * 0.28);
    p.drawRoundedRect(finder, dia * 0.1, dia * 0.1);
    if (finderCovered) {
        p.setBrush(QColor(210, 30, 30));
        // The cap is slightly larger than the finder on three sides. With s = 100 the finder ends
        // at x = 17.94, and the cap runs from 14.04 to 19.5, closing its front.
        p.drawRoundedRect(QRectF(finder.right() - len * 0.05, finder.top() - dia * 0.06, len * 0.07, finder.height() + dia * 0.12),
                          dia * 0.06, dia * 0.06);
    }
    p.restore();
}

void Instruments::binoculars(QPainter &p, const QRectF &box)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // The division by 1.35 leaves room for the two barrels side by side. A box of 270 by 200 gives
    // s = 200 and r = 52; the outer rubber ring then ends 64 + 54.6 = 118.6 from the centre,
    // inside the 135 available.
    const double s = std::min(box.width() / 1.35, box.height());
    const QPointF c = box.center();
    const double r = s * 0.26;
    for (int side : {-1, 1}) {
        const QPointF front = c + QPointF(side * s * 0.32, s * 0.12);
        // The eyepieces lie closer together than the front lenses (0.22 against 0.32), so the
        // barrels spread towards the viewer.
        const QPointF back = c + QPointF(side * s * 0.22, -s * 0.26);
        // The barrel: a tapering body from the eyepiece to the big front lens.
        QPainterPath barrel;
        barrel.moveTo(back + QPointF(-r * 0.55, 0));
        barrel.lineTo(front + QPointF(-r, 0));
        barrel.lineTo(front + QPointF(r, 0));
        barrel.lineTo(back + QPointF(r * 0.55, 0));
        barrel.closeSubpath();
        p.setPen(Qt::NoPen);
        p.setBrush(metal(front + QPointF(-r, 0), front + QPointF(r, 0), QColor(45, 45, 52)));
        p.drawPath(barrel);
        p.setBrush(QColor(25, 25, 30));
        p.drawEllipse(back, r * 0.55, r * 0.2);
        // Rubber ring and the lens with its blue sheen.
        p.setBrush(QColor(30, 30, 34));
        p.drawEllipse(front, r * 1.05, r * 0.92);
        QRadialGradient lens(front + QPointF(-r * 0.3, -r * 0.3), r);
        lens.setColorAt(0, QColor(190, 225, 255));
        lens.setColorAt(0.4, QColor(60, 110, 190));
        lens.setColorAt(1, QColor(15, 30, 70));
        p.setBrush(lens);
        p.drawEllipse(front, r * 0.82, r * 0.72);
        p.setBrush(QColor(255, 255, 255, 140));
        p.drawEllipse(front + QPointF(-r * 0.3, -r * 0.28), r * 0.18, r * 0.1);
    }
    // The bridge and the focusing wheel between the barrels.
    p.setBrush(QColor(60, 60, 68));
    // Painted after both barrels so that it covers their inner edges; it relies on the pen still
    // being off from the loop.
    p.drawRoundedRect(QRectF(c.x() - s * 0.2, c.y() - s * 0.2, s * 0.4, s * 0.1), s * 0.03, s * 0.03);
    p.setBrush(QColor(95, 95, 105));
    p.drawRoundedRect(QRectF(c.x() - s * 0.05, c.y() - s * 0.27, s * 0.1, s * 0.1), s * 0.02, s * 0.02);
    p.restore();
}

void Instruments::observatory(QPainter &p, const QRectF &box, bool open)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const double w = box.width() * 0.62;
    const double wallTop = box.top() + box.height() * 0.48;
    // The wall takes whatever height is left below wallTop, so the building stands on the bottom
    // edge of the box.
    const QRectF wall(box.center().x() - w / 2, wallTop, w, box.bottom() - wallTop);
    QLinearGradient stone(wall.topLeft(), wall.topRight());
    stone.setColorAt(0, QColor(150, 150, 160));
    stone.setColorAt(0.4, QColor(235, 235, 240));
    stone.setColorAt(1, QColor(120, 120, 130));
    p.setPen(Qt::NoPen);
    p.setBrush(stone);
    p.drawRect(wall);
    // Door and a window.
    p.setBrush(QColor(90, 60, 40));
    p.drawRect(QRectF(wall.center().x() - w * 0.08, wall.bottom() - wall.height() * 0.55, w * 0.16, wall.height() * 0.55));
    p.setBrush(QColor(255, 220, 120));
    p.drawRect(QRectF(wall.left() + w * 0.12, wall.top() + wall.height() * 0.2, w * 0.12, wall.height() * 0.2));
    // The dome.
    const QRectF dome(wall.left() - w * 0.03, wallTop - w * 0.53, w * 1.06, w * 1.06);
    QRadialGradient shine(dome.center() + QPointF(-w * 0.2, -w * 0.25), w * 0.75);
    shine.setColorAt(0, QColor(250, 250, 255));
    shine.setColorAt(0.6, QColor(200, 205, 215));
    shine.setColorAt(1, QColor(120, 125, 140));
    p.setBrush(shine);
    // The full circle is centred on wallTop, as its top lies 0.53 w above and its diameter is 1.06
    // w. Angles count in sixteenths of a degree anticlockwise from the right, so this fills just
    // the upper half, resting on the wall.
    p.drawChord(dome, 0, 180 * 16);
    if (open) {
        const QRectF slit(dome.center().x() - w * 0.07, dome.top() + w * 0.02, w * 0.14, w * 0.52);
        p.setBrush(QColor(10, 14, 30));
        p.drawRect(slit);
        // The big telescope looking out through the slit.
        p.setBrush(QColor(200, 200, 210));
        p.save();
        p.translate(slit.center().x(), slit.bottom() - w * 0.05);
        // The tube is drawn along x and tipped up to the right, 65 degrees above the horizontal.
        // The inner save and restore keep this turn away from the base line drawn afterwards.
        p.rotate(-65);
        p.drawRect(QRectF(0, -w * 0.05, w * 0.42, w * 0.1));
        p.restore();
    }
    p.setPen(QPen(QColor(90, 95, 110), std::max(1.0, w * 0.01)));
    p.drawLine(QPointF(dome.left(), wallTop), QPointF(dome.right(), wallTop));
    p.restore();
}

// Must stay in step with child(): the first offset repeats its shoulder, the second is the reach
// from there. For height 100 the hand lies 25.5 right of the feet and 49 above them.
QPointF Instruments::cardHand(QPointF feet, double height)
{
    const double u = height / 10.0;
    return feet + QPointF(0.15 * u, -7.5 * u) + QPointF(2.4 * u, 2.6 * u);
}

void Instruments::child(QPainter &p, QPointF feet, double height, Pose pose, const QColor &color)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // The feet are the origin of the figure, and y grows downwards, so heights are negative. The
    // top of the head comes to 7.5 + 1.25 + 1.1 = 9.85 units, close to the full height.
    const double u = height / 10.0; // the head is about 1.6 units high
    // A very dark colour, with lightness below 60 of 255, is replaced by blue; black therefore
    // gives a blue jacket.
    const QColor jacket = color.lightness() < 60 ? QColor(60, 110, 200) : color;
    const QColor trousers(40, 50, 90), skin(240, 200, 165), hair(90, 55, 30), shoes(30, 30, 30);
    const QPointF hip = feet + QPointF(0, -4.4 * u);
    const QPointF shoulder = feet + QPointF(0.15 * u, -7.5 * u);
    const double lookUp = pose == Pose::Pointing ? 25 : (pose == Pose::HoldingCard ? -30 : 42);
    const double a = qDegreesToRadians(lookUp);
    // Unit vector of the gaze, with the sine negated because y points down. At 42 degrees it is
    // about (0.74, -0.67); the card pose uses -30, which looks downwards.
    const QPointF facing(std::cos(a), -std::sin(a));
    const QPointF head = shoulder + QPointF(0.25 * u, -1.25 * u);
    // Legs and shoes.
    p.setPen(QPen(trousers, 1.25 * u, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(hip, feet + QPointF(-0.8 * u, -0.3 * u));
    p.drawLine(hip, feet + QPointF(0.8 * u, -0.3 * u));
    p.setPen(Qt::NoPen);
    p.setBrush(shoes);
    p.drawEllipse(feet + QPointF(-0.6 * u, -0.15 * u), 0.75 * u, 0.35 * u);
    p.drawEllipse(feet + QPointF(1.0 * u, -0.15 * u), 0.75 * u, 0.35 * u);
    // The body: a jacket, a little wider at the bottom.
    QPainterPath body(shoulder + QPointF(-1.0 * u, 0));
    body.lineTo(shoulder + QPointF(1.0 * u, 0));
    body.lineTo(hip + QPointF(1.2 * u, 0.3 * u));
    body.lineTo(hip + QPointF(-1.2 * u, 0.3 * u));
    body.closeSubpath();
    p.setBrush(jacket);
    p.drawPath(body);
    // Head, hair at the back, and the face turned up and to the right.
    p.setBrush(skin);
    p.drawEllipse(head, 1.0 * u, 1.1 * u);
    p.setBrush(hair);
    QPainterPath hairPath;
    hairPath.addEllipse(head - facing * 0.25 * u + QPointF(0, -0.1 * u), 1.05 * u, 1.05 * u);
    QPainterPath face;
    face.addEllipse(head + facing * 0.55 * u, 0.95 * u, 1.0 * u);
    // The hair circle is shifted back against the gaze and the face cut out of it, leaving a
    // crescent behind the head that turns with lookUp.
    p.drawPath(hairPath.subtracted(face));
    p.setBrush(QColor(40, 30, 30));
    // The second offset is at right angles to the gaze, setting the eye a little below the line of
    // sight at whatever angle the head is tilted.
    p.drawEllipse(head + facing * 0.65 * u + QPointF(-facing.y(), facing.x()) * 0.2 * u, 0.12 * u, 0.12 * u);
    // Arms.
    p.setPen(QPen(jacket.darker(115), 0.7 * u, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    const QPointF hand = head + facing * 1.6 * u + QPointF(0, 0.55 * u);
    switch (pose) {
    case Pose::LookingUp:
        p.drawLine(shoulder, shoulder + QPointF(0.7 * u, 2.5 * u));
        break;
    case Pose::Pointing: {
        const QPointF elbow = shoulder + QPointF(1.4 * u, -1.3 * u);
        p.drawLine(shoulder, elbow);
        p.drawLine(elbow, elbow + QPointF(1.4 * u, -1.4 * u));
        p.drawLine(shoulder, shoulder + QPointF(0.5 * u, 2.5 * u));
        p.setPen(Qt::NoPen);
        p.setBrush(skin);
        p.drawEllipse(elbow + QPointF(1.5 * u, -1.5 * u), 0.35 * u, 0.35 * u);
        break;
    }
    case Pose::Binoculars: {
        p.drawLine(shoulder, hand);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(40, 40, 46));
        p.save();
        p.translate(head + facing * 1.25 * u);
        // Turns x onto the gaze, so the binoculars extend straight ahead of the eyes and their
        // lens sits at the far end, x = 1.5 u.
        p.rotate(-lookUp);
        p.drawRoundedRect(QRectF(-0.2 * u, -0.6 * u, 1.7 * u, 1.2 * u), 0.25 * u, 0.25 * u);
        p.setBrush(QColor(90, 140, 220));
        p.drawEllipse(QPointF(1.5 * u, 0), 0.2 * u, 0.5 * u);
        p.restore();
        break;
    }
    case Pose::HoldingCard: {
        // Both arms reach forward and down to the card's edge.
        const QPointF hands = cardHand(feet, height);
        p.drawLine(shoulder, hands);
        p.drawLine(shoulder + QPointF(-0.3 * u, 0.2 * u), hands + QPointF(0, 0.3 * u));
        p.setPen(Qt::NoPen);
        p.setBrush(skin);
        p.drawEllipse(hands, 0.38 * u, 0.38 * u);
        break;
    }
    case Pose::Glasses: {
        p.drawLine(shoulder, hand);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(250, 250, 250));
        p.save();
        p.translate(head + facing * 0.95 * u);
        // The same turn as for the binoculars, but nearer the face, so that the thin white frame
        // stands across the gaze.
        p.rotate(-lookUp);
        p.drawRect(QRectF(-0.1 * u, -0.6 * u, 0.45 * u, 1.0 * u));
        p.setBrush(QColor(20, 20, 20));
        p.drawRect(QRectF(0.0 * u, -0.45 * u, 0.3 * u, 0.35 * u));
        p.restore();
        break;
    }
    }
    p.restore();
}
