/*
 * Runs the program in a loop, one application object per pass, until a run returns an exit code
 * instead of asking for a smaller scale.
 */
#include "fittedstart.h"

#include "displayscale.h"
#include "stage.h"
#include "base/units.h"

#include <QApplication>

int FittedStart::exec(int &argc, char **argv, const Run &run)
{
    for (int refits = 0;; ++refits) {
        // Destroyed at the end of its pass, so the next one reads the scale apply() left in the
        // environment.
        QApplication application(argc, argv);
        Stage::identifyApplication();
        // Hidden screens stay loaded: the program ends when the navigator says the last screen closed.
        application.setQuitOnLastWindowClosed(false);
        const Fit fit = [refits](Stage &stage) {
            const QSize room = stage.showForRoom(Settles, WaitedFor);
            // Passes 0 and 1 may refit; the third keeps its scale.
            const std::optional<double> scale =
                refits >= MostRefits ? std::nullopt : DisplayScale::refitted(room, Units::designArea().size());
            if (scale) {
                DisplayScale::apply(*scale);
                return false;
            }
            stage.keepFitted();
            return true;
        };
        if (const std::optional<int> result = run(application, fit))
            return *result;
    }
}
