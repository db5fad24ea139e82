#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// The glossary's word list: one entry a line, "word|meaning", in Windows-1252, lines ending
// in CR LF or LF (the last one may have none). A line is split at every "|": the word is
// what stands before the first, the meaning what stands between the first and the second;
// nothing is trimmed. File order and duplicates are kept, as the list shows them. An empty
// line is skipped; a line without "|" is a word without meaning.
class WordList
{
public:
    enum class Status { Read, Missing, Unreadable };

    // Reads the file at path; on failure the list is empty and status() says why.
    static WordList read(const QString &path);
    static WordList parse(const QByteArray &bytes);

    Status status() const { return m_status; }
    qsizetype size() const { return m_words.size(); }
    // Parallel lists: meanings()[i] belongs to words()[i].
    const QStringList &words() const { return m_words; }
    const QStringList &meanings() const { return m_meanings; }

private:
    void addLine(QByteArrayView line);

    Status m_status = Status::Read;
    QStringList m_words;
    QStringList m_meanings;
};
