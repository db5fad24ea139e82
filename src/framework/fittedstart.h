#pragma once

#include <QSize>
#include <chrono>
#include <functional>
#include <optional>

class QApplication;
class Stage;

// Starts the program's application object at the scale estimated from the display and
// fits that scale to the room the desktop really gives the full-screen window (its panels,
// its frame, a manager that does not tell its frame beforehand), which is known only once the
// window is shown. The window shows black until then; where the estimate proves too large,
// the application object starts afresh at the scale that fits, before any page is drawn.
// After that the window keeps its page fitted to whatever size the desktop gives it later.
class FittedStart
{
public:
    // Shows the full-screen window and says whether the page fits it at this scale; false
    // means: return nothing, the run starts afresh at a scale that fits.
    using Fit = std::function<bool(Stage &stage)>;
    // One run of the program in the application object it is given; nothing to start afresh.
    using Run = std::function<std::optional<int>(QApplication &application, const Fit &fit)>;

    // How long the window's size must stay the same to count as the one the desktop gives,
    // and how long the program waits for that at most.
    static constexpr std::chrono::milliseconds Settles{150};
    static constexpr std::chrono::milliseconds WaitedFor{2000};
    // A desktop that keeps changing its mind gets no more fresh starts than these.
    static constexpr int MostRefits = 2;

    // Runs until a run returns its exit code. DisplayScale::applyBeforeApplication must have run.
    static int exec(int &argc, char **argv, const Run &run);
};
