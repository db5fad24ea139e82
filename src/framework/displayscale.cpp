#include "displayscale.h"

#include "base/units.h"
#include "displayprobe.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWindow>
#include <private/qhighdpiscaling_p.h>
#include <qpa/qplatformwindow.h>
#include <qpa/qwindowsysteminterface.h>
#include <QtGlobal>
#include <algorithm>
#include <cmath>

std::optional<double> DisplayScale::s_ownChoice;

namespace {
constexpr double SmallestScale = 0.25;
constexpr double LargestScale = 8.0;
// A window that grows gets a larger scale only when that gains more than this much: a few
// pixels more (a frame that goes) are not worth drawing everything anew.
constexpr double GrowthStep = 0.01;
// The message handler in place while the scale changes, to which every other message goes.
QtMessageHandler s_handler = nullptr;
}

double DisplayScale::fitting(QSize available, QSize design)
{
    if (available.isEmpty() || design.isEmpty())
        return 1.0;
    const double fit = std::min(double(available.width()) / design.width(), double(available.height()) / design.height());
    return std::clamp(std::floor(fit * 1000.0) / 1000.0, SmallestScale, LargestScale);
}

std::optional<double> DisplayScale::parseOverride(const QByteArray &value)
{
    bool ok = false;
    const double scale = value.trimmed().toDouble(&ok);
    if (!ok || !(scale >= SmallestScale && scale <= LargestScale))
        return std::nullopt;
    return scale;
}

bool DisplayScale::qtScaleRequested(const Environment &environment)
{
    for (const char *name : {"QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS", "QT_ENABLE_HIGHDPI_SCALING", "QT_USE_PHYSICAL_DPI"})
        if (!environment(name).isEmpty())
            return true;
    return false;
}

std::optional<double> DisplayScale::decide(const Environment &environment, std::optional<QSize> available, QSize design)
{
    if (const std::optional<double> override = parseOverride(environment("KORVALINDE_SCALE")))
        return override;
    if (qtScaleRequested(environment) || !available)
        return std::nullopt;
    return fitting(*available, design);
}

void DisplayScale::applyBeforeApplication()
{
    const Environment environment = [](const char *name) { return qgetenv(name); };
    const QSize design = Units::designArea().size();
    std::optional<QSize> available;
    if (!parseOverride(environment("KORVALINDE_SCALE")) && !qtScaleRequested(environment)) {
        available = DisplayProbe::availableSize();
        if (!available) {
            // Not an X display that answers directly: ask Qt, at the cost of a short-lived application.
            int argc = 1;
            char name[] = "korvalinde";
            char *argv[] = {name, nullptr};
            QGuiApplication probe(argc, argv);
            if (QScreen *screen = QGuiApplication::primaryScreen())
                available = screen->availableGeometry().size() * screen->devicePixelRatio();
        }
    }
    const std::optional<double> scale = decide(environment, available, design);
    if (!scale)
        return;
    if (!parseOverride(environment("KORVALINDE_SCALE")))
        s_ownChoice = scale;
    putScale(*scale);
}

void DisplayScale::apply(double scale)
{
    s_ownChoice = scale;
    putScale(scale);
}

std::optional<double> DisplayScale::refit(double current, QSize room, QSize design)
{
    if (design.isEmpty() || room.isEmpty() || (room.width() >= design.width() && room.height() >= design.height()))
        return std::nullopt;
    const QSize display(int(std::floor((room.width() - 1) * current)), int(std::floor((room.height() - 1) * current)));
    const double fitted = fitting(display, design);
    if (fitted >= current)
        return std::nullopt;
    return fitted;
}

std::optional<double> DisplayScale::refitted(QSize room, QSize design)
{
    if (!s_ownChoice)
        return std::nullopt;
    return refit(*s_ownChoice, room, design);
}

std::optional<double> DisplayScale::follow(double current, QSize room, QSize design)
{
    if (design.isEmpty() || room.isEmpty())
        return std::nullopt;
    const QSize display(int(std::floor((room.width() - 1) * current)), int(std::floor((room.height() - 1) * current)));
    const double fitted = fitting(display, design);
    const bool cut = room.width() < design.width() || room.height() < design.height();
    if (cut ? fitted < current : fitted > current * (1.0 + GrowthStep))
        return fitted;
    return std::nullopt;
}

std::optional<double> DisplayScale::followed(QSize room, QSize design)
{
    if (!s_ownChoice)
        return std::nullopt;
    return follow(*s_ownChoice, room, design);
}

void DisplayScale::change(double scale, QWindow *fitted)
{
    s_ownChoice = scale;
    QList<std::pair<QWindow *, QSize>> others;
    for (QWindow *window : QGuiApplication::topLevelWindows())
        if (window != fitted && window->handle() && window->isVisible())
            others.append({window, window->size()});
    // The application's factor, the one the start gave Qt, changes: the screens take their new
    // logical geometry. (A screen's own factor would also divide its logical DPI, and with it
    // the style's sizes: radio buttons would shrink.) Qt warns that windows exist, which they
    // may here: each gets its size at the new factor below.
    s_handler = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &context, const QString &text) {
        if (s_handler && !text.startsWith(QLatin1String("QHighDpiScaling::setFactor")))
            s_handler(type, context, text);
    });
    QHighDpiScaling::setGlobalFactor(scale);
    qInstallMessageHandler(s_handler);
    // The fitted window gets its new logical size now, as if the display had resized it, so
    // that nothing paints at the old scale in between.
    if (fitted && fitted->handle())
        QWindowSystemInterface::handleGeometryChange<QWindowSystemInterface::SynchronousDelivery>(
            fitted, fitted->handle()->geometry());
    // Every other window (a help window of its own, a message box) keeps its layout and grows
    // or shrinks on the display instead.
    for (const auto &[window, size] : others)
        window->resize(size);
}

void DisplayScale::putScale(double scale)
{
    // Our factor replaces the one Qt would take from the display's DPI, so it is not applied twice.
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    qputenv("QT_SCALE_FACTOR", QByteArray::number(scale, 'g', 6));
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
}
