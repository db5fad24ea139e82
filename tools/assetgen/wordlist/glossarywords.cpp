#include "glossarywords.h"

#include "assetrequest.h"
#include "recipebook.h"

#include "glossary/windows1252.h"

#include <QFile>
#include <QSet>
#include <QStringList>
#include <algorithm>

namespace {

struct Entry {
    QString word;
    QString meaning;
    QString key;
};

// "Éris" sorts with "eris", "zeeën" with "zeeen", "Apollo" with "apollo".
QString sortKey(const QString &word)
{
    QString key;
    for (const QChar c : word.normalized(QString::NormalizationForm_D))
        if (c.category() != QChar::Mark_NonSpacing)
            key.append(c.toLower());
    return key;
}

Artifact wordList(const AssetRequest &request, AssetContext &)
{
    QFile source(request.sourceFile());
    if (!source.open(QIODevice::ReadOnly | QIODevice::Text))
        return Artifact::failure(QStringLiteral("cannot read the source %1").arg(request.sourceFile()));
    QString error;
    Artifact a;
    a.bytes = GlossaryWords::build(QString::fromUtf8(source.readAll()), &error);
    if (a.bytes.isEmpty())
        return Artifact::failure(QStringLiteral("%1: %2").arg(request.text(QStringLiteral("source")), error));
    return a;
}

} // namespace

QByteArray GlossaryWords::build(const QString &sourceText, QString *error)
{
    QList<Entry> entries;
    QSet<QString> words;
    const QStringList lines = sourceText.split(QLatin1Char('\n'));
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString line = lines[i].endsWith(QLatin1Char('\r')) ? lines[i].chopped(1) : lines[i];
        if (line.isEmpty())
            continue;
        const auto fail = [&](const QString &why) {
            *error = QStringLiteral("line %1: %2").arg(i + 1).arg(why);
            return QByteArray();
        };
        const QStringList fields = line.split(QLatin1Char('|'));
        if (fields.size() != 2)
            return fail(QStringLiteral("needs exactly one \"|\" between word and meaning"));
        const QString &word = fields[0];
        const QString &meaning = fields[1];
        if (word.trimmed().isEmpty() || meaning.trimmed().isEmpty())
            return fail(QStringLiteral("needs a word and a meaning"));
        if (word != word.trimmed() || meaning != meaning.trimmed())
            return fail(QStringLiteral("has blanks around its word or meaning"));
        if (words.contains(word.toLower()))
            return fail(QStringLiteral("repeats the word \"%1\"").arg(word));
        bool encodable = false;
        Windows1252::encode(line, &encodable);
        if (!encodable)
            return fail(QStringLiteral("has a character that Windows-1252 lacks"));
        words.insert(word.toLower());
        entries.append({word, meaning, sortKey(word)});
    }
    if (entries.isEmpty()) {
        *error = QStringLiteral("holds no entries");
        return {};
    }
    std::sort(entries.begin(), entries.end(), [](const Entry &a, const Entry &b) {
        return a.key != b.key ? a.key < b.key : a.word < b.word;
    });
    QByteArray bytes;
    for (const Entry &entry : std::as_const(entries))
        bytes += Windows1252::encode(QString(entry.word + QLatin1Char('|') + entry.meaning)) + "\r\n";
    return bytes;
}

void GlossaryWords::addTo(RecipeBook &book)
{
    book.add(QStringLiteral("wordlist"), wordList);
}
