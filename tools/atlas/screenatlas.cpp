#include "screenatlas.h"

#include "app/runtime.h"
#include "base/units.h"
#include "framework/navigator.h"
#include "framework/screen.h"

#include <QCoreApplication>
#include <QDir>
#include <QPainter>
#include <QRegularExpression>

namespace {
const QSize DesignArea = Units::designArea().size();
}

QString ScreenAtlas::section(const QString &screen)
{
    static const QRegularExpression body(QStringLiteral("^frm(Zon|Mercurius|Venus|Aarde|Maan|Mars|Jupiter|Saturnus|Uranus|Neptunus|Pluto)\\d"));
    const QRegularExpressionMatch match = body.match(screen);
    if (match.hasMatch())
        return match.captured(1).toLower();
    if (screen.startsWith(QLatin1String("frmVerduistering")))
        return QStringLiteral("verduisteringen");
    if (screen.startsWith(QLatin1String("frmKijken")))
        return QStringLiteral("kijken");
    if (screen.startsWith(QLatin1String("frmQuiz")))
        return QStringLiteral("quiz");
    if (screen.startsWith(QLatin1String("frmRoteren")))
        return QStringLiteral("aarde");
    return QStringLiteral("algemeen");
}

QImage ScreenAtlas::draw(const QString &name)
{
    Navigator &navigator = m_runtime.navigator();
    if (name != QLatin1String("frmMenu") && !navigator.loadedSharedInstance(QStringLiteral("frmMenu")))
        navigator.showShared(QStringLiteral("frmMenu"))->hide();
    Screen *screen = name == QLatin1String("frmMenu") ? navigator.showShared(name) : navigator.openFresh(name);
    if (!screen)
        return {};
    if (screen->definition().window.type == WindowDefinition::Type::Maximised)
        screen->setGeometry(QRect(QPoint(0, 0), DesignArea));
    QImage picture = screen->grab().toImage();
    if (name != QLatin1String("frmMenu")) {
        navigator.close(screen);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    return picture;
}

int ScreenAtlas::write(const QString &folder)
{
    QDir().mkpath(folder);
    QMap<QString, QMap<QString, QImage>> sections;
    int written = 0;
    for (const QString &name : m_runtime.content().screenNames()) {
        const QImage picture = draw(name);
        if (picture.isNull())
            continue;
        picture.save(QDir(folder).filePath(name + QStringLiteral(".png")));
        sections[section(name)].insert(name, picture);
        ++written;
    }
    for (auto it = sections.cbegin(); it != sections.cend(); ++it)
        overview(it.key(), it.value()).save(QDir(folder).filePath(QStringLiteral("overview-%1.png").arg(it.key())));
    return written;
}

QImage ScreenAtlas::overview(const QString &section, const QMap<QString, QImage> &pictures) const
{
    const int columns = 4;
    const QSize thumb(DesignArea / 2);
    const int caption = 22;
    const int rows = (int(pictures.size()) + columns - 1) / columns;
    QImage sheet(columns * (thumb.width() + 8) + 8, rows * (thumb.height() + caption + 8) + 40, QImage::Format_RGB32);
    sheet.fill(QColor(60, 60, 60));
    QPainter painter(&sheet);
    painter.setPen(Qt::white);
    painter.setFont(Units::arial(14, true));
    painter.drawText(QRect(8, 4, sheet.width(), 32), Qt::AlignVCenter, section);
    painter.setFont(Units::arial(10));
    int index = 0;
    for (auto it = pictures.cbegin(); it != pictures.cend(); ++it, ++index) {
        const QPoint at(8 + (index % columns) * (thumb.width() + 8), 40 + (index / columns) * (thumb.height() + caption + 8));
        painter.drawImage(QRect(at, it.value().size().scaled(thumb, Qt::KeepAspectRatio)), it.value());
        painter.drawText(QRect(at.x(), at.y() + thumb.height(), thumb.width(), caption), Qt::AlignCenter, it.key());
    }
    return sheet;
}
