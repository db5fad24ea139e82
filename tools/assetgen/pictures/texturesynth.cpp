#include "texturesynth.h"

#include "bodyplaces.h"
#include "bodytable.h"

#include "craterfield.h"
#include "icymoonsynth.h"
#include "mappainter.h"
#include "noise.h"
#include "plutoheart.h"
#include "rng.h"

#include <QtMath>
#include <algorithm>
#include <array>
#include <cmath>

namespace {

constexpr auto paint = &MapPainter::paint;
constexpr auto shade = &MapPainter::shade;
constexpr auto blend = &MapPainter::blend;
constexpr auto smooth = &MapPainter::smooth;
constexpr auto distance = &MapPainter::distance;

QImage sun(QSize size)
{
    QImage map = paint(size, [](double lon, double lat, double x, double y, double z) {
        const double gran = Noise::fbm(x * 90, y * 90, z * 90, 11, 3);
        const double large = Noise::fbm(x * 6, y * 6, z * 6, 12, 4);
        double f = 0.9 + 0.10 * gran + 0.05 * large;
        // Faculae: bright patches in the belts where spots form.
        const double belt = smooth(0.05, 0.25, std::abs(lat)) * (1 - smooth(0.45, 0.6, std::abs(lat)));
        f += 0.08 * belt * smooth(0.35, 0.7, Noise::fbm(x * 14, y * 14, z * 14, 13, 3));
        Q_UNUSED(lon);
        return shade(QColor(255, 214, 120), f);
    });
    Rng rng(7001);
    for (int group = 0; group < 7; ++group) {
        const double lat = (rng.uniform() < 0.5 ? -1 : 1) * rng.range(8, 28);
        const double lon = rng.range(-180, 180);
        const int spots = 1 + rng.below(4);
        for (int s = 0; s < spots; ++s) {
            const double slon = lon + rng.range(-6, 6), slat = lat + rng.range(-3, 3);
            const double r = qDegreesToRadians(rng.range(1.0, 3.2));
            for (int row = 0; row < size.height(); ++row) {
                const double la = M_PI / 2 - (row + 0.5) / size.height() * M_PI;
                if (std::abs(qRadiansToDegrees(la) - slat) > 8)
                    continue;
                auto *line = reinterpret_cast<QRgb *>(map.scanLine(row));
                for (int col = 0; col < size.width(); ++col) {
                    const double lo = (col + 0.5) / size.width() * 2 * M_PI - M_PI;
                    const double d = distance(lo, la, slon, slat) / r;
                    if (d > 1.8)
                        continue;
                    const double penumbra = 1 - smooth(1.2, 1.8, d);
                    const double umbra = 1 - smooth(0.45, 0.6, d);
                    const double f = 1 - 0.45 * penumbra - 0.45 * umbra;
                    line[col] = blend(line[col], shade(QColor(qRed(line[col]), qGreen(line[col]),
                                                              qBlue(line[col])), f), 1.0);
                }
            }
        }
    }
    return map;
}

QImage venusSurface(QSize size)
{
    QImage map = paint(size, [](double, double, double x, double y, double z) {
        // Low plains of old lava and a few high, wrinkled lands ("tesserae"), as the radar
        // maps show them.
        const double h = Noise::fbm(x * 2.2, y * 2.2, z * 2.2, 21, 6);
        const double highland = smooth(0.18, 0.32, h);
        const double ridges = Noise::ridged(x * 9, y * 9, z * 9, 22, 5);
        const double flows = Noise::fbm(x * 6 + 2 * h, y * 6, z * 6, 24, 4);
        const double fine = Noise::fbm(x * 30, y * 30, z * 30, 23, 3);
        const double plains = 0.55 + 0.18 * flows + 0.06 * fine;
        const double hills = 0.75 + 0.35 * (ridges - 0.5) + 0.08 * fine;
        const double f = plains + (hills - plains) * highland;
        return shade(QColor(214, 130, 58), f);
    });
    // The thick air burns up small meteorites: only a few large craters, far apart.
    CraterField::Style style;
    style.count = 10;
    style.minRadius = 0.02;
    style.maxRadius = 0.05;
    style.depth = 0.2;
    Rng rng(7101);
    CraterField::stamp(map, style, rng);
    // Small volcanic domes, low and soft so that a close view does not read them as
    // craters, and the big shield volcanoes and coronae.
    style.count = 70;
    style.minRadius = 0.006;
    style.maxRadius = 0.02;
    style.depth = -0.25;
    style.relief = 0.35;
    style.rayChance = 0;
    CraterField::stamp(map, style, rng);
    style.depth = -0.3;
    style.relief = 0.8;
    for (const auto &v : {std::array<double, 3>{-60, 25, 0.10}, {120, -10, 0.08}, {0, 5, 0.07},
                          {-150, -30, 0.09}, {60, 40, 0.06}})
        CraterField::stampOne(map, v[0], v[1], v[2], style, false);
    return map;
}

QImage youngEarth(QSize size)
{
    QImage map = paint(size, [](double, double, double x, double y, double z) {
        const double crust = Noise::fbm(x * 3, y * 3, z * 3, 31, 5);
        const double cracks = Noise::ridged(x * 4, y * 4, z * 4, 32, 5);
        const double glow = smooth(0.72, 0.9, cracks + 0.15 * crust);
        const QRgb rock = shade(QColor(70, 52, 44), 0.8 + 0.4 * crust);
        const QRgb lava = blend(qRgb(255, 90, 10), qRgb(255, 220, 90), smooth(0.9, 1.0, cracks));
        return blend(rock, lava, glow);
    });
    CraterField::Style style;
    style.count = 60;
    style.maxRadius = 0.09;
    Rng rng(7201);
    CraterField::stamp(map, style, rng);
    return map;
}

QImage pluto(QSize size)
{
    return paint(size, [](double lon, double lat, double x, double y, double z) {
        const double n = Noise::fbm(x * 4, y * 4, z * 4, 41, 6);
        const double edge = Noise::fbm(x * 9, y * 9, z * 9, 43, 4);
        const double fine = Noise::fbm(x * 20, y * 20, z * 20, 42, 3);
        QRgb c = shade(QColor(205, 178, 150), 0.9 + 0.15 * n + 0.06 * fine);
        // The dark reddish belt along the equator, ragged at its edges, broken where the
        // bright heart lies.
        const double belt = 1 - smooth(0.10, 0.30, std::abs(lat + 0.12 * n) + 0.08 * edge);
        const double beltLon = smooth(-2.7, -1.9, lon + 0.3 * edge) * (1 - smooth(0.9, 1.6, lon + 0.3 * edge));
        c = blend(c, shade(QColor(88, 46, 30), 0.8 + 0.35 * n), belt * beltLon * 0.95);
        // The heart: the classic heart curve laid on the globe around its centre, point down,
        // about 65 degrees of arc across; its western lobe is the smooth plain of nitrogen ice, its
        // eastern one mottled.
        double u = 0, v = 0;
        PlutoHeart::toCurve(qRadiansToDegrees(lon), qRadiansToDegrees(lat), &u, &v);
        u += 0.08 * edge;
        v += 0.08 * edge;
        const double inside = PlutoHeart::curve(u, v);
        const double mottled = smooth(-0.1, 0.3, u) * smooth(0.35, 0.75, Noise::fbm(x * 16, y * 16, z * 16, 44, 4)) * 0.55;
        const double heart = (1 - smooth(-0.04, 0.04, inside)) * (1 - mottled);
        c = blend(c, shade(QColor(246, 238, 226), 0.97 + 0.04 * fine), heart);
        // Darker north polar area.
        c = blend(c, shade(QColor(150, 120, 95), 1.0), smooth(0.9, 1.3, lat + 0.1 * edge) * 0.6);
        return c;
    });
}

QImage charon(QSize size)
{
    QImage map = paint(size, [](double, double lat, double x, double y, double z) {
        const double n = Noise::fbm(x * 5, y * 5, z * 5, 51, 6);
        QRgb c = shade(QColor(168, 164, 160), 0.9 + 0.18 * n);
        c = blend(c, qRgb(110, 62, 44), smooth(0.95, 1.3, lat + 0.1 * n) * 0.9);
        return c;
    });
    CraterField::Style style;
    style.count = 160;
    style.maxRadius = 0.08;
    Rng rng(7301);
    CraterField::stamp(map, style, rng);
    return map;
}

// The features the labels of the close view of Mercury point at, stamped where that view
// shows them: a highland (the packaged map there levelled to a lighter tone and crowded
// with small craters) and two fresh craters.
// Where the close view's highland lies on the map: the random craters keep off it.
QList<CraterField::Clearing> closeViewClearings()
{
    const BodyPlaces::CloseView view = BodyPlaces::mercuryCloseView();
    const double globeR = view.r * 600;
    QList<CraterField::Clearing> clear;
    for (const BodyPlaces::Body &feature : BodyPlaces::mercuryFeatures(QSizeF(600, 600))) {
        double lon = 0, lat = 0;
        if (feature.name != QLatin1String("krater")
            && BodyPlaces::unproject(feature.centre, QPointF(300, 300), globeR, view.lon, view.lat, &lon, &lat))
            clear.append({lon, lat, feature.outer / globeR});
    }
    return clear;
}

void closeViewFeatures(QImage &map)
{
    const BodyPlaces::CloseView view = BodyPlaces::mercuryCloseView();
    const QSizeF picture(600, 600);
    const double globeR = view.r * 600;
    const QPointF centre(300, 300);
    const double w = map.width(), h = map.height();
    for (const BodyPlaces::Body &feature : BodyPlaces::mercuryFeatures(picture)) {
        double lon = 0, lat = 0;
        if (!BodyPlaces::unproject(feature.centre, centre, globeR, view.lon, view.lat, &lon, &lat))
            continue;
        const double angular = feature.outer / globeR; // near the disc's middle: little foreshortening
        if (feature.name == QLatin1String("krater")) {
            CraterField::Style style;
            style.depth = 0.45;
            style.relief = 0.9;
            CraterField::stampOne(map, lon, lat, angular * 0.8, style);
            continue;
        }
        const double lat0 = qDegreesToRadians(lat), lon0 = qDegreesToRadians(lon);
        const int y0 = std::max(0, int((M_PI / 2 - lat0 - angular * 1.4) / M_PI * h));
        const int y1 = std::min(int(h) - 1, int((M_PI / 2 - lat0 + angular * 1.4) / M_PI * h) + 1);
        const auto distance = [&](int x, int y) {
            const double la = M_PI / 2 - (y + 0.5) / h * M_PI, lo = (x + 0.5) / w * 2 * M_PI - M_PI;
            return std::acos(std::clamp(std::sin(la) * std::sin(lat0) + std::cos(la) * std::cos(lat0) * std::cos(lo - lon0), -1.0, 1.0));
        };
        double sum = 0;
        int n = 0;
        for (int y = y0; y <= y1; ++y)
            for (int x = 0; x < int(w); ++x)
                if (distance(x, y) <= angular * 1.4) {
                    sum += qGray(map.pixel(x, y));
                    ++n;
                }
        const double mean = n ? sum / n : 128;
        for (int y = y0; y <= y1; ++y) {
            auto *line = reinterpret_cast<QRgb *>(map.scanLine(y));
            for (int x = 0; x < int(w); ++x) {
                const double d = distance(x, y);
                if (d > angular * 1.4)
                    continue;
                const double t = d < angular ? 1.0 : 1.0 - (d - angular) / (angular * 0.4);
                const double g = qGray(line[x]);
                const double level = (mean * 1.1 + 0.25 * (g - mean)) / std::max(1.0, g); // the new tone against the old
                const double f = 1 + (level - 1) * t;
                line[x] = qRgb(std::min(255, int(qRed(line[x]) * f)), std::min(255, int(qGreen(line[x]) * f)),
                               std::min(255, int(qBlue(line[x]) * f)));
            }
        }
        // A highland is old ground, crowded with craters of every size, the lowlands smooth:
        // the lighter patch is stamped full of them, rim to rim.
        CraterField::Style crowded;
        crowded.depth = 0.4;
        crowded.relief = 0.85;
        Rng rng(7802);
        for (int i = 0; i < 34; ++i) {
            const double a = rng.range(0, 2 * M_PI), d = angular * std::sqrt(rng.range(0, 1));
            const double la = lat + qRadiansToDegrees(d * std::sin(a));
            const double lo = lon + qRadiansToDegrees(d * std::cos(a)) / std::max(0.2, std::cos(lat0));
            CraterField::stampOne(map, lo, la, angular * rng.range(0.07, 0.2), crowded);
        }
    }
}

QImage mercuryGrey(QSize size, const QImage &source)
{
    if (source.isNull())
        return {};
    QImage map = source.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation).convertToFormat(QImage::Format_RGB32);
    // Keep the packaged map's features but as the grey, softer surface Mercury shows.
    for (int y = 0; y < map.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(map.scanLine(y));
        for (int x = 0; x < map.width(); ++x) {
            const double l = (0.3 * qRed(line[x]) + 0.59 * qGreen(line[x]) + 0.11 * qBlue(line[x])) / 255.0;
            const double v = 0.55 + 0.35 * (l - 0.45);
            line[x] = MapPainter::shade(QColor(196, 186, 172), v / 0.55);
        }
    }
    CraterField::Style style;
    style.count = 420;
    style.maxRadius = 0.10;
    style.depth = 0.4;
    style.relief = 0.8;
    style.rayChance = 0.08;
    style.clearings = closeViewClearings();
    Rng rng(7801);
    CraterField::stamp(map, style, rng);
    // The Caloris basin, with a lighter floor.
    style.depth = -0.25;
    style.relief = 0.6;
    CraterField::stampOne(map, 170, 30, 0.36, style);
    closeViewFeatures(map);
    return map;
}

