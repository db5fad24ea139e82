#pragma once

#include <QByteArray>
#include <QList>
#include <QLocale>
#include <QString>
#include <memory>

class QTranslator;

// The languages that pictures with words, the film and the word list are made in besides
// Dutch: one folder per language code, holding that language's compiled catalogues
// pictures.qm (picture labels and film captions) and wordlist.qm (the glossary's entries).
// A language without one of them falls back to the Dutch for that part.
class Translations
{
public:
    struct Language {
        QString code;     // "fr": also the name of its overlay folder in the program's folder
        QLocale locale;   // the word list's order: the catalogues' own language (X-Language
                          // of the PO header, which Qt keeps), else the code's
        std::shared_ptr<const QTranslator> pictures;
        std::shared_ptr<const QTranslator> wordList;
        QByteArray fingerprint; // changes with either catalogue
    };

    // Reads every language folder under folder; an empty or missing folder gives no
    // language. False with *error set when a catalogue cannot be read.
    bool load(const QString &folder, QString *error);
    const QList<Language> &languages() const { return m_languages; }

    // Looks a text up in a catalogue; the Dutch itself where it has no translation (then
    // *found, when given, is false).
    static QString lookUp(const QTranslator *catalogue, const QString &context, const QString &dutch,
                          const QString &key = {}, bool *found = nullptr);

private:
    QList<Language> m_languages;
};
