#include "contactsheet.h"

#include "pictures/painterkit.h"

#include <QDir>
#include <QDirIterator>
#include <QImageReader>
#include <QPainter>

namespace {

const int caption = 20;

} // namespace

int ContactSheet::write(const QString &distDir, const QString &outDir, QString *error, const QString &language)
{
    // A language's sheets pair each of its pictures (left) with the Dutch one (right).
    const bool pairs = !language.isEmpty();
    const int columns = pairs ? 4 : 8;
    const int rows = pairs ? 5 : 6;
    const QSize thumb = pairs ? QSize(400, 300) : QSize(220, 165);
    const QString listed = pairs ? distDir + QLatin1Char('/') + language : distDir;
    QStringList files;
    for (const QString &folder : {QStringLiteral("Beeld"), QStringLiteral("Beeld2"), QStringLiteral("Beeld3"),
                                  QStringLiteral("Beeld4"), QStringLiteral("Beeld5")}) {
        QDir dir(listed + QLatin1Char('/') + folder);
        const QStringList names = dir.entryList({QStringLiteral("*.jpg"), QStringLiteral("*.gif"),
                                                 QStringLiteral("*.bmp")},
                                                QDir::Files, QDir::Name);
        for (const QString &name : names) {
            if (pairs)
                files.append(language + QLatin1Char('/') + folder + QLatin1Char('/') + name);
            files.append(folder + QLatin1Char('/') + name);
        }
    }
    if (files.isEmpty()) {
        *error = QStringLiteral("no pictures in %1").arg(listed);
        return -1;
    }
    if (!QDir().mkpath(outDir)) {
        *error = QStringLiteral("cannot make %1").arg(outDir);
        return -1;
    }
    const int perSheet = columns * rows;
    const int sheets = int((files.size() + perSheet - 1) / perSheet);
    for (int s = 0; s < sheets; ++s) {
        QImage sheet(columns * (thumb.width() + 8) + 8, rows * (thumb.height() + caption + 8) + 8,
                     QImage::Format_RGB32);
        sheet.fill(QColor(60, 60, 66));
        QPainter p(&sheet);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        for (int i = 0; i < perSheet && s * perSheet + i < files.size(); ++i) {
            const QString name = files[s * perSheet + i];
            const QRect cell(8 + (i % columns) * (thumb.width() + 8), 8 + (i / columns) * (thumb.height() + caption + 8),
                             thumb.width(), thumb.height());
            QImageReader reader(distDir + QLatin1Char('/') + name);
            const QImage image = reader.read();
            p.fillRect(cell, QColor(20, 20, 24));
            if (image.isNull()) {
                PainterKit::text(p, QStringLiteral("UNREADABLE"), cell.center(), 18, Qt::red, true);
            } else {
                const QSize fitted = image.size().scaled(cell.size(), Qt::KeepAspectRatio);
                const QRect target(cell.x() + (cell.width() - fitted.width()) / 2,
                                   cell.y() + (cell.height() - fitted.height()) / 2, fitted.width(), fitted.height());
                p.drawImage(target, image.convertToFormat(QImage::Format_ARGB32_Premultiplied));
            }
            const QString label = QStringLiteral("%1  %2x%3").arg(name).arg(image.width()).arg(image.height());
            PainterKit::text(p, label, QPointF(cell.center().x(), cell.bottom() + caption / 2 + 2), 12,
                             QColor(235, 235, 235));
        }
        p.end();
        const QString out = QStringLiteral("%1/sheet-%2.png").arg(outDir).arg(s + 1, 2, 10, QLatin1Char('0'));
        if (!sheet.save(out)) {
            *error = QStringLiteral("cannot write %1").arg(out);
            return -1;
        }
    }
    return sheets;
}
