#include "base/definitiontexts.h"
#include "base/language.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QTest>
#include <QTranslator>

Q_DECLARE_METATYPE(Language)

// No Dutch is left in a language the build translates: every text of the screens, the chrome
// row, the towns, the quiz and the word list has its translation. A translation equal to the
// Dutch is allowed where the translation file gives it so (a name, "O.K."); an empty one is
// Dutch left on the screen.
class TestTranslations : public QObject
{
    Q_OBJECT

    // Where the texts of a part are compiled: into the program, or for the asset generator.
    static QString catalogue(Language language, const QString &part)
    {
        const QString code = languageCode(language);
        if (part == QLatin1String("wordlist"))
            return QStringLiteral(KORVALINDE_QM_DIR "/%1/%2.qm").arg(code, part);
        return QStringLiteral(":/i18n/%1/%2.qm").arg(code, part);
    }

    static QJsonObject readJson(const QString &path)
    {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            qFatal("cannot read %s", qPrintable(path));
        return QJsonDocument::fromJson(file.readAll()).object();
    }

    // The texts of a part, as the translators' templates hold them.
    static QList<TranslatableText> textsOf(const QString &part)
    {
        QList<TranslatableText> texts;
        if (part == QLatin1String("screens")) {
            for (const QString &name : QDir(QStringLiteral(":/content/screens")).entryList({QStringLiteral("*.json")}, QDir::Files, QDir::Name))
                texts << DefinitionTexts::ofScreen(readJson(QStringLiteral(":/content/screens/") + name));
            texts << DefinitionTexts::ofChrome(readJson(QStringLiteral(":/content/chrome.json")));
            texts << DefinitionTexts::ofPlaces(readJson(QStringLiteral(":/content/tonight/places.json")));
        } else if (part == QLatin1String("quiz")) {
            for (const QString &name : QDir(QStringLiteral(":/content/quiz")).entryList({QStringLiteral("*.json")}, QDir::Files, QDir::Name))
                texts << DefinitionTexts::ofQuiz(readJson(QStringLiteral(":/content/quiz/") + name));
        } else {
            QFile file(QStringLiteral(KORVALINDE_SOURCE_DIR "/content/glossary/woordenlijst.txt"));
            if (!file.open(QIODevice::ReadOnly))
                qFatal("cannot read %s", qPrintable(file.fileName()));
            texts << DefinitionTexts::ofWordList(QString::fromUtf8(file.readAll()));
        }
        return texts;
    }

private slots:
    void noDutchLeft_data()
    {
        QTest::addColumn<Language>("language");
        QTest::addColumn<QString>("part");
        for (Language language : allLanguages())
            for (const QString &part : {"screens", "quiz", "wordlist"})
                if (language != Language::Dutch)
                    QTest::newRow(qPrintable(languageCode(language) + ' ' + part)) << language << part;
    }
    void noDutchLeft()
    {
        QFETCH(Language, language);
        QFETCH(QString, part);
        QTranslator translator;
        if (!translator.load(catalogue(language, part)))
            QSKIP(qPrintable(QStringLiteral("no translation compiled (po/%1/%2.po)").arg(languageCode(language), part)));
        QStringList left;
        const QList<TranslatableText> texts = textsOf(part);
        for (const TranslatableText &text : texts)
            if (translator.translate(text.context.toUtf8().constData(), text.dutch.toUtf8().constData(), text.key.toUtf8().constData()).isEmpty())
                left << QStringLiteral("%1|%2: %3").arg(text.context, text.key, text.dutch.left(70));
        QVERIFY2(left.isEmpty(), qPrintable(QStringLiteral("%1 of %2 texts are still Dutch:\n").arg(left.size()).arg(texts.size())
                                            + left.join(QLatin1Char('\n'))));
    }
};

QTEST_GUILESS_MAIN(TestTranslations)
#include "tst_translations.moc"
