/*
 * Builds three night-sky pictures for the recipe book: two still ones and a looping animation.
 * They share one path: darkSky() makes the background, StarField::milkyWay() adds the glow, and
 * the projected catalogue stars go on top with the same view numbers. The glow has to come before
 * a QPainter is opened, because milkyWay() replaces the image it is given.
 */
#include "starskies.h"

#include "assetcontext.h"
#include "assetrequest.h"
#include "noise.h"
#include "painterkit.h"
#include "recipebook.h"
#include "rng.h"
#include "starfield.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QtMath>
#include <cmath>

namespace {

// A night sky; one even colour for GIF pictures, whose few colours would show a soft
// gradient as bands.
QImage darkSky(QSize size, bool even)
{
    QImage image(size, QImage::Format_RGB32);
    QPainter p(&image);
    if (even)
        p.fillRect(image.rect(), QColor(3, 5, 16));
    else
        PainterKit::sky(p, image.rect(), QColor(1, 2, 10), QColor(6, 10, 26));
    return image;
}

// Hills and a few trees in black against the sky's lower edge.
void horizon(QPainter &p, QSize size, uint64_t seed)
{
    // The seed moves only the trees; the hills use a fixed noise seed and depend on the picture
    // size alone.
    Rng rng(seed);
    const double base = size.height() * 0.90;
    QPainterPath land(QPointF(0, size.height()));
    // The ground line lies above base wherever the noise is above -1, so the feet of the trees,
    // which stand on base, are sunk into the hills instead of floating.
    for (int x = 0; x <= size.width(); x += 4)
        land.lineTo(x, base - size.height() * 0.03 * (1 + Noise::fbm(x / 140.0, 0.5, 0.2, 77, 4)));
    land.lineTo(size.width(), size.height());
    land.closeSubpath();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(2, 3, 6));
    p.drawPath(land);
    for (int i = 0; i < 7; ++i) {
        const double x = rng.range(0.05, 0.95) * size.width();
        const double h = size.height() * rng.range(0.05, 0.10);
        const double w = h * 0.45;
        QPainterPath tree(QPointF(x, base - h));
        tree.lineTo(x + w / 2, base);
        tree.lineTo(x - w / 2, base);
        tree.closeSubpath();
        p.drawPath(tree);
    }
}

Artifact starSky(const AssetRequest &request, AssetContext &ctx)
{
    const QSize size = request.size(QSize(801, 559));
    QImage image = darkSky(size, request.extension() == QLatin1String("gif"));
    // Orion, Taurus and the winter Milky Way.
    const double ra = request.number(QStringLiteral("ra"), 5.6), dec = request.number(QStringLiteral("dec"), 12);
    StarField::milkyWay(image, ra, dec, 80, 0, 0.3);
    QPainter p(&image);
    StarField::draw(p, ctx.stars().project(size, ra, dec, 80), 1.3, 1.15);
    if (request.flag(QStringLiteral("horizon")))
        horizon(p, size, Rng::hashName(request.path));
    p.end();
    return Artifact::picture(image);
}

Artifact milkyWay(const AssetRequest &request, AssetContext &ctx)
{
    const QSize size = request.size(QSize(680, 620));
    QImage image = darkSky(size, false);
    // Towards Sagittarius, where the Milky Way is brightest.
    StarField::milkyWay(image, 18.0, -26, 70, 60, 1.0);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // Countless faint stars crowd along the band.
    Rng rng(4711);
    for (int i = 0; i < 5000; ++i) {
        const QPointF at(rng.range(0, size.width()), rng.range(0, size.height()));
        // Reads the glow already painted, which makes the picture its own density map. The clamps
        // guard against a position that falls exactly on the right or lower edge.
        const QRgb under = image.pixel(qMin(int(at.x()), size.width() - 1), qMin(int(at.y()), size.height() - 1));
        const double band = qRed(under) / 160.0;
        // A red value of 16 keeps a quarter of the candidates (0.15 + 0.10); from 136 upwards all
        // of them stay.
        if (rng.uniform() > 0.15 + band)
            continue;
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 250, 240, int(60 + 150 * rng.uniform())));
        const double r = 0.4 + 0.5 * rng.uniform();
        p.drawEllipse(at, r, r);
    }
    StarField::draw(p, ctx.stars().project(size, 18.0, -26, 70, 60), 0.8);
    p.end();
    return Artifact::picture(image);
}

