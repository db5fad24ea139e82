// The program's own texts in French and English: the message boxes the code writes follow
// the installed translation of the program, the GIF loader's stay English.
#include "base/pictureloader.h"
#include "controls/picturebox.h"
#include "controls/simplecombo.h"
#include "explorer/orbitcounter.h"
#include "framework/filmplayer.h"
#include "media/animgifloader.h"
#include "media/picturearray.h"
#include "support/testmain.h"
#include "support/testruntime.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QLineEdit>
#include <QStyleHints>
#include <QTemporaryDir>
#include <QTranslator>

namespace {

const char *const NotCompiled = "the build compiles po/<language>/program.po with lconvert (qt6-l10n-tools)";

// The translation of the program's own texts for a language, as the build compiles it
// from po/<language>/program.po; for Dutch, the program's own language, there is none.
class ProgramTranslation
{
public:
    explicit ProgramTranslation(const QString &language)
    {
        if (language == QLatin1String("nl"))
            return;
        const QString file = QStringLiteral(KORVALINDE_QM_DIR "/%1/program.qm").arg(language);
        m_installed = m_translator.load(file) && QCoreApplication::installTranslator(&m_translator);
        if (!m_installed)
            qWarning("cannot install %s", qPrintable(file));
    }
    ~ProgramTranslation() { QCoreApplication::removeTranslator(&m_translator); }
    bool ready(const QString &language) const { return m_installed || language == QLatin1String("nl"); }

private:
    QTranslator m_translator;
    bool m_installed = false;
};

// Plays nothing and fails when told to, as a film that cannot be played does.
class FailingFilmPlayer : public FilmPlayer
{
public:
    void setFileName(const QString &path) override { m_fileName = path; }
    void start() override {}
    void halt() override {}
    int playState() const override { return Stopped; }
    QWidget *view() const override { return nullptr; }
    void fail() { emit failed(m_fileName); }

private:
    QString m_fileName;
};

} // namespace

class TestProgramTexts : public QObject
{
    Q_OBJECT

    QTemporaryDir m_current;
    QString m_startDirectory;

    // The one message a real failure of the program gives.
    static RecordedMessages::Message messageOf(const QString &failure)
    {
        TestRuntime run(QStringLiteral(KORVALINDE_DIST_DIR));
        if (failure == QLatin1String("broken picture")) {
            PictureLoader::load(QDir::current().filePath(QStringLiteral("Beeld3/geen.jpg")), run.messages());
        } else if (failure == QLatin1String("word not found")) {
            Screen *page = run.navigator().openFresh(QStringLiteral("frmMars3c"));
            page->clickControl(page->control(QStringLiteral("imgInfo1")) ? QStringLiteral("imgInfo1")
                                                                         : QStringLiteral("imgWoordenlijst"));
            run.clock().advance(QGuiApplication::styleHints()->mouseDoubleClickInterval());
            Screen *glossary = run.navigator().loadedSharedInstance(QStringLiteral("frmWoordenlijst"));
            QLineEdit *typing = glossary->controlAs<SimpleCombo>(QStringLiteral("cboZoek"))->typingLine();
            run.messages().clear();
            QTest::keyClicks(typing, QStringLiteral("komeet"));
            QTest::keyClick(typing, Qt::Key_Return);
        } else if (failure == QLatin1String("film")) {
            FailingFilmPlayer *player = nullptr;
            run.runtime.context().makeFilmPlayer = [&player](QWidget *) {
                auto made = std::make_unique<FailingFilmPlayer>();
                player = made.get();
                return made;
            };
            run.navigator().showShared(QStringLiteral("frmMenu"))->hide();
            Screen *screen = run.navigator().showShared(QStringLiteral("frmVerduistering7"));
            run.messages().clear();
            screen->clickControl(QStringLiteral("cmdTonen2"));
            if (player)
                player->fail();
        }
        if (run.messages().all().size() != 1)
            return {Messages::Icon::Information, QStringLiteral("(%1 messages)").arg(run.messages().all().size()), run.messageLog()};
        return run.messages().all().first();
    }

private slots:
    void initTestCase()
    {
        // The glossary reads its word list under the current directory: a list without the
        // word the child types.
        m_startDirectory = QDir::currentPath();
        QDir(m_current.path()).mkpath(QStringLiteral("Data"));
        QFile list(m_current.filePath(QStringLiteral("Data/woordenlijst.txt")));
        QVERIFY(list.open(QIODevice::WriteOnly));
        list.write("maan|draait rond de aarde\r\nzon|een ster\r\n");
        list.close();
        QVERIFY(QDir::setCurrent(m_current.path()));
    }
    void cleanupTestCase() { QDir::setCurrent(m_startDirectory); }

