#pragma once

#include <QByteArray>
#include <QSize>
#include <functional>
#include <optional>

class QWindow;

// The one scale of the whole program: the design area (the layouts' extent) is drawn as
// large as the display the program starts on allows, through Qt's own high-DPI scaling,
// so that text, drawn art and pictures are rendered at the display's resolution.
class DisplayScale
{
public:
    // The largest uniform scale at which the design area fits the available area,
    // rounded down to a thousandth so that the area never overflows by a rounding.
    static double fitting(QSize available, QSize design);

    // KORVALINDE_SCALE as a number; nothing when it is empty or no sensible scale.
    static std::optional<double> parseOverride(const QByteArray &value);

    // Reads one environment variable; empty when it is not set.
    using Environment = std::function<QByteArray(const char *name)>;

    // Whether the environment sets a scale through Qt's own variables.
    static bool qtScaleRequested(const Environment &environment);

    // The scale the program takes: KORVALINDE_SCALE when set; nothing when Qt's own
    // variables choose it; otherwise the fitting scale of the available area, or nothing
    // when that area is not known.
    static std::optional<double> decide(const Environment &environment, std::optional<QSize> available, QSize design);

    // Chooses the scale from the process environment and the display, and hands it to Qt.
    // Must run before the application object exists.
    static void applyBeforeApplication();

    // Hands a scale the program chose itself to Qt, for the next application object.
    static void apply(double scale);

    // A smaller scale at which the design area fits the room a window really got (in logical
    // pixels at the current scale); nothing when it fits already. The room loses a logical
    // pixel each way to rounding, so that the design area fits at the new scale for certain.
    static std::optional<double> refit(double current, QSize room, QSize design);

    // The refit of the scale the program chose itself at start for the room its full-screen
    // window really got; nothing when it fits or the scale was chosen by the environment.
    static std::optional<double> refitted(QSize room, QSize design);

    // The scale at which the design area fills a window that changed its size after start (in
    // logical pixels at the current scale) as far as it can: smaller as soon as the page would
    // be cut, larger once that gains more than a step; nothing when it stays.
    static std::optional<double> follow(double current, QSize room, QSize design);
    // The same for the scale the program chose itself; nothing when the environment chose it.
    static std::optional<double> followed(QSize room, QSize design);

    // Changes the scale of the running application at once. The fitted window keeps its size
    // on the display and gets the logical size and the pixel ratio of the new scale before it
    // paints; every other window keeps its logical size.
    static void change(double scale, QWindow *fitted);

private:
    static void putScale(double scale);

    static std::optional<double> s_ownChoice;
};
