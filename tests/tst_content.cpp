#include "shell/controls/textlabel.h"
#include "support/testmain.h"
#include "support/testruntime.h"

#include <QFile>
#include <QRegularExpression>
#include <QTextLayout>
#include <QTemporaryDir>

// Reads a tab-separated table of tests/data, skipping the heading line.
static QList<QStringList> table(const QString &name)
{
    QFile file(QStringLiteral(KORVALINDE_SOURCE_DIR "/tests/data/") + name);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        qFatal("cannot read %s", qPrintable(file.fileName()));
    QList<QStringList> rows;
    for (const QString &line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        if (!line.startsWith(QLatin1Char('#')))
            rows.append(line.split(QLatin1Char('\t')));
    return rows;
}

class TestContent : public QObject
{
    Q_OBJECT

    QTemporaryDir m_programFolder; // the texts are what counts here, not the pictures
    std::unique_ptr<TestRuntime> m_run;

    Screen *open(const QString &name)
    {
        Screen *screen = name == QLatin1String("frmMenu") ? m_run->navigator().showShared(name) : m_run->navigator().openFresh(name);
        if (screen && screen->definition().window.type == WindowDefinition::Type::Maximised)
            screen->setGeometry(0, 0, 801, 561);
        return screen;
    }
    void close(Screen *screen)
    {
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

    void paragraphsFitTheirBoxes()
    {
        QStringList problems;
        for (const QString &name : m_run->runtime.content().screenNames()) {
            Screen *screen = open(name);
            QVERIFY2(screen, qPrintable(name));
            for (TextLabel *label : screen->findChildren<TextLabel *>()) {
                const bool wraps = label->requiredHeight() > label->fontMetrics().height() || label->requiredWidth() > label->width();
                if (label->requiredHeight() > label->height())
                    problems << QStringLiteral("%1.%2 needs %3 px, has %4").arg(name, label->objectName()).arg(label->requiredHeight()).arg(label->height());
                else if (!wraps && label->requiredWidth() > label->width() + 1)
                    problems << QStringLiteral("%1.%2 is %3 px wide, has %4").arg(name, label->objectName()).arg(label->requiredWidth()).arg(label->width());
            }
            close(screen);
        }
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
    }

    // A number never breaks over two lines: "2 000 km" must not wrap into "2" and "000 km".
    void numbersStayOnOneLine()
    {
        static const QRegularExpression endsInNumber(QStringLiteral("\\d\\s*$"));
        static const QRegularExpression startsWithNumberPart(QStringLiteral("^(\\d|km\\b|°C|%)"));
        QStringList problems;
        for (const QString &name : m_run->runtime.content().screenNames()) {
            Screen *screen = open(name);
            QVERIFY2(screen, qPrintable(name));
            for (TextLabel *label : screen->findChildren<TextLabel *>()) {
                QTextLayout layout(label->text(), label->font());
                QTextOption option;
                option.setWrapMode(QTextOption::WordWrap);
                layout.setTextOption(option);
                layout.beginLayout();
                int previousEnd = 0;
                for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
                    line.setLineWidth(label->width());
                    const QString before = label->text().left(line.textStart());
                    if (line.textStart() > 0 && before.contains(endsInNumber)
                        && label->text().mid(line.textStart()).contains(startsWithNumberPart))
                        problems << QStringLiteral("%1.%2: \"%3 / %4\"").arg(name, label->objectName(),
                                                                           label->text().mid(previousEnd, line.textStart() - previousEnd).right(12),
                                                                           label->text().mid(line.textStart(), 8));
                    previousEnd = line.textStart();
                }
                layout.endLayout();
            }
            close(screen);
        }
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
    }

    void textsBeginWithTheirOpenings()
    {
        QStringList problems;
        QString current;
        Screen *screen = nullptr;
        for (const QStringList &row : table("paragraph-openings.tsv")) {
            const QString &name = row[0], &control = row[1], &kind = row[2], &text = row[3];
            if (name != current) {
                if (screen)
                    close(screen);
                screen = open(name);
                current = name;
            }
            QStringList texts;
            for (TextLabel *label : screen->findChildren<TextLabel *>())
                if (control == "*" || label->objectName() == control)
                    texts << label->text();
            const bool found = std::any_of(texts.cbegin(), texts.cend(), [&](const QString &t) {
                return kind == "whole" ? t == text : t.startsWith(text);
            });
            if (!found)
                problems << QStringLiteral("%1.%2 should %3 \"%4\"").arg(name, control, kind == "whole" ? "read" : "begin with", text);
        }
        if (screen)
            close(screen);
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
    }
};

KORVALINDE_OFFSCREEN_TEST_MAIN(TestContent)
#include "tst_content.moc"
