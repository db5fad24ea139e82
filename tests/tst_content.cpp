/*
 * Opens the program's screens in a test runtime and checks what stands on them: captions, the fit
 * of the texts in each language, line breaks in numbers, warnings about the Sun and fixed
 * openings. What to expect comes from tab-separated tables in tests/data and from the glossary's
 * word list. The tests share one run, made in initTestCase(); each gets a screen from open(),
 * reads its widgets and hands it to close(). Tests that walk over many screens gather their
 * findings in a list and fail once at the end, so one run reports them together.
 */
#include "base/units.h"
#include "controls/commandbutton.h"
#include "controls/textlabel.h"
#include "support/testmain.h"
#include "support/testruntime.h"

#include <QFile>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QSet>
#include <QRegularExpression>
#include <QTextLayout>
#include <QTemporaryDir>

// The glossary's entries as the word list's source gives them: word, then meaning.
static QList<QPair<QString, QString>> wordListEntries()
{
    QFile file(QStringLiteral(KORVALINDE_SOURCE_DIR "/content/glossary/woordenlijst.txt"));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        qFatal("cannot read %s", qPrintable(file.fileName()));
    QList<QPair<QString, QString>> entries;
    // Only the first bar separates: section 0 is the word and everything from section 1 on is the
    // meaning, so "a|b|c" gives "a" and "b|c".
    for (const QString &line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        entries.append({line.section(QLatin1Char('|'), 0, 0), line.section(QLatin1Char('|'), 1)});
    return entries;
}

// The one sentence that warns against looking at the Sun, word for word wherever it stands.
static const QString SunWarning = QStringLiteral("Kijk nooit rechtstreeks naar de zon: dat beschadigt je ogen voor altijd.");

// Reads a tab-separated table of tests/data, skipping the heading line.
static QList<QStringList> table(const QString &name)
{
    QFile file(QStringLiteral(KORVALINDE_SOURCE_DIR "/tests/data/") + name);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        qFatal("cannot read %s", qPrintable(file.fileName()));
    QList<QStringList> rows;
    // The heading is recognised by its leading '#', so further lines that start with one are
    // skipped too. Empty lines are dropped, but empty cells between tabs are kept, so the columns
    // after them stay in place.
    for (const QString &line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        if (!line.startsWith(QLatin1Char('#')))
            rows.append(line.split(QLatin1Char('\t')));
    return rows;
}

// Lets a Language be stored in a QVariant, which QTest needs for the "language" column and QFETCH.
Q_DECLARE_METATYPE(Language)

// The languages of the screens in this build: Dutch, and every language whose translation of
// the screens is compiled in.
static QList<Language> screenLanguages()
{
    QList<Language> languages;
    // Dutch needs no file, since the screens are written in it; another language counts only if
    // its screens.qm is found in the resources.
    for (Language language : allLanguages())
        if (language == Language::Dutch || QFile::exists(QStringLiteral(":/i18n/%1/screens.qm").arg(languageCode(language))))
            languages << language;
    return languages;
}

// One row per language of the screens, in a column "language".
static void languageRows(bool withDutch = true)
{
    // A _data function calls this to make its test run once per language. The rows are named by
    // language code, so a failure shows which language it concerns.
    QTest::addColumn<Language>("language");
    for (Language language : screenLanguages())
        if (withDutch || language != Language::Dutch)
            QTest::newRow(qPrintable(languageCode(language))) << language;
}

// The sentences of a text.
static QStringList sentencesOf(const QString &text)
{
    // The lookbehind leaves the punctuation with its sentence: "Kijk niet. Ga door!" becomes "Kijk
    // niet." and "Ga door!". White space must follow the mark, so "2.000" stays whole.
    static const QRegularExpression end(QStringLiteral("(?<=[.!?])\\s+"));
    return text.split(end, Qt::SkipEmptyParts);
}

class TestContent : public QObject
{
    Q_OBJECT

    // The run in a language for as long as it lives, then back in Dutch.
    class InLanguage
    {
    public:
        InLanguage(Runtime &runtime, Language language) : m_runtime(runtime) { m_runtime.setLanguage(language); }
        // A failing QVERIFY2 or QCOMPARE returns from the test at once. Resetting the language in
        // the destructor covers those exits too, so the next test starts in Dutch.
        ~InLanguage() { m_runtime.setLanguage(Language::Dutch); }

    private:
        Runtime &m_runtime;
    };

    QTemporaryDir m_programFolder; // the texts are what counts here, not the pictures
    ContentStore m_dutch;          // the definitions as written, whatever the run's language

    // The lines a text takes in a label like this one, at the width of its box.
    static int linesOf(const TextLabel &like, const QString &text, const QRect &twips)
    {
        TextLabel label;
        label.setTextFont(like.font());
        label.setWordWrap(true);
        label.setHalo(like.halo());
        // The width has to be set before requiredHeight() is read, because the number of lines
        // depends on where the text wraps.
        label.setGeometry(Units::pixels(twips));
        label.setText(text);
        // Rounding absorbs a height that is not an exact multiple of the line spacing: 47 px at 16
        // px a line is 2.94, so 3 lines.
        return qRound(double(label.requiredHeight()) / label.fontMetrics().lineSpacing());
    }
    // Declared after m_programFolder and so destroyed before it; the run ends while its folder
    // still exists.
    std::unique_ptr<TestRuntime> m_run;

    Screen *open(const QString &name)
    {
        // The menu is one shared instance that stays for the whole run; the other screens are
        // opened fresh, so no test sees what an earlier one left behind.
        Screen *screen = name == QLatin1String("frmMenu") ? m_run->navigator().showShared(name) : m_run->navigator().openFresh(name);
        // A maximised screen gets a fixed size, so that the measurements below do not depend on
        // the display the tests run on.
        if (screen && screen->definition().window.type == WindowDefinition::Type::Maximised)
            screen->setGeometry(0, 0, 801, 561);
        return screen;
    }
    void close(Screen *screen)
    {
        // The shared menu is left open for the next test that asks for it. settle() runs in both
        // cases.
        if (screen->screenName() != QLatin1String("frmMenu"))
            m_run->navigator().close(screen);
        TestRuntime::settle();
    }

private slots:
    void initTestCase()
    {
        m_run = std::make_unique<TestRuntime>(m_programFolder.path());
        m_run->navigator().showShared("frmMenu")->hide();
    }

    // The first two cells are required. value() gives an empty string for a missing third or
    // fourth cell, so a row may stop after the caption.
    void captionsAndChromeRows_data()
    {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("variant");
        QTest::addColumn<QString>("glossaryButton");
        for (const QStringList &row : table("screens.tsv"))
            QTest::newRow(qPrintable(row[0])) << row[0] << row[1] << row.value(2) << row.value(3);
    }
    void captionsAndChromeRows()
    {
        QFETCH(QString, screen);
        QFETCH(QString, caption);
        QFETCH(QString, variant);
        QFETCH(QString, glossaryButton);
        Screen *opened = open(screen);
        QVERIFY2(opened, qPrintable(m_run->messageLog()));
        QCOMPARE(opened->windowTitle(), caption);
        QCOMPARE(opened->definition().chromeVariant, variant);
        // The two glossary buttons exclude each other: a screen with one must not define the
        // other, except frmMenu. With an empty cell the button checks are skipped.
        const QString otherButton = glossaryButton == "imgInfo1" ? "imgWoordenlijst" : "imgInfo1";
        if (!glossaryButton.isEmpty()) {
            QWidget *button = opened->control(glossaryButton);
            QVERIFY2(button, "the glossary button is there");
            QCOMPARE(button->toolTip(), glossaryButton == "imgInfo1" ? QStringLiteral("WOORDENLIJST")
                                                                    : QStringLiteral("WOORDENLIJST : zoek een woord op"));
            QVERIFY(!opened->definition().control(otherButton) || screen == "frmMenu");
        }
        close(opened);
    }

    // Every paragraph fits its box in every language; a longer translation is written
    // shorter, never set smaller.
    void paragraphsFitTheirBoxes_data() { languageRows(); }
    void paragraphsFitTheirBoxes()
    {
        QFETCH(Language, language);
        const InLanguage inLanguage(m_run->runtime, language);
        QStringList problems;
        for (const QString &name : m_run->runtime.content().screenNames()) {
            Screen *screen = open(name);
            QVERIFY2(screen, qPrintable(name));
            for (TextLabel *label : screen->findChildren<TextLabel *>()) {
                // A label with word wrap counts as wrapping as soon as its text is wider than the
                // box, so the width check below can only fail for a label without word wrap. That
                // check allows one pixel: in a box of 200 px, 201 passes and 202 is reported.
                const bool wraps = label->wordWrap() && (label->requiredHeight() > label->fontMetrics().height() || label->requiredWidth() > label->width());
                if (label->requiredHeight() > label->height())
                    problems << QStringLiteral("%1.%2 needs %3 px, has %4").arg(name, label->objectName()).arg(label->requiredHeight()).arg(label->height());
                else if (!wraps && label->requiredWidth() > label->width() + 1)
                    problems << QStringLiteral("%1.%2 is %3 px wide, has %4").arg(name, label->objectName()).arg(label->requiredWidth()).arg(label->width());
                // A label sized to its text takes no more lines than the Dutch text does.
                if (const ControlDefinition *dutch = m_dutch.screen(name).control(label->objectName());
                    dutch && language != Language::Dutch && m_dutch.textStyle(*dutch).value("autosize").toBool()) {
                    // Both texts are measured in the same font and in the box of the Dutch
                    // definition, so a difference in lines comes from the wording alone.
                    const int lines = linesOf(*label, label->text(), dutch->rect);
                    const int dutchLines = linesOf(*label, dutch->json.value("text").toString(), dutch->rect);
                    if (lines > dutchLines)
                        problems << QStringLiteral("%1.%2 runs %3 lines, the Dutch %4").arg(name, label->objectName()).arg(lines).arg(dutchLines);
                }
            }
            // Buttons and option buttons show their whole text, in the room their style gives it.
            for (QRadioButton *option : screen->findChildren<QRadioButton *>()) {
                QStyleOptionButton style;
                style.initFrom(option);
                // The style's contents rectangle leaves out the round indicator, so this is the
                // width that remains for the text.
                const int room = option->style()->subElementRect(QStyle::SE_RadioButtonContents, &style, option).width();
                // The ampersands mark shortcut letters and take no room. text() returns a copy, so
                // removing them leaves the button as it is.
                const int needs = option->fontMetrics().horizontalAdvance(option->text().remove(QLatin1Char('&')));
                if (needs > room + 1)
                    problems << QStringLiteral("%1.%2 is %3 px wide, has %4").arg(name, option->objectName()).arg(needs).arg(room);
            }
            for (CommandButton *button : screen->findChildren<CommandButton *>()) {
                QStyleOptionButton style;
                style.initFrom(button);
                // The text is wrapped two pixels inside the contents rectangle on either side,
                // which settles the number of lines; the resulting height is then held against the
                // whole button.
                const QRect room = button->style()->subElementRect(QStyle::SE_PushButtonContents, &style, button).adjusted(2, 0, -2, 0);
                const int needs = button->fontMetrics().boundingRect(room, Qt::AlignCenter | Qt::TextWordWrap | Qt::TextShowMnemonic, button->text()).height();
                // The lines may reach into the button's padding, not past its edges.
                if (needs > button->height())
                    problems << QStringLiteral("%1.%2 needs %3 px, has %4").arg(name, button->objectName()).arg(needs).arg(button->height());
            }
            close(screen);
        }
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
    }

    // A paragraph a child reads on the screen runs to seven lines at most; a longer text is
    // shortened or split over two labels.
    void paragraphsRunSevenLinesAtMost_data() { languageRows(); }
    void paragraphsRunSevenLinesAtMost()
    {
        QFETCH(Language, language);
        const InLanguage inLanguage(m_run->runtime, language);
        QStringList problems;
        for (const QString &name : m_run->runtime.content().screenNames()) {
            Screen *screen = open(name);
            QVERIFY2(screen, qPrintable(name));
            for (TextLabel *label : screen->findChildren<TextLabel *>()) {
                const int lines = qRound(double(label->requiredHeight()) / label->fontMetrics().lineSpacing());
                // A word set upright, one letter a line, is a title, not a paragraph.
                const qsizetype words = label->text().split(QLatin1Char(' '), Qt::SkipEmptyParts).size();
                // Both conditions must hold. A title of one word set in 9 lines has fewer words
                // than lines and passes; 40 words in 8 lines are reported, and exactly 7 lines are
                // allowed.
                if (lines > 7 && words > lines)
                    problems << QStringLiteral("%1.%2 runs %3 lines").arg(name, label->objectName()).arg(lines);
            }
            close(screen);
        }
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
    }

    // A number never breaks over two lines: "2 000 km" must not wrap into "2" and "000 km".
    void numbersStayOnOneLine()
    {
        static const QRegularExpression endsInNumber(QStringLiteral("\\d\\s*$"));
        // What may not open a line after a digit: another digit, "km" as a whole word, "°C" or
        // "%". A break after "2 " in "2 000 km" is caught by the digit, one after "000 " by the
        // "km".
        static const QRegularExpression startsWithNumberPart(QStringLiteral("^(\\d|km\\b|°C|%)"));
        QStringList problems;
        for (const QString &name : m_run->runtime.content().screenNames()) {
            Screen *screen = open(name);
            QVERIFY2(screen, qPrintable(name));
            for (TextLabel *label : screen->findChildren<TextLabel *>()) {
                // The text is laid out again in the label's font and width, because QTextLayout
                // tells where each line starts.
                QTextLayout layout(label->text(), label->font());
                QTextOption option;
                option.setWrapMode(QTextOption::WordWrap);
                layout.setTextOption(option);
                layout.beginLayout();
                int previousEnd = 0;
                for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
                    // The width must be set before the next createLine(), since the next line
                    // starts where this one ends. After the last character createLine() returns an
                    // invalid line and the loop stops.
                    line.setLineWidth(label->width());
                    const QString before = label->text().left(line.textStart());
                    // The first line has no break before it. For the others, the text up to the
                    // break must end in a digit and the text after it must start with a part of a
                    // number.
                    if (line.textStart() > 0 && before.contains(endsInNumber)
                        && label->text().mid(line.textStart()).contains(startsWithNumberPart))
                        problems << QStringLiteral("%1.%2: \"%3 / %4\"").arg(name, label->objectName(),
                                                                           label->text().mid(previousEnd, line.textStart() - previousEnd).right(12),
                                                                           label->text().mid(line.textStart(), 8));
                    // Holds the start of the line just handled, so that the message can show the
                    // last 12 characters before the break.
                    previousEnd = line.textStart();
                }
                layout.endLayout();
            }
            close(screen);
        }
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
    }

    // Every page that shows the Sun in an eclipse or an instrument aimed at the sky, or speaks
    // of looking at the Sun, and every such word-list entry carries the warning, with what is
    // particular to it (eclipse glasses, binoculars, the finder, ...).
    void sunWarnings_data()
    {
        QTest::addColumn<QString>("where");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("further");
        // The cells from the third on are patterns, as many as the row needs; a row without them
        // asks for the warning only.
        for (const QStringList &row : table("sun-warnings.tsv"))
            QTest::newRow(qPrintable(row[1])) << row[0] << row[1] << row.mid(2);
    }
    void sunWarnings()
    {
        QFETCH(QString, where);
        QFETCH(QString, name);
        QFETCH(QStringList, further);
        QStringList texts;
        if (where == "page") {
            Screen *screen = open(name);
            QVERIFY2(screen, qPrintable(m_run->messageLog()));
            // isHidden() is true only for a label that was itself hidden, whereas isVisible()
            // would also depend on its parents. A warning in a hidden label does not count.
            for (TextLabel *label : screen->findChildren<TextLabel *>())
                if (!label->isHidden())
                    texts << label->text();
            close(screen);
        } else {
            QVERIFY2(where == "entry", qPrintable("a page or an entry: " + where));
            for (const auto &[word, meaning] : wordListEntries())
                if (word == name)
                    texts << meaning;
            // A missing word gives 0 texts and a doubled one 2; both fail here, before the wording
            // is looked at.
            QVERIFY2(texts.size() == 1, qPrintable(name + " is in the word list once"));
        }
        // One matching text is enough, and each pattern may be met by a different label of the
        // page.
        const auto says = [&](const QRegularExpression &wording) {
            return std::any_of(texts.cbegin(), texts.cend(), [&](const QString &t) { return t.contains(wording); });
        };
        // escape() makes the full stop in the warning match only a full stop. This comparison
        // minds capitals, unlike the one for the further patterns.
        QVERIFY2(says(QRegularExpression(QRegularExpression::escape(SunWarning))), qPrintable(name + " warns: " + SunWarning));
        for (const QString &pattern : further) {
            const QRegularExpression wording(pattern, QRegularExpression::CaseInsensitiveOption);
            // An invalid pattern matches nothing, so without this check a typing error in the
            // table would look like a missing text.
            QVERIFY2(wording.isValid(), qPrintable(pattern));
            QVERIFY2(says(wording), qPrintable(name + " says " + pattern));
        }
    }

    // In every language one warning against looking at the Sun, word for word the same,
    // stands on every page of the table, and it is no longer the Dutch one.
    void sunWarningInEveryLanguage_data()
    {
        languageRows(false);
        // A list of one holds Dutch alone, so languageRows(false) added no row. This row lets the
        // test report itself as skipped, with the reason.
        if (screenLanguages().size() == 1)
            QTest::newRow("no translation") << Language::Dutch;
    }
    void sunWarningInEveryLanguage()
    {
        QFETCH(Language, language);
        if (language == Language::Dutch)
            QSKIP("no translation of the screens is compiled in (po/<language>/screens.po)");
        const InLanguage inLanguage(m_run->runtime, language);
        // Keyed by page; the sentences of all its labels come together, so it does not matter
        // which label carries the warning.
        QMap<QString, QStringList> sentencesOnPage;
        for (const QStringList &row : table("sun-warnings.tsv")) {
            if (row[0] != "page")
                continue;
            Screen *screen = open(row[1]);
            QVERIFY2(screen, qPrintable(m_run->messageLog()));
            for (TextLabel *label : screen->findChildren<TextLabel *>())
                if (!label->isHidden())
                    sentencesOnPage[row[1]] << sentencesOf(label->text());
            close(screen);
        }
        // The warning is the sentence that the most pages share.
        QHash<QString, int> pages;
        // The set counts a sentence once per page. One that stands three times on a single page
        // adds 1, not 3, and cannot outvote the sentence the pages share.
        for (const QStringList &sentences : std::as_const(sentencesOnPage))
            for (const QString &sentence : QSet<QString>(sentences.cbegin(), sentences.cend()))
                ++pages[sentence];
        QString warning;
        // value() gives 0 for a sentence that was not counted, so the first one met wins from the
        // unset start. On a tie the one met first stays, and a QHash has no fixed order.
        for (auto it = pages.cbegin(); it != pages.cend(); ++it)
            if (it.value() > pages.value(warning))
                warning = it.key();
        QVERIFY2(warning != SunWarning, "the warning is still the Dutch one");
        QStringList missing;
        // contains() on a QStringList compares whole sentences, so a page where one letter or mark
        // differs is listed as missing.
        for (auto it = sentencesOnPage.cbegin(); it != sentencesOnPage.cend(); ++it)
            if (!it.value().contains(warning))
                missing << it.key();
        QVERIFY2(missing.isEmpty(), qPrintable("\"" + warning + "\" is missing on " + missing.join(", ")));
    }

    // A page or entry that speaks of eclipse glasses or a solar filter is one that warns; the
    // glasses have one name everywhere.
    void sunViewingIsAlwaysWarnedAbout()
    {
        static const QRegularExpression viewingGear(QStringLiteral("zonnekijkbril|zonnefilter"), QRegularExpression::CaseInsensitiveOption);
        static const QRegularExpression otherNames(QStringLiteral("eclips\\w*bril|verduisteringsbril"), QRegularExpression::CaseInsensitiveOption);
        QStringList listed;
        // Pages and word-list entries stand together in this list, as check() is called with the
        // names of both.
        for (const QStringList &row : table("sun-warnings.tsv"))
            listed << row[1];
        QStringList problems;
        const auto check = [&](const QString &name, const QString &text) {
            if (text.contains(viewingGear) && !listed.contains(name))
                problems << name + " speaks of looking at the Sun but is not in sun-warnings.tsv";
            // Applies to listed names as well: carrying the warning does not permit another name
            // for the glasses. The \w* also catches compounds such as "eclipskijkbril".
            if (text.contains(otherNames))
                problems << name + ": eclipse glasses are called \"zonnekijkbril\"";
        };
        for (const QString &name : m_run->runtime.content().screenNames()) {
            Screen *screen = open(name);
            QVERIFY2(screen, qPrintable(name));
            // Hidden labels are read here too, unlike in sunWarnings(), so a text that only
            // appears later on is also checked.
            for (TextLabel *label : screen->findChildren<TextLabel *>())
                check(name, label->text());
            close(screen);
        }
        for (const auto &[word, meaning] : wordListEntries())
            check(word, meaning);
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
    }

    void textsBeginWithTheirOpenings()
    {
        QStringList problems;
        QString current;
        Screen *screen = nullptr;
        for (const QStringList &row : table("paragraph-openings.tsv")) {
            const QString &name = row[0], &control = row[1], &kind = row[2], &text = row[3];
            // A screen stays open for as long as successive rows name it. Rows of one screen that
            // are not adjacent still work, but open it again.
            if (name != current) {
                if (screen)
                    close(screen);
                screen = open(name);
                // Copies the name, since the reference is gone when the loop moves to the next
                // row.
                current = name;
            }
            QStringList texts;
            for (TextLabel *label : screen->findChildren<TextLabel *>())
                if (control == "*" || label->objectName() == control)
                    texts << label->text();
            // "whole" asks for the exact text; any other kind is taken as an opening.
            const bool found = std::any_of(texts.cbegin(), texts.cend(), [&](const QString &t) {
                return kind == "whole" ? t == text : t.startsWith(text);
            });
            if (!found)
                problems << QStringLiteral("%1.%2 should %3 \"%4\"").arg(name, control, kind == "whole" ? "read" : "begin with", text);
        }
        // The loop closes a screen only when the next one begins, so the last is still open here.
        if (screen)
            close(screen);
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
    }
};

KORVALINDE_OFFSCREEN_TEST_MAIN(TestContent)
#include "tst_content.moc"
