#include "assetcontext.h"

#include "globerenderer.h"

namespace {

QImage blank(QSize canvas)
{
    QImage image(canvas.expandedTo(QSize(1, 1)), QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    return image;
}

} // namespace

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
