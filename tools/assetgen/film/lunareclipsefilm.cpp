#include "lunareclipsefilm.h"

#include "assetcontext.h"
#include "assetrequest.h"
#include "eclipsetimeline.h"
#include "mpegencoder.h"
#include "pictures/eclipseart.h"
#include "pictures/painterkit.h"
#include "recipebook.h"

#include <QFontMetricsF>
#include <QMap>
#include <QPainter>
#include <QtMath>
#include <cmath>

namespace {

using Phase = EclipseTimeline::Phase;

// A short caption for a child who follows the film, in the film's language, broken into
// lines where it reads best.
QString caption(AssetContext &ctx, Phase phase)
{
    switch (phase) {
    case Phase::FullBefore:
        return ctx.translate("lunarfilm", "Volle maan");
    case Phase::PenumbraIn:
        return ctx.translate("lunarfilm", "De maan schuift in de\nhalfschaduw van de aarde");
    case Phase::UmbraIn:
        return ctx.translate("lunarfilm", "De kernschaduw schuift\nover de maan");
    case Phase::Totality:
        return ctx.translate("lunarfilm", "Totale verduistering:\nde maan kleurt koperrood");
    case Phase::UmbraOut:
        return ctx.translate("lunarfilm", "De maan komt weer\nuit de kernschaduw");
    case Phase::PenumbraOut:
        return ctx.translate("lunarfilm", "De maan verlaat\nde halfschaduw");
    case Phase::FullAfter:
        return ctx.translate("lunarfilm", "Weer volle maan");
    }
    return {};
}

double smoothStep(double edge0, double edge1, double x)
{
    const double t = qBound(0.0, (x - edge0) / (edge1 - edge0), 1.0);
    return t * t * (3 - 2 * t);
}

// Draws the film's frames: the Moon is rendered once; each frame shades it for the shadow
// of that moment and lays it over the stars.
class EclipseScene
{
public:
    EclipseScene(const AssetRequest &request, AssetContext &ctx, QSize size, const EclipseTimeline &timeline)
        : m_size(size), m_timeline(timeline)
    {
        m_moonRadius = size.width() * 0.29;
        m_moonCentre = QPointF(size.width() * 0.5, size.height() * 0.41);
        GlobeView moon;
        moon.body = QStringLiteral("moon");
        moon.phase = 0; // an eclipse of the Moon happens only at full Moon
        m_moon = ctx.globe(moon, size, m_moonCentre, m_moonRadius).convertToFormat(QImage::Format_ARGB32);
        // Once the Moon's glare has gone, many more stars show.
        m_faintStars = ctx.starSky(size, request.path, 0.35).convertToFormat(QImage::Format_RGB32);
        m_allStars = ctx.starSky(size, request.path, 1.0).convertToFormat(QImage::Format_RGB32);
        // Each caption must fit its box as it is wrapped there.
        const QFontMetricsF metrics(captionFont());
        for (const Phase phase : {Phase::FullBefore, Phase::PenumbraIn, Phase::UmbraIn, Phase::Totality,
                                  Phase::UmbraOut, Phase::PenumbraOut, Phase::FullAfter}) {
            const QString text = caption(ctx, phase);
            m_captions.insert(phase, text);
            ctx.placed(text, metrics.boundingRect(captionBox(), CaptionFlags, text), captionBox(), true);
        }
    }

    QImage frame(double seconds) const
    {
        const QPointF offset = m_timeline.shadowOffset(seconds);
        // Share of the Moon inside the core shadow: the eye gets used to the dark as it grows.
        const double darkShare = EclipseArt::covered(1.0, EclipseTimeline::UmbraRadius, std::hypot(offset.x(), offset.y()));
        QImage image = sky(darkShare);
        QPainter p(&image);
        p.drawImage(0, 0, shadedMoon(offset, darkShare));
        drawCaption(p, m_captions.value(m_timeline.phase(seconds)));
        p.end();
        return image;
    }

private:
    QImage sky(double darkShare) const
    {
        QImage image(m_size, QImage::Format_RGB32);
        const double w = darkShare * darkShare;
        for (int y = 0; y < m_size.height(); ++y) {
            const auto *faint = reinterpret_cast<const QRgb *>(m_faintStars.constScanLine(y));
            const auto *all = reinterpret_cast<const QRgb *>(m_allStars.constScanLine(y));
            auto *out = reinterpret_cast<QRgb *>(image.scanLine(y));
            for (int x = 0; x < m_size.width(); ++x) {
                auto mix = [w](int a, int b) { return int(a + (b - a) * w + 0.5); };
                out[x] = qRgb(mix(qRed(faint[x]), qRed(all[x])), mix(qGreen(faint[x]), qGreen(all[x])),
                              mix(qBlue(faint[x]), qBlue(all[x])));
            }
        }
        return image;
    }

