#include "app/qttranslations.h"
#include "base/units.h"
#include "controls/listbox.h"
#include "controls/simplecombo.h"
#include "framework/displayscale.h"
#include "media/fluidsynthplayer.h"
#include "support/testruntime.h"

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QHash>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QRandomGenerator>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

// The program on a poor or damaged machine: asset folders missing, files broken, a
// read-only folder, another language. Every screen concerned still opens and runs, the
// child gets at most one message per cause, and nothing crashes.
class TestDegraded : public QObject
{
    Q_OBJECT

    // A copy of the program folder made of links to the real assets, with one thing damaged.
    struct DamagedFolder
    {
        QTemporaryDir dir;

        DamagedFolder()
        {
            const QDir dist(QStringLiteral(KORVALINDE_DIST_DIR));
            for (const QString &entry : dist.entryList(QDir::AllEntries | QDir::NoDotAndDotDot))
                QFile::link(dist.filePath(entry), dir.filePath(entry));
        }
        void remove(const QString &folder) { QFile::remove(dir.filePath(folder)); }
        // Replaces one file with the given bytes: its folder becomes real, with links to the rest.
        void replace(const QString &file, const QByteArray &bytes)
        {
            const QString folder = file.section(QLatin1Char('/'), 0, 0);
            remove(folder);
            QDir(dir.path()).mkdir(folder);
            const QDir real(QStringLiteral(KORVALINDE_DIST_DIR "/") + folder);
            for (const QString &entry : real.entryList(QDir::Files))
                QFile::link(real.filePath(entry), dir.filePath(folder + QLatin1Char('/') + entry));
            QFile::remove(dir.filePath(file));
            QFile out(dir.filePath(file));
            out.open(QIODevice::WriteOnly);
            out.write(bytes);
        }
    };

    // A file cut to a third often still decodes in part (the child sees part of it); a file
    // cut within its header cannot, and is named in a message.
    enum Damage { None, MissingFolder, Truncated, CutInHeader, RandomBytes, ReadOnly, EnglishLocale };

    static QByteArray realBytes(const QString &file)
    {
        QFile in(QStringLiteral(KORVALINDE_DIST_DIR "/") + file);
        in.open(QIODevice::ReadOnly);
        return in.readAll();
    }

    static QByteArray randomBytes(int size)
    {
        QRandomGenerator random(16);
        QByteArray bytes(size, Qt::Uninitialized);
        for (char &byte : bytes)
            byte = char(random.bounded(256));
        return bytes;
    }

    // The screens whose definitions name the file (the file name alone: the definitions
    // write their paths with backslashes); every screen when no file is given.
    static QStringList screensNaming(ContentStore &content, const QString &file)
    {
        QStringList screens;
        const QString name = file.section(QLatin1Char('/'), -1);
        for (const QString &screen : content.screenNames()) {
            QFile definition(QStringLiteral(":/content/screens/") + screen + QStringLiteral(".json"));
            definition.open(QIODevice::ReadOnly);
            if (name.isEmpty() || definition.readAll().contains(name.toUtf8()))
                screens << screen;
        }
        return screens;
    }

    // Opens each screen on its own, lets it run for a while on the clock, and closes it.
    // Returns the messages of each visit.
    static QHash<QString, QStringList> visit(TestRuntime &run, const QStringList &screens)
    {
        QHash<QString, QStringList> messagesOf;
        run.navigator().showShared(QStringLiteral("frmMenu"))->hide();
        for (const QString &name : screens) {
            run.messages().clear();
            Screen *screen = run.navigator().openFresh(name);
            if (!screen) {
                messagesOf[name] << QStringLiteral("(did not open)");
                continue;
            }
            for (int step = 0; step < 20; ++step)
                run.clock().advance(250);
            for (Screen *loaded : run.navigator().loadedScreens())
                if (loaded != run.navigator().loadedSharedInstance(QStringLiteral("frmMenu")))
                    run.navigator().close(loaded);
            TestRuntime::settle();
            for (const auto &message : run.messages().all())
                messagesOf[name] << message.text;
        }
        return messagesOf;
    }

