#include "wordlist.h"

#include "windows1252.h"

#include <QFile>
#include <QFileInfo>

WordList WordList::read(const QString &path)
{
    WordList list;
    const QFileInfo info(path);
    if (!info.exists()) {
        list.m_status = Status::Missing;
        return list;
    }
    QFile file(path);
    if (!info.isFile() || !file.open(QIODevice::ReadOnly)) {
        list.m_status = Status::Unreadable;
        return list;
    }
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        list.m_status = Status::Unreadable;
        return list;
    }
    list = parse(bytes);
    return list;
}

WordList WordList::parse(const QByteArray &bytes)
{
    WordList list;
    const qsizetype lines = bytes.count('\n') + 1;
    list.m_words.reserve(lines);
    list.m_meanings.reserve(lines);
    const QByteArrayView all(bytes);
    qsizetype start = 0;
    while (start < all.size()) {
        qsizetype end = all.indexOf('\n', start);
        if (end < 0)
            end = all.size();
        QByteArrayView line = all.sliced(start, end - start);
        if (line.endsWith('\r'))
            line.chop(1);
        list.addLine(line);
        start = end + 1;
    }
    return list;
}

void WordList::addLine(QByteArrayView line)
{
    if (line.isEmpty())
        return;
    const qsizetype first = line.indexOf('|');
    if (first < 0) {
        m_words.append(Windows1252::decode(line));
        m_meanings.append(QString());
        return;
    }
    qsizetype second = line.indexOf('|', first + 1);
    if (second < 0)
        second = line.size();
    m_words.append(Windows1252::decode(line.first(first)));
    m_meanings.append(Windows1252::decode(line.sliced(first + 1, second - first - 1)));
}