    void messagesFollowTheTranslation_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("failure");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("firstLine");
        QTest::addColumn<QString>("lastLine");
        const QString nb = QStringLiteral("\u00a0");
        QTest::newRow("fr broken picture") << "fr" << "broken picture" << "Korvalinde"
                                           << "Cette image ne peut pas être affichée" + nb + ":"
                                           << "Le fichier manque ou est abîmé. Le programme continue normalement.";
        QTest::newRow("en broken picture") << "en" << "broken picture" << "Korvalinde" << "This picture cannot be shown:"
                                           << "The file is missing or damaged. The program carries on as usual.";
        QTest::newRow("fr word not found") << "fr" << "word not found" << "Pas trouvé"
                                           << "Le mot «" + nb + "komeet" + nb + "» n'est pas dans le lexique."
                                           << "Vérifie si tu l'as bien tapé, ou choisis un mot dans la liste.";
        QTest::newRow("en word not found") << "en" << "word not found" << "Not found"
                                           << "The word \u2018komeet\u2019 is not in the word list."
                                           << "Check that you have typed it correctly, or choose a word from the list.";
        QTest::newRow("fr film") << "fr" << "film" << "Korvalinde" << "Le film sur l'éclipse de Lune ne peut pas être lu" + nb + ":"
                                 << "Le fichier manque ou est abîmé. Le programme continue normalement.";
        QTest::newRow("en film") << "en" << "film" << "Korvalinde" << "The film about the eclipse of the Moon cannot be played:"
                                 << "The file is missing or damaged. The program carries on as usual.";
    }
    void messagesFollowTheTranslation()
    {
        QFETCH(QString, language);
        QFETCH(QString, failure);
        QFETCH(QString, title);
        QFETCH(QString, firstLine);
        QFETCH(QString, lastLine);
        const ProgramTranslation translation(language);
        QVERIFY2(translation.ready(language), NotCompiled);
        const RecordedMessages::Message message = messageOf(failure);
        QCOMPARE(message.title, title);
        const QStringList lines = message.text.split(QStringLiteral("\r\n"));
        QCOMPARE(lines.first(), firstLine);
        QCOMPARE(lines.last(), lastLine);
    }

    // The loader's three messages are its own, in English whatever the language.
    void gifMessagesStayEnglish_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QByteArray>("bytes"); // empty: no file
        QTest::addColumn<QString>("text");
        for (const char *language : {"fr", "en"}) {
            QTest::addRow("%s missing file", language) << language << QByteArray() << "File %1 not found";
            QTest::addRow("%s not a gif", language) << language << QByteArray("hello, no picture") << "This file is not a *.gif file";
        }
    }
    void gifMessagesStayEnglish()
    {
        QFETCH(QString, language);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, text);
        const ProgramTranslation translation(language);
        QVERIFY2(translation.ready(language), NotCompiled);
        const QString path = m_current.filePath(QStringLiteral("intro.gif"));
        QFile::remove(path);
        if (!bytes.isEmpty()) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(bytes);
        }
        QWidget screen;
        auto *first = new PictureBox(&screen);
        PictureArray pictures(first);
        RecordedMessages messages;
        QVERIFY(!AnimGifLoader(messages).load(path, pictures));
        QCOMPARE(messages.all().size(), 1);
        QCOMPARE(messages.all().first().text, text.contains(QLatin1String("%1")) ? text.arg(path) : text);
    }

    // The day counters write a number the way their language does: Dutch and French with a
    // decimal comma, English with a point; and their units in the language.
    void dayCountersFollowTheLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("number");
        QTest::addColumn<QString>("dayUnit");
        QTest::addColumn<QString>("yearUnit");
        QTest::newRow("nl") << "nl" << "45,55" << "dagen" << "jaren";
        QTest::newRow("fr") << "fr" << "45,55" << "jours" << "ans";
        QTest::newRow("en") << "en" << "45.55" << "days" << "years";
    }
    void dayCountersFollowTheLanguage()
    {
        QFETCH(QString, language);
        QFETCH(QString, number);
        QFETCH(QString, dayUnit);
        QFETCH(QString, yearUnit);
        const ProgramTranslation translation(language);
        QVERIFY2(translation.ready(language), NotCompiled);
        QCOMPARE(OrbitCounter::plainText(45.55), number);
        // Three turns of 400 days: three years and 105 days.
        OrbitCounting counting;
        counting.dayStep = 400;
        OrbitCounter counter(counting);
        for (int tick = 0; tick < 9 * 4; ++tick)
            counter.tick();
        QCOMPARE(counter.captions().years, QStringLiteral("3"));
        QCOMPARE(counter.captions().dayUnit, dayUnit);
        QCOMPARE(counter.captions().yearUnit, yearUnit);
    }
};

KORVALINDE_OFFSCREEN_TEST_MAIN(TestProgramTexts)

#include "tst_programtexts.moc"
