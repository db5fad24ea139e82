#include "assetcontext.h"

#include "pictures/globerenderer.h"
#include "pictures/painterkit.h"
#include "rng.h"
#include "pictures/starfield.h"

#include <QTranslator>
#include <algorithm>

namespace {

QImage blank(QSize canvas)
{
    QImage image(canvas.expandedTo(QSize(1, 1)), QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    return image;
}

} // namespace

QImage AssetContext::starSky(QSize size, const QString &path, double gain)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::black);
    m_stars.fill(image, Rng::hashName(path), gain);
    return image;
}

QImage AssetContext::globe(const GlobeView &view, QSize canvas, QPointF centre, double radius)
{
    QString why;
    QImage image = m_globes.render(view, canvas, centre, radius, &why);
    if (image.isNull()) {
        fail(why);
        return blank(canvas);
    }
    return image;
}

QImage AssetContext::saturnGlobe(QSize canvas, QPointF centre, double globeRadius, double latitude, double localTime)
{
    QString why;
    QImage image = m_globes.renderSaturnGlobe(canvas, centre, globeRadius, latitude, localTime, 0, &why);
    if (image.isNull()) {
        fail(why);
        return blank(canvas);
    }
    return image;
}

QImage AssetContext::saturn(QSize canvas, QPointF centre, double radius, double latitude, double localTime,
                            double rot)
{
    QString why;
    QImage image = m_globes.renderSaturn(canvas, centre, radius, latitude, localTime, rot, &why);
    if (image.isNull()) {
        fail(why);
        return blank(canvas);
    }
    return image;
}

QString AssetContext::translate(const char *context, const char *dutch, const char *key)
{
    return translated(QString::fromUtf8(context), QString::fromUtf8(dutch), QString::fromUtf8(key));
}

QString AssetContext::translated(const QString &context, const QString &dutch, const QString &key)
{
    m_hasWords = true;
    bool found = false;
    const QString written = m_language ? Translations::lookUp(m_language->pictures.get(), context, dutch, key, &found)
                                       : dutch;
    const bool known = std::any_of(m_labels.cbegin(), m_labels.cend(), [&](const Label &l) {
        return l.context == context && l.dutch == dutch && l.written == written;
    });
    if (!known)
        m_labels.append({context, dutch, written, found});
    return written;
}

void AssetContext::label(QPainter &p, const QString &text, QPointF at, double pixelSize, const QColor &color,
                         bool bold, Qt::Alignment align, const QRectF &room)
{
    placed(text, PainterKit::text(p, text, at, pixelSize, color, bold, align), room);
}

void AssetContext::placed(const QString &text, const QRectF &box, const QRectF &room, bool alone)
{
    m_room.place({text, box, room, alone});
}

const QTranslator *AssetContext::wordList()
{
    m_hasWords = true;
    return m_language ? m_language->wordList.get() : nullptr;
}

QLocale AssetContext::locale() const
{
    return m_language ? m_language->locale : QLocale(QLocale::Dutch, QLocale::Belgium);
}
