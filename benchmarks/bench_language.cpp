// From a click on a language button of the menu to the menu repainted in that language, with
// the glossary and a page loaded beneath, as a child has them after a while. The first switch
// to a language reads its definitions; the later ones find them read. Run from the program's
// folder, under a display.

#include "app/memorytuning.h"
#include "app/runtime.h"
#include "framework/navigator.h"
#include "framework/screen.h"
#include "support/figures.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    MemoryTuning::apply(); // as the program does
    if (QGuiApplication::platformName() == QLatin1String("offscreen")) {
        printf("language: no display, skipped\n");
        return 0;
    }
    Runtime runtime(std::make_unique<ManualClock>(), std::make_unique<RecordedMessages>(), AssetPaths(QDir::currentPath()));
    Navigator &navigator = runtime.navigator();
    navigator.sharedInstance(QStringLiteral("frmWoordenlijst"));
    Screen *page = navigator.openFresh(QStringLiteral("frmMars3b"));
    Screen *menu = navigator.showShared(QStringLiteral("frmMenu"));
    if (!page || !menu) {
        printf("language: the screens cannot be opened\n");
        return 1;
    }
    untilPainted(menu, [] {});
    const auto click = [menu](const char *button) {
        return untilPainted(menu, [menu, button] { menu->controlAs<QAbstractButton>(QString::fromLatin1(button))->click(); });
    };
    const double firstFrench = click("cmdTaalFR");
    const double firstEnglish = click("cmdTaalEN");
    Figures switches;
    for (int run = 0; run < 10; ++run)
        for (const char *button : {"cmdTaalNL", "cmdTaalFR", "cmdTaalEN"})
            switches.ms << click(button);
    printf("language, first switch to French (its definitions read): %.1f ms; to English: %.1f ms\n", firstFrench, firstEnglish);
    switches.print("language", "click on a language button to the menu repainted", "under 200 ms");
    return 0;
}
