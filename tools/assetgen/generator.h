#pragma once

#include <QString>
#include <QStringList>

// Makes every file of the catalogue that is missing or out of date, two at a time per
// core, and records what it made in the stamp file. A file with words is made once more
// per language into that language's overlay folder (<language>/<path>), unless it would
// come out as the Dutch one.
class Generator
{
public:
    struct Options {
        QString distDir;
        QString workDir;
        QString catalogue;
        bool force = false;
        QStringList only; // when not empty: just these paths (or path prefixes)
        // One folder per language with its catalogues (see Translations); empty: Dutch only.
        QString translations;
    };

    // 0 on success; the number of failed files otherwise (errors go to stderr).
    static int run(const Options &options);

    // A fingerprint of the generator's own code, changed by every source edit.
    static QString codeVersion();
};
