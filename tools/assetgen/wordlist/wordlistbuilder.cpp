#include "wordlistbuilder.h"

#include "glossary/windows1252.h"

#include <QCollator>
#include <QHash>
#include <QSet>
#include <algorithm>
#include <utility>

namespace {

struct Entry {
    QString word;
    QString meaning;
    QString line() const { return word + QLatin1Char('|') + meaning; }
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

// What is wrong with a line of the list, or empty: one "|" between a word and a meaning,
// neither with blanks around it, and nothing that Windows-1252 lacks.
QString problemWith(const QString &line, Entry *entry)
{
    const QStringList fields = line.split(QLatin1Char('|'));
    if (fields.size() != 2)
        return QStringLiteral("needs exactly one \"|\" between word and meaning");
    *entry = {fields[0], fields[1]};
    if (entry->word.trimmed().isEmpty() || entry->meaning.trimmed().isEmpty())
        return QStringLiteral("needs a word and a meaning");
    if (entry->word != entry->word.trimmed() || entry->meaning != entry->meaning.trimmed())
        return QStringLiteral("has blanks around its word or meaning");
    bool encodable = false;
    Windows1252::encode(line, &encodable);
    if (!encodable)
        return QStringLiteral("has a character that Windows-1252 lacks");
    return {};
}

// The source's entries in Dutch alphabetical order; empty with *error set on a bad line.
QList<Entry> dutchEntries(const QString &sourceText, QString *error)
{
    QList<Entry> entries;
    QSet<QString> words;
    const QStringList lines = sourceText.split(QLatin1Char('\n'));
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString line = lines[i].endsWith(QLatin1Char('\r')) ? lines[i].chopped(1) : lines[i];
        if (line.isEmpty())
            continue;
        Entry entry;
        QString why = problemWith(line, &entry);
        if (why.isEmpty() && words.contains(entry.word.toLower()))
            why = QStringLiteral("repeats the word \"%1\"").arg(entry.word);
        if (!why.isEmpty()) {
            *error = QStringLiteral("line %1: %2").arg(i + 1).arg(why);
            return {};
        }
        words.insert(entry.word.toLower());
        entries.append(entry);
    }
    if (entries.isEmpty())
        *error = QStringLiteral("holds no entries");
    std::sort(entries.begin(), entries.end(), [](const Entry &a, const Entry &b) {
        const QString ka = sortKey(a.word), kb = sortKey(b.word);
        return ka != kb ? ka < kb : a.word < b.word;
    });
    return entries;
}

QByteArray bytesOf(const QList<Entry> &entries)
{
    QByteArray bytes;
    for (const Entry &entry : entries)
        bytes += Windows1252::encode(entry.line()) + "\r\n";
    return bytes;
}

} // namespace

QByteArray WordListBuilder::dutch(const QString &sourceText, QString *error)
{
    return bytesOf(dutchEntries(sourceText, error));
}

QByteArray WordListBuilder::translated(const QString &sourceText, const Lookup &translation, const QLocale &locale,
                                       QString *error, QStringList *notes)
{
    // Translated entries first, so that a word the language has keeps its own meaning over
    // a Dutch entry left untranslated.
    QList<std::pair<Entry, QString>> candidates; // the entry and the Dutch word it came from
    qsizetype translatedCount = 0;
    for (const Entry &dutch : dutchEntries(sourceText, error)) {
        const QString own = translation(dutch.word, dutch.line());
        Entry entry;
        if (own.isEmpty()) {
            candidates.append({dutch, dutch.word});
            continue;
        }
        if (const QString why = problemWith(own, &entry); !why.isEmpty()) {
            *error = QStringLiteral("the translation of \"%1\" %2").arg(dutch.word, why);
            return {};
        }
        candidates.insert(translatedCount++, {entry, dutch.word});
    }
    QList<Entry> entries;
    QHash<QString, QString> taken; // the word in lower case -> the Dutch word it came from
    for (const auto &[entry, from] : std::as_const(candidates)) {
        const QString key = entry.word.toLower();
        if (taken.contains(key)) {
            notes->append(QStringLiteral("\"%1\" stands for both \"%2\" and \"%3\": the list keeps the entry of \"%2\"")
                              .arg(entry.word, taken.value(key), from));
            continue;
        }
        taken.insert(key, from);
        entries.append(entry);
    }
    QCollator collator(locale);
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::stable_sort(entries.begin(), entries.end(), [&](const Entry &a, const Entry &b) {
        const int order = collator.compare(a.word, b.word);
        return order != 0 ? order < 0 : a.word < b.word;
    });
    return bytesOf(entries);
}
