#pragma once

#include <QString>
#include <QStringList>

// Makes every file of the catalogue that is missing or out of date, two at a time per
// core, and records what it made in the stamp file.
class Generator
{
public:
    struct Options {
        QString distDir;
        QString workDir;
        QString catalogue;
        bool force = false;
        QStringList only; // when not empty: just these paths (or path prefixes)
    };

    // 0 on success; the number of failed files otherwise (errors go to stderr).
    static int run(const Options &options);

    // A fingerprint of the generator's own code, changed by every source edit.
    static QString codeVersion();
};
