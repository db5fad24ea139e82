#include "screencapture.h"

#include <QPainter>
#include <QWidget>

QPixmap ScreenCapture::copy(const QWidget &page, const QRect &globalRect)
{
    const qreal ratio = page.devicePixelRatioF();
    QPixmap result(globalRect.size() * ratio);
    result.setDevicePixelRatio(ratio);
    result.fill(Qt::black);
    const QRect local(page.mapFromGlobal(globalRect.topLeft()), globalRect.size());
    const QRect inPage = local & page.rect();
    if (inPage.isEmpty())
        return result;
    QPainter painter(&result);
    // Rendering only the square's own region keeps the copy as cheap as the square is small.
    const_cast<QWidget &>(page).render(&painter, inPage.topLeft() - local.topLeft(), QRegion(inPage),
                                       QWidget::DrawChildren);
    return result;
}
