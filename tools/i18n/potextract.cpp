// Writes the translators' templates of the content: screens.pot (screen definitions, the
// chrome row, the towns of tonight's sky), quiz.pot (the question files) and wordlist.pot
// (the glossary). Each text is found by its context and key, as the program looks it up.
//
//   korvalinde-pot CONTENT_FOLDER TEMPLATE_FOLDER

#include "base/definitiontexts.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QSaveFile>
#include <QTextStream>

#include <cstdio>

namespace {

struct Source
{
    QString file; // relative to the repository, for the translator's reference
    QList<TranslatableText> texts;
};

QString quoted(const QString &text)
{
    QString out;
    for (QChar c : text) {
        switch (c.unicode()) {
        case '\\': out += QLatin1String("\\\\"); break;
        case '"': out += QLatin1String("\\\""); break;
        case '\n': out += QLatin1String("\\n"); break;
        case '\r': out += QLatin1String("\\r"); break;
        case '\t': out += QLatin1String("\\t"); break;
        default: out += c;
        }
    }
    return QLatin1Char('"') + out + QLatin1Char('"');
}

bool writeTemplate(const QString &path, const QString &part, const QList<Source> &sources)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    QTextStream out(&file);
    out << "# KORVALINDE: the texts of the " << part << ", to translate.\n"
        << "# Made from content/ by the build target `pot`; translations go into po/LANGUAGE/" << part
        << ".po.\n"
        << "msgid \"\"\nmsgstr \"\"\n"
        << "\"Project-Id-Version: korvalinde\\n\"\n"
        << "\"MIME-Version: 1.0\\n\"\n"
        << "\"Content-Type: text/plain; charset=UTF-8\\n\"\n"
        << "\"Content-Transfer-Encoding: 8bit\\n\"\n"
        << "\"X-Qt-Contexts: true\\n\"\n";
    for (const Source &source : sources) {
        for (const TranslatableText &text : source.texts) {
            out << '\n';
            if (!text.note.isEmpty())
                out << "#. " << text.note << '\n';
            out << "#: " << source.file << '\n'
                << "msgctxt " << quoted(text.context + QLatin1Char('|') + text.key) << '\n'
                << "msgid " << quoted(text.dutch) << '\n'
                << "msgstr \"\"\n";
        }
    }
    out.flush();
    return file.commit();
}

QJsonObject readJson(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error(("cannot read " + path).toStdString());
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &error);
    if (!document.isObject())
        throw std::runtime_error((path + ": " + error.errorString()).toStdString());
    return document.object();
}

QStringList jsonFiles(const QString &folder)
{
    return QDir(folder).entryList({QStringLiteral("*.json")}, QDir::Files, QDir::Name);
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    if (arguments.size() != 3) {
        std::fprintf(stderr, "usage: korvalinde-pot CONTENT_FOLDER TEMPLATE_FOLDER\n");
        return 2;
    }
    const QString content = arguments.at(1);
    const QString templates = arguments.at(2);
    try {
        QList<Source> screens;
        for (const QString &name : jsonFiles(content + QStringLiteral("/screens")))
            screens.append({QStringLiteral("content/screens/") + name,
                            DefinitionTexts::ofScreen(readJson(content + QStringLiteral("/screens/") + name))});
        screens.append({QStringLiteral("content/chrome.json"), DefinitionTexts::ofChrome(readJson(content + QStringLiteral("/chrome.json")))});
        screens.append({QStringLiteral("content/tonight/places.json"),
                        DefinitionTexts::ofPlaces(readJson(content + QStringLiteral("/tonight/places.json")))});

        QList<Source> quiz;
        for (const QString &name : jsonFiles(content + QStringLiteral("/quiz")))
            quiz.append({QStringLiteral("content/quiz/") + name, DefinitionTexts::ofQuiz(readJson(content + QStringLiteral("/quiz/") + name))});

        QFile words(content + QStringLiteral("/glossary/woordenlijst.txt"));
        if (!words.open(QIODevice::ReadOnly))
            throw std::runtime_error("cannot read the word list");
        const QList<Source> wordList{{QStringLiteral("content/glossary/woordenlijst.txt"),
                                      DefinitionTexts::ofWordList(QString::fromUtf8(words.readAll()))}};

        QDir().mkpath(templates);
        const bool written = writeTemplate(templates + QStringLiteral("/screens.pot"), QStringLiteral("screens"), screens)
                             && writeTemplate(templates + QStringLiteral("/quiz.pot"), QStringLiteral("quiz"), quiz)
                             && writeTemplate(templates + QStringLiteral("/wordlist.pot"), QStringLiteral("wordlist"), wordList);
        if (!written) {
            std::fprintf(stderr, "korvalinde-pot: cannot write into %s\n", qPrintable(templates));
            return 1;
        }
    } catch (const std::exception &error) {
        std::fprintf(stderr, "korvalinde-pot: %s\n", error.what());
        return 1;
    }
    return 0;
}
