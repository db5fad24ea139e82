#include "captionwriter.h"

#include "assetcontext.h"
#include "pictures/bodytable.h"
#include "pictures/painterkit.h"

#include <QFileInfo>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

void CaptionWriter::write(const QString &path, Artifact &artifact, AssetContext &context)
{
    const QList<BodyTable::Caption> captions = BodyTable::captionsOf(path);
    if (captions.isEmpty() || artifact.frames.isEmpty() || artifact.frames.first().isNull())
        return;
    // The words are looked up under the picture's name, as they are marked in the table.
    const QString picture = QFileInfo(path).completeBaseName();
    QStringList texts;
    for (const BodyTable::Caption &caption : captions)
        texts.append(context.translated(picture, caption.text));
    const QSize size = artifact.frames.first().size();
    for (qsizetype c = 0; c < captions.size(); ++c) {
        const double pixels = captions[c].height * size.height();
        const QFontMetricsF metrics(PainterKit::font(pixels, true));
        const QStringList lines = texts[c].split(QLatin1Char('\n'));
        double width = 0;
        for (const QString &line : lines)
            width = std::max(width, metrics.horizontalAdvance(line));
        const QPointF at(captions[c].at.x() * size.width(), captions[c].at.y() * size.height());
        const double height = pixels * 1.15 * lines.size();
        context.placed(texts[c], QRectF(at.x() - width / 2, at.y() - height / 2, width, height));
    }
    for (QImage &frame : artifact.frames) {
        if (frame.isNull())
            return;
        if (frame.format() != QImage::Format_ARGB32_Premultiplied && frame.format() != QImage::Format_ARGB32
            && frame.format() != QImage::Format_RGB32)
            frame = frame.convertToFormat(QImage::Format_ARGB32_Premultiplied);
        QPainter p(&frame);
        p.setRenderHint(QPainter::Antialiasing);
        for (qsizetype c = 0; c < captions.size(); ++c) {
            const BodyTable::Caption &caption = captions[c];
            const double pixels = caption.height * frame.height();
            const QFont font = PainterKit::font(pixels, true);
            const QFontMetricsF metrics(font);
            const QStringList lines = texts[c].split(QLatin1Char('\n'));
            QPainterPath path;
            for (int i = 0; i < lines.size(); ++i) {
                const double y = caption.at.y() * frame.height() + (i - (lines.size() - 1) / 2.0) * pixels * 1.15;
                const double x = caption.at.x() * frame.width() - metrics.horizontalAdvance(lines[i]) / 2;
                path.addText(QPointF(x, y + (metrics.ascent() - metrics.descent()) / 2), font, lines[i]);
            }
            p.setPen(QPen(QColor(0, 0, 0), std::max(2.0, pixels * 0.14), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            p.setBrush(Qt::NoBrush);
            p.drawPath(path);
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(255, 255, 255));
            p.drawPath(path);
        }
    }
}
