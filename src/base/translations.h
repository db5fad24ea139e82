#pragma once

#include "language.h"

#include <QStringList>
#include <QTranslator>
#include <memory>
#include <vector>

// The program's own translations of one language, installed into the application: the
// texts of the definitions, of the quiz and of the code. Each part is a compiled catalogue,
// root/<language>/<part>.qm; a part that is missing leaves its texts in Dutch.
class Translations
{
public:
    explicit Translations(QString root = compiledTranslations()) : m_root(std::move(root)) {}
    ~Translations();
    Translations(const Translations &) = delete;
    Translations &operator=(const Translations &) = delete;

    static QStringList parts() { return {QStringLiteral("screens"), QStringLiteral("quiz"), QStringLiteral("program")}; }

    // Takes the catalogues of the language installed before away and installs those of this
    // one; Dutch, the texts' own language, installs none. Returns the parts installed.
    QStringList install(Language language);
    Language language() const { return m_language; }

private:
    void removeInstalled();

    QString m_root;
    Language m_language = Language::Dutch;
    std::vector<std::unique_ptr<QTranslator>> m_installed;
};
