// The glossary with a word list of 32,767 entries: from a click on a glossary button to
// the glossary painted, and one keystroke in its typing line to the list marked and
// painted. Run from the program's folder (for the pictures); the word list is written
// into a folder of its own, which becomes the current directory.

#include "app/runtime.h"
#include "controls/simplecombo.h"
#include "framework/navigator.h"
#include "framework/screen.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QKeyEvent>
#include <algorithm>

namespace {

constexpr int Entries = 32767;
constexpr int Runs = 15;

double median(QList<double> values)
{
    std::sort(values.begin(), values.end());
    return values.at(values.size() / 2);
}

QByteArray wordList()
{
    // Words of growing length and shared beginnings, sorted, each with a sentence.
    QStringList words;
    const QStringList stems = {"aard", "baan", "komeet", "korst", "maan", "planeet", "ster", "zon"};
    for (int i = 0; words.size() < Entries; ++i)
        words.append(stems[i % stems.size()] + QString::number(i, 36));
    words.sort();
    QByteArray bytes;
    for (const QString &word : words)
        bytes += word.toLatin1() + "|Een korte uitleg van het woord " + word.toLatin1() + " voor een kind.\r\n";
    return bytes;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    if (QGuiApplication::platformName() == QLatin1String("offscreen")) {
        printf("glossary: no display, skipped\n");
        return 0;
    }
    const QString programFolder = QDir::currentPath();
    QTemporaryDir current;
    QDir(current.path()).mkpath(QStringLiteral("Data"));
    QFile file(current.filePath(QStringLiteral("Data/woordenlijst.txt")));
    if (!file.open(QIODevice::WriteOnly) || file.write(wordList()) < 0)
        return 1;
    file.close();
    QDir::setCurrent(current.path());

    Runtime runtime(std::make_unique<ManualClock>(), std::make_unique<RecordedMessages>(), AssetPaths(programFolder));
    Navigator &navigator = runtime.navigator();
    navigator.showShared(QStringLiteral("frmMenu"))->hide();
    Screen *page = navigator.openFresh(QStringLiteral("frmMars3c"));

    QList<double> opening, keystroke, firstKeystroke;
    for (int run = 0; run < Runs; ++run) {
        QApplication::processEvents();
        QElapsedTimer timer;
        timer.start();
        page->clickControl(QStringLiteral("imgInfo1"));
        Screen *glossary = navigator.loadedSharedInstance(QStringLiteral("frmWoordenlijst"));
        glossary->repaint();
        opening.append(timer.nsecsElapsed() / 1e6);

        auto *combo = glossary->controlAs<SimpleCombo>(QStringLiteral("cboZoek"));
        QApplication::processEvents();
        // Typing towards a word late in the list: every letter searches most of it.
        const QByteArray keys = "zonz";
        for (qsizetype k = 0; k < keys.size(); ++k) {
            QKeyEvent press(QEvent::KeyPress, Qt::Key_A + (keys[k] - 'a'), Qt::NoModifier, QString(QLatin1Char(keys[k])));
            timer.restart();
            QCoreApplication::sendEvent(combo->typingLine(), &press);
            glossary->repaint();
            (k == 0 ? firstKeystroke : keystroke).append(timer.nsecsElapsed() / 1e6);
        }
        glossary->clickControl(QStringLiteral("imgVerder"));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    printf("glossary with %d entries: opening median %.1f ms (goal under 100 ms); keystroke median %.1f ms "
           "(goal under 16 ms); the first keystroke after opening, which scrolls far down, median %.1f ms\n",
           Entries, median(opening), median(keystroke), median(firstKeystroke));
    QDir::setCurrent(programFolder);
    return 0;
}
