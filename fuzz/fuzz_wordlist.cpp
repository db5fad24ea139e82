// Reads any file as the glossary's word list, from memory and from disk, and checks what
// the glossary relies on: one meaning for every word, no line break inside a word or a
// meaning, no separator inside a word or a meaning, and no more entries than lines.
#include "fuzzapplication.h"
#include "glossary/wordlist.h"

#include <cstdlib>

namespace {

void require(bool condition)
{
    if (!condition)
        std::abort();
}

void checkEntries(const WordList &list, const QByteArray &bytes)
{
    require(list.words().size() == list.meanings().size());
    require(list.size() <= bytes.count('\n') + 1);
    for (qsizetype i = 0; i < list.size(); ++i) {
        const QString &word = list.words().at(i);
        const QString &meaning = list.meanings().at(i);
        require(!word.contains(QLatin1Char('\n')) && !meaning.contains(QLatin1Char('\n')));
        require(!word.contains(QLatin1Char('|')) && !meaning.contains(QLatin1Char('|')));
        require(!word.contains(QChar(0)) && !meaning.contains(QChar(0)));
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    startFuzzApplication(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const WordList parsed = WordList::parse(bytes);
    checkEntries(parsed, bytes);

    QTemporaryFile file;
    const WordList read = WordList::read(writeFuzzInput(file, data, size));
    require(read.status() == WordList::Status::Read);
    require(read.words() == parsed.words() && read.meanings() == parsed.meanings());
    return 0;
}
