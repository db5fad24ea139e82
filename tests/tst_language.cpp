/*
 * Checks how the program picks its language and how its texts follow that choice. The first tests
 * pass environment values straight to the function that chooses, so the result doesn't depend on
 * the locale of the machine that runs them. The later ones load catalogues from the folder
 * KORVALINDE_TEST_TRANSLATIONS and look up texts in two ways: through the definitions a
 * ContentStore hands out, and through QCoreApplication::translate once a Translations object has
 * installed its catalogues. The expected texts and language lists depend on what that folder
 * holds, so a change there must be matched here.
 */
#include "base/contentstore.h"
#include "base/language.h"
#include "base/translations.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QDir>
#include <QTemporaryDir>
#include <QTest>

// Lets a Language travel in a QVariant, which is how addColumn and QFETCH carry the expected value
// of a row.
Q_DECLARE_METATYPE(Language)

class TestLanguage : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs the function of the same name without _data once for each row. The values of a
    // row fill the columns in the order they are added here, so the four strings are LANGUAGE,
    // LC_ALL, LC_MESSAGES and LANG.
    void fromTheEnvironment_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("lcAll");
        QTest::addColumn<QString>("lcMessages");
        QTest::addColumn<QString>("lang");
        QTest::addColumn<Language>("expected");
        QTest::newRow("LANG French") << "" << "" << "" << "fr_BE.UTF-8" << Language::French;
        QTest::newRow("LANG English") << "" << "" << "" << "en_GB.UTF-8" << Language::English;
        QTest::newRow("LANG Dutch") << "" << "" << "" << "nl_BE.UTF-8" << Language::Dutch;
        QTest::newRow("LANG French of France, no territory code set") << "" << "" << "" << "fr" << Language::French;
        // The part from the @ on must be ignored just as a territory or an encoding is: fr_BE@euro
        // counts as fr.
        QTest::newRow("LANG with a modifier") << "" << "" << "" << "fr_BE@euro" << Language::French;
        QTest::newRow("LC_MESSAGES before LANG") << "" << "" << "en_US.UTF-8" << "fr_BE.UTF-8" << Language::English;
        QTest::newRow("LC_ALL before LC_MESSAGES") << "" << "fr_FR.UTF-8" << "en_US.UTF-8" << "nl_BE.UTF-8" << Language::French;
        QTest::newRow("LANGUAGE before the locale") << "en" << "" << "" << "fr_BE.UTF-8" << Language::English;
        // The list is tried from left to right: de is passed over, fr_BE counts as French, and en
        // is not reached. LANG has no say once an entry fits.
        QTest::newRow("LANGUAGE: first entry the program speaks") << "de:fr_BE:en" << "" << "" << "de_DE.UTF-8" << Language::French;
        QTest::newRow("LANGUAGE: none it speaks, the locale") << "de:it" << "" << "" << "en_GB.UTF-8" << Language::English;
        QTest::newRow("LANGUAGE empty entries") << "::en_GB" << "" << "" << "fr_BE.UTF-8" << Language::English;
        // LANGUAGE counts only when the locale itself is a real one. With LANG set to C, the fr in
        // LANGUAGE is ignored; the next three rows hold the same for C.UTF-8, for POSIX and for no
        // locale at all.
        QTest::newRow("C gives Dutch whatever LANGUAGE says") << "fr" << "" << "" << "C" << Language::Dutch;
        QTest::newRow("C.UTF-8 gives Dutch") << "en" << "" << "" << "C.UTF-8" << Language::Dutch;
        // LC_ALL outranks LANG, so the locale here is POSIX although LANG is French, and that in
        // turn switches LANGUAGE off.
        QTest::newRow("POSIX in LC_ALL gives Dutch") << "fr" << "POSIX" << "" << "fr_BE.UTF-8" << Language::Dutch;
        QTest::newRow("nothing set gives Dutch") << "fr" << "" << "" << "" << Language::Dutch;
        QTest::newRow("unknown language gives Dutch") << "" << "" << "" << "de_DE.UTF-8" << Language::Dutch;
        QTest::newRow("frisian is not French") << "" << "" << "" << "fy_NL.UTF-8" << Language::Dutch;
        // The word begins with fr, so comparing only the first two letters would wrongly give
        // French.
        QTest::newRow("an unknown word is no language") << "" << "" << "" << "french" << Language::Dutch;
    }
    void fromTheEnvironment()
    {
        QFETCH(QString, language);
        QFETCH(QString, lcAll);
        QFETCH(QString, lcMessages);
        QFETCH(QString, lang);
        QFETCH(Language, expected);
        // The values go in by order of precedence, LANGUAGE first and LANG last; swapping two of
        // them would still compile.
        QCOMPARE(languageOfEnvironment({language, lcAll, lcMessages, lang}), expected);
    }

    void codes()
    {
        // The codes and their order are fixed here, Dutch first. Each code must also lead back to
        // its own language when read as a locale name.
        QStringList codes;
        for (Language language : allLanguages())
            codes << languageCode(language);
        QCOMPARE(codes, QStringList({"nl", "fr", "en"}));
        // The expected value is wrapped in an optional because languageOfLocale can also answer
        // that it knows no such language, and QCOMPARE wants both sides to have one type.
        for (Language language : allLanguages())
            QCOMPARE(languageOfLocale(languageCode(language)), std::optional<Language>(language));
    }

    // A language comes with its compiled translations alone: German where the build compiled
    // some, and where it did not, the next preference or Dutch, as for any language not spoken.
    void addedLanguageFromTheEnvironment_data()
    {
        QTest::addColumn<bool>("germanCompiled");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("lang");
        QTest::addColumn<QString>("expected");
        QTest::newRow("LANG German") << true << "" << "de_BE.UTF-8" << "de";
        QTest::newRow("LANG German of Germany") << true << "" << "de_DE.UTF-8" << "de";
        QTest::newRow("LANGUAGE German first") << true << "de:fr" << "en_GB.UTF-8" << "de";
        QTest::newRow("C still gives Dutch") << true << "de" << "C.UTF-8" << "nl";
        QTest::newRow("none compiled: LANG German gives Dutch") << false << "" << "de_BE.UTF-8" << "nl";
        QTest::newRow("none compiled: LANGUAGE goes on to French") << false << "de:fr" << "de_BE.UTF-8" << "fr";
    }
    void addedLanguageFromTheEnvironment()
    {
        QFETCH(bool, germanCompiled);
        QFETCH(QString, language);
        QFETCH(QString, lang);
        QFETCH(QString, expected);
        // Without German: the French catalogues alone.
        QTemporaryDir frenchOnly;
        // The folder is left empty: its name alone is enough for the row that expects French, and
        // the lack of a de folder beside it is what makes German unavailable.
        QVERIFY(QDir(frenchOnly.path()).mkdir(QStringLiteral("fr")));
        const QString root = germanCompiled ? QStringLiteral(KORVALINDE_TEST_TRANSLATIONS) : frenchOnly.path();
        QCOMPARE(languageCode(languageOfEnvironment({language, {}, {}, lang}, root)), expected);
    }

    // With a folder given, the list follows what is in it: German joins, and English, which the
    // fixture doesn't have, drops out. Dutch needs no catalogue and stays first.
    void languagesOfTheCompiledFolders()
    {
        QStringList codes;
        for (Language language : allLanguages(QStringLiteral(KORVALINDE_TEST_TRANSLATIONS)))
            codes << languageCode(language);
        QCOMPARE(codes, QStringList({"nl", "fr", "de"}));
        // Codes are matched without regard to case.
        QCOMPARE(Language::ofCode(u"DE"), Language::ofCode(u"de"));
        QVERIFY(Language::ofCode(u"de") != Language::Dutch);
        // A folder that is no language's code is not a language.
        for (const char *code : {"", "d", "de_BE", "templates1", "dé"})
            QVERIFY2(!Language::ofCode(QString::fromUtf8(code)), code);
    }

    // German texts where the catalogues have them, Dutch where they do not: an untranslated
    // text of a definition and of the program alike.
    void addedLanguageFallsBackToDutch()
    {
        const Language german = *Language::ofCode(u"de");
        ContentStore content(QStringLiteral(":/content"), QStringLiteral(KORVALINDE_TEST_TRANSLATIONS));
        content.setLanguage(german);
        // The language is set before the screen is asked for, since content.screen gives the
        // definition in the language of that moment.
        const ScreenDefinition &menu = content.screen(QStringLiteral("frmMenu"));
        QCOMPARE(menu.caption, QStringLiteral("  KORVALINDE  -  HAUPTMENÜ"));
        QCOMPARE(menu.control(QStringLiteral("lbl02"))->json.value("text").toString(), QStringLiteral("Die Sonne und die Planeten."));
        QCOMPARE(menu.control(QStringLiteral("Label4"))->json.value("text").toString(), QStringLiteral("Mijn naam is :"));

        Translations translations(QStringLiteral(KORVALINDE_TEST_TRANSLATIONS));
        // install returns the names of the catalogues it put in place. The German ones cover the
        // screens and the program's own texts, while French in the next test has screens and quiz.
        QCOMPARE(translations.install(german), QStringList({"screens", "program"}));
        QCOMPARE(QCoreApplication::translate("PageReader", "VOORLEZEN : lees deze bladzijde voor"),
                 QStringLiteral("VORLESEN : lies mir diese Seite vor"));
        QCOMPARE(QCoreApplication::translate("PageReader", "de spraakdienst is niet bereikbaar"),
                 QStringLiteral("de spraakdienst is niet bereikbaar"));
        // Installed translators belong to the application object, which all the test functions
        // share, so German is taken away again before the next one runs.
        translations.install(Language::Dutch);
    }

    // Dutch installs no catalogue; another language installs its own and takes away those of
    // the language before, so that nothing of it is left when the program goes back to Dutch.
    void installedCatalogues()
    {
        const char *context = "frmMenu";
        const char *dutch = "De zon en de planeten.";
        Translations translations(QStringLiteral(KORVALINDE_TEST_TRANSLATIONS));
        QVERIFY(translations.install(Language::Dutch).isEmpty());
        // With no translator that knows the text, translate returns the source text itself, which
        // is the Dutch. The third argument tells apart equal texts within one screen by control
        // and field.
        QCOMPARE(QCoreApplication::translate(context, dutch, "lbl02.text"), QString::fromUtf8(dutch));
        QCOMPARE(translations.install(Language::French), QStringList({"screens", "quiz"}));
        QCOMPARE(QCoreApplication::translate(context, dutch, "lbl02.text"), QStringLiteral("Le Soleil et les planètes."));
        // A language without catalogues (the fixture has no English) keeps the Dutch.
        QVERIFY(translations.install(Language::English).isEmpty());
        QCOMPARE(QCoreApplication::translate(context, dutch, "lbl02.text"), QString::fromUtf8(dutch));
        // English has just removed the French catalogues, so they are installed once more to test
        // the direct step from French to Dutch.
        translations.install(Language::French);
        translations.install(Language::Dutch);
        QCOMPARE(QCoreApplication::translate(context, dutch, "lbl02.text"), QString::fromUtf8(dutch));
    }

    // A text is found by its screen and control: untranslated and fuzzy texts stay Dutch, one
    // Dutch text gets the translation of where it stands, and the Dutch definitions stay as
    // they were, the very same ones, after a visit to another language.
    void definitionsPerLanguage()
    {
        ContentStore content(QStringLiteral(":/content"), QStringLiteral(KORVALINDE_TEST_TRANSLATIONS));
        const ScreenDefinition &dutch = content.screen(QStringLiteral("frmVerduistering1"));
        // dutch is a reference into the store, so comparing it with itself later would prove
        // nothing. These copies keep its content as it was before the change of language.
        const QJsonObject dutchJson = dutch.json;
        const QString dutchCaption = dutch.caption;

        content.setLanguage(Language::French);
        const ScreenDefinition &french = content.screen(QStringLiteral("frmVerduistering1"));
        // French must be a separate object: translating the Dutch definition in place would change
        // what dutch refers to.
        QVERIFY(&french != &dutch);
        QCOMPARE(french.caption, QStringLiteral("    KORVALINDE  -  ÉCLIPSES"));
        const auto text = [](const ScreenDefinition &definition, const QString &control, const QString &field) {
            return definition.control(control)->json.value(field).toString();
        };
        QVERIFY2(text(french, "lbl01", "text").startsWith("On parle d'éclipse totale"), qPrintable(text(french, "lbl01", "text")));
        QCOMPARE(text(french, "lblOnderschrift1", "text"), text(dutch, "lblOnderschrift1", "text"));
        QCOMPARE(text(french, "imgPlaneet", "description"), text(dutch, "imgPlaneet", "description"));
        QCOMPARE(text(french, "imgMuziek", "tooltip"), QStringLiteral("MUSIQUE : marche / arrêt"));
        // The same control and field on another screen has its own translation, oui / non instead
        // of marche / arrêt. Asking for this screen must also leave the references french and
        // dutch valid, as both are used again below.
        QCOMPARE(text(content.screen(QStringLiteral("frmPlaneten1")), "imgMuziek", "tooltip"), QStringLiteral("MUSIQUE : oui / non"));
        // Places and sizes are the Dutch definition's.
        QCOMPARE(french.controls.size(), dutch.controls.size());
        for (qsizetype i = 0; i < dutch.controls.size(); ++i)
            QCOMPARE(french.controls.at(i).rect, dutch.controls.at(i).rect);
        // The towns by their French names, the default town among them.
        const QJsonObject places = content.places();
        // The default town is given by name, so it has to be translated together with the entries
        // of the list or the two would no longer match.
        QCOMPARE(places.value("default").toString(), QStringLiteral("Bruxelles"));
        QCOMPARE(places.value("places").toArray().first().toObject().value("name").toString(), QStringLiteral("Bruxelles"));

        content.setLanguage(Language::Dutch);
        // The addresses are compared, not just the content: going back to Dutch must give the
        // object handed out at the start, so that references held by callers remain good.
        QCOMPARE(&content.screen(QStringLiteral("frmVerduistering1")), &dutch);
        QCOMPARE(dutch.json, dutchJson);
        QCOMPARE(dutch.caption, dutchCaption);
        QCOMPARE(content.places().value("default").toString(), QStringLiteral("Brussel"));
    }
};

// Runs the tests with a QCoreApplication and no windows. The application object is needed because
// translators are installed on it.
QTEST_GUILESS_MAIN(TestLanguage)
#include "tst_language.moc"
