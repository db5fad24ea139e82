#include "shell/displayscale.h"
#include "shell/units.h"
#include "support/testmain.h"
#include "support/testruntime.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QHash>
#include <QRandomGenerator>
#include <QScopeGuard>
#include <QTemporaryDir>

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
        QTest::newRow("truncated orbit frame") << int(Truncated) << "Beeld2/roterenA01.gif" << "frmJupiter3b frmMars3b";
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

    // The whole design area fits a small and a very large display, and fills one side of it.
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

KORVALINDE_OFFSCREEN_TEST_MAIN(TestDegraded)
#include "tst_degraded.moc"
