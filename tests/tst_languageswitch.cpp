#include "controls/framebox.h"
#include "controls/picturebox.h"
#include "controls/textlabel.h"
#include "app/qttranslations.h"
#include "framework/stage.h"
#include "quiz/quizround.h"
#include "quiz/quizscreen.h"
#include "speech/pagereader.h"
#include "support/testmain.h"
#include "support/testruntime.h"

#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QLineEdit>
#include <QRadioButton>

Q_DECLARE_METATYPE(Language)

// The menu's language buttons switch the whole program, every open screen with it, and keep
// what the child chose; back in Dutch every text is the definitions' own again.
class TestLanguageSwitch : public QObject
{
    Q_OBJECT

    // What a child and a screen reader get of every loaded screen: texts, tool tips, names,
    // descriptions, captions.
    static QStringList everythingSaid(const TestRuntime &run)
    {
        QStringList said;
        for (Screen *screen : run.runtime.navigator().loadedScreens()) {
            said << screen->screenName() + " caption " + screen->windowTitle() << screen->screenName() + " name " + screen->accessibleName();
            for (QWidget *widget : screen->findChildren<QWidget *>()) {
                QString text;
                if (auto *label = qobject_cast<TextLabel *>(widget))
                    text = label->text();
                else if (auto *button = qobject_cast<QAbstractButton *>(widget))
                    text = button->text();
                else if (auto *frame = qobject_cast<FrameBox *>(widget))
                    text = frame->caption();
                else if (auto *box = qobject_cast<QLineEdit *>(widget))
                    text = box->text();
                said << QStringList{screen->screenName(), widget->objectName(), text, widget->toolTip(), widget->accessibleName(),
                                    widget->accessibleDescription()}
                            .join(QLatin1Char('|'));
            }
        }
        return said;
    }

    // The same of one screen, its labels' places included, by control.
    static QStringList said(Screen *screen)
    {
        QStringList lines;
        lines << "caption " + screen->windowTitle() << "name " + screen->accessibleName();
        for (QWidget *widget : screen->findChildren<QWidget *>()) {
            if (widget->objectName().isEmpty())
                continue;
            QString text;
            if (auto *label = qobject_cast<TextLabel *>(widget))
                text = label->text() + QStringLiteral(" at %1,%2 %3x%4").arg(label->x()).arg(label->y()).arg(label->width()).arg(label->height());
            else if (auto *button = qobject_cast<QAbstractButton *>(widget))
                text = button->text();
            else if (auto *frame = qobject_cast<FrameBox *>(widget))
                text = frame->caption();
            lines << QStringList{widget->objectName(), text, widget->toolTip(), widget->accessibleName(), widget->accessibleDescription()}
                         .join(QLatin1Char('|'));
        }
        return lines;
    }

