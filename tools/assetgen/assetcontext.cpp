#include "assetcontext.h"

#include "pictures/globerenderer.h"
#include "rng.h"
#include "pictures/starfield.h"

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