Artifact introStars(const AssetRequest &request, AssetContext &ctx)
{
    const QSize size = request.size(QSize(801, 559));
    // The lower bound of 8 matters further down: frames / 3 is then at least 2, so the shooting
    // star's division by last - first cannot be by zero.
    const int frames = qBound(8, request.integer(QStringLiteral("frames"), 16), 64);
    // The summer triangle with the Milky Way running through it.
    const double ra = 19.6, dec = 30;
    QImage sky = darkSky(size, true);
    // Sky and star positions are worked out once and shared by the frames; only brightness and the
    // shooting star change.
    StarField::milkyWay(sky, ra, dec, 85, 20, 0.3);
    const QList<StarField::Star> stars = ctx.stars().project(size, ra, dec, 85, 20);
    Rng rng(2024);
    // Runs parallel to stars: phases[i] belongs to stars[i] and sets both its starting point and
    // its speed.
    QList<double> phases;
    for (int i = 0; i < stars.size(); ++i)
        phases.append(rng.uniform());

    Artifact artifact;
    artifact.delayCs = qBound(1, request.integer(QStringLiteral("delay"), 10), 100);
    // The shooting star crosses during the middle third of the loop.
    const QPointF from(size.width() * 0.18, size.height() * 0.12), to(size.width() * 0.62, size.height() * 0.42);
    // With 16 frames the star is seen in frames 4 to 9, t going from 0 to 1 in steps of 0.2.
    const int first = frames / 4, last = first + frames / 3;
    for (int f = 0; f < frames; ++f) {
        // The copy detaches when it is painted on, so sky itself stays clean for the next frame.
        QImage image = sky;
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        for (int i = 0; i < stars.size(); ++i) {
            const StarField::Star &s = stars[i];
            // Twinkling: whole cycles over the loop, so that the last frame joins the first.
            const int cycles = 1 + int(phases[i] * 3);
            const double wave = std::sin(2 * M_PI * (double(f) / frames * cycles + phases[i]));
            // Bright stars swing by 45 percent (gain 0.44 to 1.16), faint ones by only 20, which
            // keeps the many small ones from flickering.
            const double gain = s.mag < 3.5 ? 0.8 * (1.0 + 0.45 * wave) : 0.8 * (1.0 + 0.2 * wave);
            StarField::drawStar(p, s.pos, s.mag, s.color, gain);
        }
        if (f >= first && f <= last) {
            const double t = double(f - first) / (last - first);
            const QPointF head = from + (to - from) * t;
            // The trail covers the last 35 percent of the way: at t = 0.6 it starts at 0.25. Early
            // on it is shorter, since it cannot begin before from.
            const QPointF tail = from + (to - from) * std::max(0.0, t - 0.35);
            QLinearGradient trail(tail, head);
            trail.setColorAt(0, QColor(255, 255, 255, 0));
            trail.setColorAt(1, QColor(255, 255, 230, int(230 * (1.0 - 0.5 * t))));
            p.setPen(QPen(QBrush(trail), 2.2, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(tail, head);
            StarField::drawStar(p, head, 0.5, QColor(255, 255, 235), 1.0 - 0.5 * t);
        }
        p.end();
        artifact.frames.append(image);
    }
    return artifact;
}

} // namespace

// The names are the keys by which a request picks its recipe.
void StarSkies::addTo(RecipeBook &book)
{
    book.add(QStringLiteral("starsky"), starSky);
    book.add(QStringLiteral("milkyway"), milkyWay);
    book.add(QStringLiteral("introstars"), introStars);
}