    static QString labelText(Screen *screen, const QString &name) { return screen->controlAs<TextLabel>(name)->text(); }

private slots:
    void aSwitchReachesEveryOpenScreen()
    {
        TestRuntime run(QStringLiteral(KORVALINDE_DIST_DIR), QStringLiteral(KORVALINDE_TEST_TRANSLATIONS));
        Screen *page = run.navigator().openFresh(QStringLiteral("frmVerduistering1"));
        Screen *menu = run.navigator().showShared(QStringLiteral("frmMenu"));
        // What the child chose before: a name, the level, and the caption has scrolled on.
        menu->controlAs<QLineEdit>("txtNaam")->setText(QStringLiteral("Lotte"));
        menu->clickControl(QStringLiteral("opt1"));
        run.clock().advance(3 * 500);
        const QStringList dutch = everythingSaid(run);

        menu->controlAs<QAbstractButton>("cmdTaalFR")->click();
        QCOMPARE(run.runtime.language(), Language::French);
        QCOMPARE(run.runtime.reader().language(), QStringLiteral("fr"));
        QCOMPARE(labelText(menu, "lbl02"), QStringLiteral("Le Soleil et les planètes."));
        QCOMPARE(labelText(menu, "Label4"), QStringLiteral("Je m'appelle :"));
        QCOMPARE(menu->controlAs<QRadioButton>("opt1")->text(), QStringLiteral("Enseignement primaire"));
        // A label sized to its text takes the size the new text gives it in its box, as when
        // the page is built in that language: not wrapped within the old text's width.
        auto *tonight = menu->controlAs<TextLabel>("lbl05");
        QCOMPARE(tonight->text(), QStringLiteral("Que vois-tu dans le ciel ?"));
        QVERIFY2(tonight->height() < 2 * tonight->fontMetrics().lineSpacing(), "one line");
        QVERIFY2(tonight->width() >= tonight->requiredWidth(), qPrintable(QString::number(tonight->width())));
        QCOMPARE(menu->windowTitle(), QStringLiteral("     KORVALINDE  -  MENU PRINCIPAL"));
        QCOMPARE(run.navigator().stage().windowTitle(), menu->windowTitle());
        QCOMPARE(run.navigator().stage().accessibleName(), menu->pageName());
        // The page beneath, with its chrome row; a text without a translation stays Dutch.
        QCOMPARE(page->windowTitle(), QStringLiteral("    KORVALINDE  -  ÉCLIPSES"));
        QVERIFY2(page->accessibleName().contains(QStringLiteral("ÉCLIPSES")), qPrintable(page->accessibleName()));
        QVERIFY(labelText(page, "lbl01").startsWith(QStringLiteral("On parle d'éclipse totale")));
        QCOMPARE(labelText(page, "lblOnderschrift1"), QStringLiteral("(niet op schaal)"));
        QCOMPARE(page->control("imgMuziek")->toolTip(), QStringLiteral("MUSIQUE : marche / arrêt"));
        QCOMPARE(page->control("imgMuziek")->accessibleName(), QStringLiteral("MUSIQUE : marche / arrêt"));
        // The run's state is kept; the town is the same town, by its French name.
        QCOMPARE(menu->controlAs<QLineEdit>("txtNaam")->text(), QStringLiteral("Lotte"));
        QCOMPARE(menu->controlAs<QLineEdit>("txtOnderwijs")->text(), QStringLiteral("1"));
        QVERIFY(menu->controlAs<QRadioButton>("opt1")->isChecked());
        QCOMPARE(menu->controlAs<QLineEdit>("txtPlaats")->text(), QStringLiteral("Bruxelles"));
        // A screen opened now is French from the start.
        Screen *fresh = run.navigator().openFresh(QStringLiteral("frmVerduistering1"));
        QCOMPARE(fresh->windowTitle(), QStringLiteral("    KORVALINDE  -  ÉCLIPSES"));
        run.navigator().close(fresh);
        TestRuntime::settle();

        run.navigator().show(menu);
        menu->controlAs<QAbstractButton>("cmdTaalNL")->click();
        QCOMPARE(run.runtime.language(), Language::Dutch);
        const QStringList back = everythingSaid(run);
        QStringList differences;
        for (qsizetype i = 0; i < qMax(dutch.size(), back.size()); ++i)
            if (dutch.value(i) != back.value(i))
                differences << dutch.value(i) + "\n  became " + back.value(i);
        QVERIFY2(differences.isEmpty(), qPrintable(differences.join(QLatin1Char('\n'))));
        QVERIFY2(run.messages().all().isEmpty(), qPrintable(run.messageLog()));
    }