    // The Moon lit by the Sun where the Earth hides none of it, dimmer in the half shadow,
    // and in the core shadow lit only by the red light that the Earth's air bends inwards
    // (the sunsets and sunrises all around the Earth): copper red, darkest in the middle.
    QImage shadedMoon(QPointF offset, double darkShare) const
    {
        QImage moon = m_moon;
        const double r = m_moonRadius;
        const QPointF shadow = m_moonCentre + offset * r;
        const double umbra = EclipseTimeline::UmbraRadius, penumbra = EclipseTimeline::PenumbraRadius;
        const double edge = 0.06; // the core shadow's edge is soft
        // The red light is faint beside sunlight: while part of the Moon is still lit the core
        // shadow looks dark, and only as the last sunlit edge goes does the eye see its colour.
        const double redLight = 0.06 + 1.05 * std::pow(darkShare, 3.0);
        const QRect box = QRectF(m_moonCentre.x() - r - 2, m_moonCentre.y() - r - 2, 2 * r + 4, 2 * r + 4).toAlignedRect()
                              .intersected(moon.rect());
        for (int y = box.top(); y <= box.bottom(); ++y) {
            auto *line = reinterpret_cast<QRgb *>(moon.scanLine(y));
            for (int x = box.left(); x <= box.right(); ++x) {
                if (qAlpha(line[x]) == 0)
                    continue;
                const double d = std::hypot(x + 0.5 - shadow.x(), y + 0.5 - shadow.y()) / r;
                const double inCore = 1.0 - smoothStep(umbra - edge, umbra + edge, d);
                const double sunVisible = qBound(0.0, (d - umbra) / (penumbra - umbra), 1.0);
                const double sunlight = (1.0 - inCore) * (0.18 + 0.82 * std::pow(sunVisible, 0.7));
                // Redder and darker towards the middle of the core shadow.
                const double depth = qBound(0.0, d / umbra, 1.0);
                const double glow = inCore * redLight * (0.45 + 0.55 * depth);
                const double red = sunlight + glow * 1.0;
                const double green = sunlight + glow * (0.22 + 0.25 * depth);
                const double blue = sunlight + glow * (0.08 + 0.08 * depth);
                line[x] = qRgba(qBound(0, int(qRed(line[x]) * red + 0.5), 255),
                                qBound(0, int(qGreen(line[x]) * green + 0.5), 255),
                                qBound(0, int(qBlue(line[x]) * blue + 0.5), 255), qAlpha(line[x]));
            }
        }
        return moon;
    }

    static constexpr int CaptionFlags = Qt::AlignHCenter | Qt::AlignVCenter | Qt::TextWordWrap;
    QRectF captionBox() const
    {
        const double h = m_size.height();
        return QRectF(m_size.width() * 0.03, h * 0.78, m_size.width() * 0.94, h * 0.21);
    }
    QFont captionFont() const { return PainterKit::font(m_size.height() * 0.07, true); }

    void drawCaption(QPainter &p, const QString &text) const
    {
        const QRectF box = captionBox();
        p.setFont(captionFont());
        p.setPen(QColor(0, 0, 0));
        for (const QPointF shift : {QPointF(-1, 0), QPointF(1, 0), QPointF(0, -1), QPointF(0, 1), QPointF(1, 1)})
            p.drawText(box.translated(shift), CaptionFlags, text);
        p.setPen(QColor(255, 255, 0));
        p.drawText(box, CaptionFlags, text);
    }

    QSize m_size;
    const EclipseTimeline &m_timeline;
    QPointF m_moonCentre;
    double m_moonRadius = 0;
    QImage m_moon;
    QImage m_faintStars;
    QImage m_allStars;
    QMap<Phase, QString> m_captions;
};

Artifact lunarFilm(const AssetRequest &request, AssetContext &ctx)
{
    MpegEncoder::Settings settings;
    settings.size = request.size(QSize(320, 320));
    settings.framesPerSecond = request.integer(QStringLiteral("fps"), 25);
    settings.kilobitsPerSecond = request.integer(QStringLiteral("kbps"), 800);
    if (settings.size.width() % 16 || settings.size.height() % 16 || settings.framesPerSecond <= 0)
        return Artifact::failure(QStringLiteral("a film needs sides that are a multiple of 16 and a frame rate"));
    const double seconds = request.number(QStringLiteral("seconds"), 30);
    const EclipseTimeline timeline(seconds, request.number(QStringLiteral("pause"), 2));
    const EclipseScene scene(request, ctx, settings.size, timeline);
    if (!ctx.error().isEmpty())
        return Artifact::failure(ctx.error());

    const int frames = qRound(seconds * settings.framesPerSecond);
    QString error;
    Artifact film;
    film.bytes = MpegEncoder::encode(settings, frames,
                                     [&](int i) { return scene.frame(double(i) / settings.framesPerSecond); }, &error);
    if (film.bytes.isEmpty())
        return Artifact::failure(error);
    return film;
}

} // namespace

void LunarEclipseFilm::addTo(RecipeBook &book)
{
    book.add(QStringLiteral("lunarfilm"), lunarFilm);
}