    // The navigator leaves the screens still loaded when it goes (the menu, here): they are
    // closed first, so that none outlives the definitions it was built from.
    static auto closeEveryScreenBeforeTheRunEnds(TestRuntime &run)
    {
        return qScopeGuard([&run] {
            run.navigator().closeAll();
            TestRuntime::settle();
        });
    }

    // A message the child can read: in Dutch, saying what is wrong and that the program goes on.
    static bool isClearDutch(const QString &text)
    {
        const bool dutch = text.contains(QLatin1String(" niet ")) && text.contains(QLatin1String("gaat gewoon verder"));
        const bool english = text.contains(QLatin1String("Error"), Qt::CaseInsensitive)
                             || text.contains(QLatin1String("cannot"), Qt::CaseInsensitive);
        return dutch && !english && !text.trimmed().isEmpty();
    }

    // The menu with the program's own music player on a machine without sound: no sound
    // server to reach and no sound card (on a machine with a card the player is told so).
    // Every tune of the music frame is chosen in turn, then the music is switched off and
    // on, and the menu closes: the tunes play and move on, a tune that cannot be played
    // stays silent, and the player stops with the menu.
    static void walkMusic(TestRuntime &run, bool tunesWhole)
    {
        QPointer<FluidSynthPlayer> player;
        run.runtime.context().makeMusicPlayer = [&run, &player] {
            FluidSynthPlayer::Options options = FluidSynthPlayer::programOptions();
            const QByteArray server = qgetenv("PULSE_SERVER");
            qputenv("PULSE_SERVER", "unix:/nonexistent/korvalinde-test");
            options.audioOutput = QDir(QStringLiteral("/dev/snd")).entryList({QStringLiteral("pcmC*p")}, QDir::System).isEmpty();
            auto made = std::make_unique<FluidSynthPlayer>(run.clock(), options);
            server.isNull() ? qunsetenv("PULSE_SERVER") : qputenv("PULSE_SERVER", server);
            player = made.get();
            return std::unique_ptr<MediaPlayer>(std::move(made));
        };
        Screen *menu = run.navigator().showShared(QStringLiteral("frmMenu"));
        QVERIFY(menu && player);
        QVERIFY2(!player->hasAudioOutput(), "no audio output on this machine");
        if (player->soundFont().isEmpty())
            QSKIP("no General MIDI soundfont installed");

        // Plays (or, for a broken start tune, stays silent) while the clock moves on.
        const auto playsOn = [&](bool whole, const char *what) {
            const int from = player->currentTick();
            for (int step = 0; step < 8; ++step)
                run.clock().advance(250);
            if (whole)
                QVERIFY2(player->playState() == MediaPlayer::Playing && player->currentTick() > from, what);
            else
                QVERIFY2(player->playState() == MediaPlayer::Stopped, what);
            QVERIFY2(run.messages().all().isEmpty(), qPrintable(run.messageLog()));
        };
        playsOn(tunesWhole, "the start tune");
        if (QTest::currentTestFailed())
            return;
        for (int option = 1; option <= 8; ++option) {
            menu->clickControl(QStringLiteral("imgMuziek2"));
            menu->clickControl(QStringLiteral("Option%1").arg(option));
            menu->clickControl(QStringLiteral("cmdMuziekKeuze"));
            playsOn(true, qPrintable(QStringLiteral("tune %1 of the music frame").arg(option)));
            if (QTest::currentTestFailed())
                return;
        }
        menu->clickControl(QStringLiteral("imgMuziek"));
        QCOMPARE(player->playState(), int(MediaPlayer::Stopped));
        menu->clickControl(QStringLiteral("imgMuziek"));
        playsOn(true, "the music switched on again");
        if (QTest::currentTestFailed())
            return;
        run.navigator().close(menu);
        TestRuntime::settle();
        QVERIFY2(!player, "the player goes with the menu");
        QCOMPARE(run.clock().runningTimerCount(), 0);
    }