    // A quiz goes on where it was, in the new language: the same question, answered as it was,
    // with the same score; tonight's sky tells the same hour in the new language.
    void screensWithTextsOfTheirOwnFollow()
    {
        TestRuntime run(QStringLiteral(KORVALINDE_DIST_DIR), QStringLiteral(KORVALINDE_TEST_TRANSLATIONS));
        auto *quiz = qobject_cast<QuizScreen *>(run.navigator().openFresh(QStringLiteral("frmQuizMars")));
        QVERIFY(quiz);
        const QString id = quiz->round().question().id;
        const QString dutchQuestion = labelText(quiz, "lblVraag");
        quiz->controlAs<QAbstractButton>("cmdAntwoord1")->click();
        const int score = quiz->round().score();
        const QString answerStyle = quiz->control("cmdAntwoord1")->styleSheet();

        run.runtime.setLanguage(Language::French);
        QCOMPARE(quiz->round().question().id, id);
        QCOMPARE(quiz->round().score(), score);
        QCOMPARE(labelText(quiz, "lblVoortgang"), QStringLiteral("Question 1 sur 10"));
        QCOMPARE(labelText(quiz, "lblVraag"), "[fr] " + dutchQuestion);
        QVERIFY2(quiz->round().answered() && !quiz->control("lblUitleg")->isHidden(), "the answer stays given");
        QCOMPARE(quiz->control("cmdAntwoord1")->styleSheet(), answerStyle);
        run.navigator().close(quiz);
        TestRuntime::settle();

        Screen *sky = run.navigator().openFresh(QStringLiteral("frmKijken1b"));
        QVERIFY2(labelText(sky, "lblUur").startsWith(QStringLiteral("Le dessin montre le ciel à ")), qPrintable(labelText(sky, "lblUur")));
        const QString hour = labelText(sky, "lblUur").mid(QStringLiteral("Le dessin montre le ciel à ").size());
        run.runtime.setLanguage(Language::Dutch);
        QCOMPARE(labelText(sky, "lblUur"), QStringLiteral("De tekening toont de hemel om ") + hour);
        QVERIFY2(run.messages().all().isEmpty(), qPrintable(run.messageLog()));
    }

    // A picture with words has a version of its own in the language, which an open page
    // shows after the switch; the pictures without one stay as they are.
    void picturesOfTheLanguage()
    {
        QTemporaryDir folder;
        QDir program(folder.path());
        const auto picture = [&](const QString &path, QColor colour) {
            program.mkpath(QFileInfo(program.filePath(path)).path());
            QImage image(40, 30, QImage::Format_RGB32);
            image.fill(colour);
            QVERIFY(image.save(program.filePath(path), "JPG"));
        };
        picture("Beeld5/eclips1.jpg", Qt::blue);
        picture("fr/Beeld5/eclips1.jpg", Qt::red);
        picture("Beeld5/eclips2.jpg", Qt::green);
        TestRuntime run(folder.path(), QStringLiteral(KORVALINDE_TEST_TRANSLATIONS));
        Screen *page = run.navigator().openFresh(QStringLiteral("frmVerduistering1"));
        const auto colourOf = [page](const QString &control) {
            const QImage shown = page->controlAs<PictureBox>(control)->picture();
            return shown.pixelColor(shown.width() / 2, shown.height() / 2);
        };
        const auto near = [](QColor a, QColor b) {
            return qAbs(a.red() - b.red()) < 40 && qAbs(a.green() - b.green()) < 40 && qAbs(a.blue() - b.blue()) < 40;
        };
        QVERIFY(near(colourOf("imgPlaneet"), Qt::blue));
        run.runtime.setLanguage(Language::French);
        QVERIFY2(near(colourOf("imgPlaneet"), Qt::red), qPrintable(colourOf("imgPlaneet").name()));
        QVERIFY(near(colourOf("imgPlaneet2"), Qt::green));
        run.runtime.setLanguage(Language::English);
        QVERIFY2(near(colourOf("imgPlaneet"), Qt::blue), qPrintable(colourOf("imgPlaneet").name()));
    }