// The packaged Moon mosaic has gaps where no data was taken: black rectangles and
// dashes. Each gap pixel (and a two-pixel seam of dark JPEG fringe around it) is filled
// from the good ground around it.
QImage moonFilled(QSize size, const QImage &source)
{
    if (source.isNull())
        return {};
    QImage map = source.convertToFormat(QImage::Format_RGB32);
    const int w = map.width(), h = map.height();
    QList<bool> gap(w * h, false);
    for (int y = 0; y < h; ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(map.constScanLine(y));
        for (int x = 0; x < w; ++x)
            if (qMax(qMax(qRed(line[x]), qGreen(line[x])), qBlue(line[x])) < 16)
                for (int dy = -2; dy <= 2; ++dy)
                    for (int dx = -2; dx <= 2; ++dx)
                        if (y + dy >= 0 && y + dy < h)
                            gap[(y + dy) * w + (x + dx + w) % w] = true;
    }
    // Rows wrap around the Moon; columns end at the poles.
    MapPainter::fillHoles(map, gap, true);
    return map.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

// The packaged Earth map leaves its great lakes (Victoria, Tanganyika and others) pure black,
// which showed as black holes on the globes: they take the colour of deep fresh water.
QImage earthLakes(QSize size, const QImage &source)
{
    if (source.isNull())
        return {};
    QImage map = source.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < map.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(map.scanLine(y));
        for (int x = 0; x < map.width(); ++x)
            if (qMax(qMax(qRed(line[x]), qGreen(line[x])), qBlue(line[x])) < 16)
                line[x] = qRgb(10, 35, 75);
    }
    return map.size() == size ? map : map.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

// Neptune as the eye would see it: the packaged map keeps the deep blue of the old
// processed photographs; the planet is a pale blue, a little bluer than Uranus. Its bands
// and dark spots keep their brightness against the rest.
QImage neptunePale(QSize size, const QImage &source)
{
    if (source.isNull())
        return {};
    QImage map = source.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation).convertToFormat(QImage::Format_RGB32);
    const auto level = [](QRgb p) { return 0.3 * qRed(p) + 0.59 * qGreen(p) + 0.11 * qBlue(p); };
    double sum = 0;
    for (int y = 0; y < map.height(); ++y)
        for (int x = 0; x < map.width(); ++x)
            sum += level(map.pixel(x, y));
    const double mean = std::max(1.0, sum / (double(map.width()) * map.height()));
    const QColor pale = BodyTable::look(QStringLiteral("neptune")).colour;
    for (int y = 0; y < map.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(map.scanLine(y));
        for (int x = 0; x < map.width(); ++x)
            line[x] = MapPainter::shade(pale, std::pow(std::clamp(level(line[x]) / mean, 0.25, 1.4), 0.8));
    }
    return map;
}

} // namespace