    // The glossary opened over a page: a word chosen and looked up, the help and back.
    static void walkGlossary(TestRuntime &run)
    {
        run.navigator().showShared(QStringLiteral("frmMenu"))->hide();
        Screen *page = run.navigator().openFresh(QStringLiteral("frmMars3c"));
        QVERIFY(page);
        page->clickControl(QStringLiteral("imgInfo1"));
        Screen *glossary = run.front();
        QVERIFY(glossary && glossary->screenName() == QLatin1String("frmWoordenlijst"));
        ListBox *list = glossary->controlAs<SimpleCombo>(QStringLiteral("cboZoek"))->list();
        QVERIFY2(list->count() > 0, "the lines of the file are listed, whatever they hold");
        for (int row = 0; row < list->count(); ++row) {
            const QModelIndex index = list->model()->index(row, 0);
            list->scrollTo(index);
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(index).center());
            if (glossary->control(QStringLiteral("cmdZoek"))->isVisible())
                glossary->clickControl(QStringLiteral("cmdZoek"));
            run.clock().advance(250);
        }
        glossary->clickControl(QStringLiteral("imgHelp"));
        QCOMPARE(run.frontName(), QStringLiteral("frmHelp2"));
        run.front()->clickControl(QStringLiteral("cmdEinde"));
        TestRuntime::settle();
        QCOMPARE(run.front(), glossary);
        glossary->clickControl(QStringLiteral("imgVerder"));
        TestRuntime::settle();
        QCOMPARE(run.front(), page);
    }

    // The eclipse section from the menu to its end, the film started on its last screen.
    static void walkFilm(TestRuntime &run)
    {
        Screen *menu = run.navigator().showShared(QStringLiteral("frmMenu"));
        menu->clickControl(QStringLiteral("lbl03"));
        TestRuntime::settle();
        while (run.frontName() != QStringLiteral("frmVerduistering7")) {
            QVERIFY(run.front());
            run.front()->clickControl(QStringLiteral("imgVerder"));
            TestRuntime::settle();
        }
        Screen *filmScreen = run.front();
        QCOMPARE(run.frontName(), QStringLiteral("frmVerduistering7"));
        filmScreen->clickControl(QStringLiteral("cmdTonen2"));
        QTRY_VERIFY_WITH_TIMEOUT(filmScreen->control(QStringLiteral("cmdTonen2"))->isEnabled(), 20000);
        QTRY_VERIFY_WITH_TIMEOUT(!run.messages().all().isEmpty(), 5000);
        // Nothing more arrives while the screen runs on.
        for (int step = 0; step < 20; ++step)
            run.clock().advance(250);
        QTest::qWait(300);
        filmScreen->clickControl(QStringLiteral("imgVerder"));
        TestRuntime::settle();
        QCOMPARE(run.front(), menu);
    }