    // Qt's own texts (the message boxes' buttons) follow the language, back to Dutch too.
    void qtsOwnTextsFollow_data()
    {
        QTest::addColumn<Language>("language");
        QTest::addColumn<QString>("cancel");
        QTest::newRow("French") << Language::French << "Annuler";
        QTest::newRow("English") << Language::English << "Cancel";
        QTest::newRow("Dutch") << Language::Dutch << "Annuleren";
    }
    void qtsOwnTextsFollow()
    {
        QFETCH(Language, language);
        QFETCH(QString, cancel);
        if (!QtTranslations::install())
            QSKIP("Qt's translations are not installed (qt6-translations-l10n)");
        TestRuntime run(QStringLiteral(KORVALINDE_DIST_DIR), QStringLiteral(KORVALINDE_TEST_TRANSLATIONS));
        run.runtime.setLanguage(language == Language::Dutch ? Language::French : language);
        run.runtime.setLanguage(language);
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), cancel);
    }

    // Every screen, open when the language changes, reads as it does when it is opened in
    // that language, with the translations the program has.
    void everyScreenFollowsAsIfOpenedInTheLanguage_data()
    {
        QTest::addColumn<Language>("language");
        bool any = false;
        for (Language language : allLanguages())
            if (QFile::exists(QStringLiteral(":/i18n/%1/screens.qm").arg(languageCode(language)))) {
                QTest::newRow(qPrintable(languageCode(language))) << language;
                any = true;
            }
        if (!any)
            QTest::newRow("no translation") << Language::Dutch;
    }
    void everyScreenFollowsAsIfOpenedInTheLanguage()
    {
        QFETCH(Language, language);
        if (language == Language::Dutch)
            QSKIP("no translation of the screens is compiled in (po/<language>/screens.po)");
        TestRuntime run(QStringLiteral(KORVALINDE_DIST_DIR));
        run.navigator().showShared(QStringLiteral("frmMenu"))->hide();
        QStringList differences;
        for (const QString &name : run.runtime.content().screenNames()) {
            // The quiz draws its questions by chance: two of its pages ask different questions.
            if (run.runtime.content().screen(name).kind == QLatin1String("quiz") || name == QLatin1String("frmMenu"))
                continue;
            run.runtime.setLanguage(Language::Dutch);
            Screen *switched = run.navigator().openFresh(name);
            QVERIFY2(switched, qPrintable(name));
            run.runtime.setLanguage(language);
            const QStringList after = said(switched);
            Screen *opened = run.navigator().openFresh(name);
            QVERIFY2(opened, qPrintable(name));
            const QStringList fresh = said(opened);
            for (qsizetype i = 0; i < qMax(after.size(), fresh.size()); ++i)
                if (after.value(i) != fresh.value(i))
                    differences << name + ": " + after.value(i) + "\n    opened: " + fresh.value(i);
            run.navigator().close(switched);
            run.navigator().close(opened);
            TestRuntime::settle();
        }
        QVERIFY2(differences.isEmpty(), qPrintable(differences.join(QLatin1Char('\n'))));
    }

    // Each button says its language's code, is named in its own language, is reached with the
    // keyboard, and the one of the language shown is pressed, also when it is pressed again.
    void languageButtons_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("name");
        QTest::addColumn<Language>("language");
        QTest::newRow("Dutch") << "cmdTaalNL" << "NL" << "Nederlands" << Language::Dutch;
        QTest::newRow("French") << "cmdTaalFR" << "FR" << "Français" << Language::French;
        QTest::newRow("English") << "cmdTaalEN" << "EN" << "English" << Language::English;
    }
    void languageButtons()
    {
        QFETCH(QString, button);
        QFETCH(QString, caption);
        QFETCH(QString, name);
        QFETCH(Language, language);
        TestRuntime run(QStringLiteral(KORVALINDE_DIST_DIR), QStringLiteral(KORVALINDE_TEST_TRANSLATIONS));
        Screen *menu = run.navigator().showShared(QStringLiteral("frmMenu"));
        for (int pressed = 0; pressed < 2; ++pressed) {
            menu->controlAs<QAbstractButton>(button)->click();
            QCOMPARE(run.runtime.language(), language);
            for (const QString &each : {"cmdTaalNL", "cmdTaalFR", "cmdTaalEN"}) {
                auto *widget = menu->controlAs<QAbstractButton>(each);
                QVERIFY2(widget->focusPolicy() & Qt::TabFocus, qPrintable(each));
                QCOMPARE(widget->isChecked(), each == button);
            }
        }
        auto *widget = menu->controlAs<QAbstractButton>(button);
        QCOMPARE(widget->text(), caption);
        QCOMPARE(widget->accessibleName(), name);
    }
};

KORVALINDE_OFFSCREEN_TEST_MAIN(TestLanguageSwitch)
#include "tst_languageswitch.moc"