bool TextureSynth::knows(const QString &id)
{
    return ids().contains(id) || IcyMoonSynth::knows(id);
}

QStringList TextureSynth::ids()
{
    return QStringList{QStringLiteral("sun"), QStringLiteral("venussurface"), QStringLiteral("youngearth"),
                       QStringLiteral("pluto"), QStringLiteral("charon"), QStringLiteral("mercurygrey"),
                       QStringLiteral("moon"), QStringLiteral("earth"), QStringLiteral("neptune")}
           + IcyMoonSynth::ids();
}

QImage TextureSynth::make(const QString &id, QSize size, const Sources &sources)
{
    if (id == QLatin1String("mercurygrey"))
        return mercuryGrey(size, sources(QStringLiteral("mercury")));
    if (id == QLatin1String("moon"))
        return moonFilled(size, sources(QStringLiteral("moonclementine")));
    if (id == QLatin1String("earth"))
        return earthLakes(size, sources(QStringLiteral("earthbluemarble")));
    if (id == QLatin1String("neptune"))
        return neptunePale(size, sources(QStringLiteral("neptunevoyager")));
    if (id == QLatin1String("sun"))
        return sun(size);
    if (id == QLatin1String("venussurface"))
        return venusSurface(size);
    if (id == QLatin1String("youngearth"))
        return youngEarth(size);
    if (id == QLatin1String("pluto"))
        return pluto(size);
    if (id == QLatin1String("charon"))
        return charon(size);
    return IcyMoonSynth::make(id, size);
}