private slots:
    void damagedMachine_data()
    {
        QTest::addColumn<int>("damage");
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("chain"); // the screens to visit when no definition names the file
        QTest::newRow("no Beeld folder") << int(MissingFolder) << "Beeld" << "";
        QTest::newRow("no Beeld2 folder") << int(MissingFolder) << "Beeld2" << "";
        QTest::newRow("no Beeld3 folder") << int(MissingFolder) << "Beeld3" << "";
        QTest::newRow("no Beeld4 folder") << int(MissingFolder) << "Beeld4" << "";
        QTest::newRow("no Beeld5 folder") << int(MissingFolder) << "Beeld5" << "";
        QTest::newRow("no Data folder") << int(MissingFolder) << "Data" << "";
        QTest::newRow("truncated star animation") << int(Truncated) << "Beeld2/sterren01.gif" << "frmIntro2";
        QTest::newRow("truncated picture") << int(Truncated) << "Beeld4/zon03.jpg" << "";
        QTest::newRow("picture cut in its header") << int(CutInHeader) << "Beeld4/zon03.jpg" << "";
        QTest::newRow("truncated orbit frame") << int(Truncated) << "Beeld2/roterenMars01.gif" << "frmMars3b";
        QTest::newRow("broken mesh") << int(Truncated) << "Data/wereldbol.X" << "";
        QTest::newRow("mesh of random bytes") << int(RandomBytes) << "Data/wereldbol.X" << "";
        QTest::newRow("texture that is not a picture") << int(RandomBytes) << "Beeld/aarde-band.bmp" << "";
        QTest::newRow("read-only folders") << int(ReadOnly) << "" << "";
        QTest::newRow("English locale") << int(EnglishLocale) << "" << "";
    }
    void damagedMachine()
    {
        QFETCH(int, damage);
        QFETCH(QString, target);
        QFETCH(QString, chain);
        DamagedFolder folder;
        if (damage == MissingFolder)
            folder.remove(target);
        else if (damage == Truncated) {
            const QByteArray bytes = realBytes(target);
            QVERIFY2(bytes.size() > 64, qPrintable(target + " is not among the assets"));
            folder.replace(target, bytes.left(bytes.size() / 3));
        } else if (damage == CutInHeader) {
            folder.replace(target, realBytes(target).left(40));
        } else if (damage == RandomBytes) {
            QVERIFY2(QFile::exists(QStringLiteral(KORVALINDE_DIST_DIR "/") + target), qPrintable(target));
            folder.replace(target, randomBytes(4000));
        }
        const QString before = QDir::currentPath();
        const QLocale locale;
        QDir::setCurrent(folder.dir.path());
        QStringList contentsBefore;
        if (damage == ReadOnly) {
            QFile::setPermissions(folder.dir.path(), QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::ExeGroup);
            contentsBefore = QDir(folder.dir.path()).entryList(QDir::AllEntries | QDir::Hidden);
        }
        if (damage == EnglishLocale)
            QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        const auto restore = qScopeGuard([&] {
            QDir::setCurrent(before);
            QLocale::setDefault(locale);
            QFile::setPermissions(folder.dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        });

        TestRuntime run(folder.dir.path());
        const auto closeScreens = closeEveryScreenBeforeTheRunEnds(run);
        const bool everyScreen = damage == MissingFolder || damage == ReadOnly || damage == EnglishLocale;
        const QStringList screens = !chain.isEmpty() ? chain.split(QLatin1Char(' '))
                                                     : screensNaming(run.runtime.content(), everyScreen ? QString() : target);
        QVERIFY2(!screens.isEmpty(), qPrintable("no screen names " + target));
        const QHash<QString, QStringList> messagesOf = visit(run, screens);

        const QString damagedName = target.section(QLatin1Char('/'), -1);
        bool named = false;
        for (auto it = messagesOf.cbegin(); it != messagesOf.cend(); ++it) {
            QStringList texts = it.value();
            QVERIFY2(!texts.contains(QStringLiteral("(did not open)")), qPrintable(it.key() + " did not open"));
            QVERIFY2(texts.removeDuplicates() == 0,
                     qPrintable(it.key() + " told the same thing more than once:\n" + texts.join('\n')));
            for (const QString &text : texts) {
                QVERIFY2(!text.trimmed().isEmpty(), qPrintable(it.key() + " showed an empty message"));
                named = named || text.contains(damagedName);
            }
            if (damage == None || damage == ReadOnly || damage == EnglishLocale)
                QVERIFY2(texts.isEmpty(), qPrintable(it.key() + ":\n" + texts.join('\n')));
        }
        if (damage == CutInHeader || damage == RandomBytes || damage == MissingFolder)
            QVERIFY2(named, qPrintable("no message names " + damagedName));
        if (damage == ReadOnly)
            QCOMPARE(QDir(folder.dir.path()).entryList(QDir::AllEntries | QDir::Hidden), contentsBefore);
    }

    // A chain that a damaged machine or file concerns, walked as the child would: the music
    // of the menu, the glossary over a page, the eclipses with their film.
    void damagedChain_data()
    {
        QTest::addColumn<QString>("chain");
        QTest::addColumn<QString>("target"); // the file replaced with random bytes, if any
        QTest::newRow("no audio device") << "music" << "";
        QTest::newRow("tune that is not MIDI") << "music" << "Geluid/cooleys.mid";
        QTest::newRow("word list of random bytes") << "glossary" << "Data/woordenlijst.txt";
        QTest::newRow("film that is not a film") << "film" << "Beeld2/maan.mpeg";
    }
    void damagedChain()
    {
        QFETCH(QString, chain);
        QFETCH(QString, target);
        DamagedFolder folder;
        if (!target.isEmpty()) {
            QVERIFY2(QFile::exists(QStringLiteral(KORVALINDE_DIST_DIR "/") + target), qPrintable(target));
            folder.replace(target, randomBytes(4000));
        }
        const QString before = QDir::currentPath();
        QDir::setCurrent(folder.dir.path());
        const auto restore = qScopeGuard([&] { QDir::setCurrent(before); });

        TestRuntime run(folder.dir.path());
        const auto closeScreens = closeEveryScreenBeforeTheRunEnds(run);
        if (chain == QLatin1String("music"))
            walkMusic(run, target.isEmpty());
        else if (chain == QLatin1String("glossary"))
            walkGlossary(run);
        else
            walkFilm(run);
        if (QTest::currentTestFailed())
            return;

        // A word without a meaning gives the glossary's own "Sorry" answer to the child's
        // choice; every other message is about the damage.
        QStringList texts;
        for (const auto &message : run.messages().all())
            if (message.title != QLatin1String("Sorry vriendje !"))
                texts << message.text;
        QVERIFY2(texts.size() <= 1, qPrintable(texts.join('\n')));
        for (const QString &text : std::as_const(texts)) {
            QVERIFY2(isClearDutch(text), qPrintable(text));
            QVERIFY2(text.contains(target.section(QLatin1Char('/'), -1)), qPrintable("the message names the file:\n" + text));
        }
        if (chain == QLatin1String("film"))
            QCOMPARE(texts.size(), 1);
    }

    // The whole design area fits a small and a very large display, and fills one side of it.
    // Whatever the desktop's language, Qt's own texts are the program's Dutch: the
    // right-click menu of a text box (the child's name in the menu) is not in English.
    void textBoxMenuInDutch()
    {
        QVERIFY2(QtTranslations::install(), "Qt's Dutch translations are installed (qt6-translations-l10n)");
        QLineEdit box;
        const std::unique_ptr<QMenu> menu(box.createStandardContextMenu());
        QStringList texts;
        for (const QAction *action : menu->actions())
            if (!action->isSeparator())
                texts << action->text().remove(QLatin1Char('&')).section(QLatin1Char('\t'), 0, 0);
        QVERIFY2(texts.contains(QStringLiteral("Plakken")) && texts.contains(QStringLiteral("Alles selecteren")), qPrintable(texts.join(QStringLiteral(", "))));
    }

    void displaySizes_data()
    {
        QTest::addColumn<QSize>("display");
        QTest::newRow("800 x 600") << QSize(800, 600);
        QTest::newRow("3840 x 2160") << QSize(3840, 2160);
    }
    void displaySizes()
    {
        QFETCH(QSize, display);
        const QSize design = Units::designArea().size();
        const auto noEnvironment = [](const char *) { return QByteArray(); };
        const std::optional<double> scale = DisplayScale::decide(noEnvironment, display, design);
        QVERIFY(scale.has_value());
        const QSizeF drawn = QSizeF(design) * *scale;
        QVERIFY2(drawn.width() <= display.width() && drawn.height() <= display.height(),
                 qPrintable(QStringLiteral("%1 x %2").arg(drawn.width()).arg(drawn.height())));
        QVERIFY2(drawn.width() > display.width() - 8 || drawn.height() > display.height() - 8, "the design area fills the display");
    }
};

int main(int argc, char *argv[])
{
    // The same machine with or without a display: the offscreen platform, and no OpenGL.
    // Given an X display, the offscreen platform would make OpenGL contexts on it, and the
    // globes of every visit would be drawn in software at every tick; the globes without
    // OpenGL are one of the degraded machines, and their drawing has its own tests.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_QPA_OFFSCREEN_NO_GLX", "1");
    // The film plays through Qt Multimedia's ffmpeg backend, as in the program.
    qputenv("QT_MEDIA_BACKEND", "ffmpeg");
    QApplication application(argc, argv);
    application.setAttribute(Qt::AA_Use96Dpi, true);
    TestDegraded test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "tst_degraded.moc"
