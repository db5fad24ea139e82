#include "speechlanguage.h"

#include <QMutex>
#include <map>

namespace {

// The words with their back references (\1 to \9) filled in from the match.
QString expanded(const QString &words, const QRegularExpressionMatch &match)
{
    QString result;
    for (qsizetype i = 0; i < words.size(); ++i) {
        if (words.at(i) == QLatin1Char('\\') && i + 1 < words.size() && words.at(i + 1).isDigit()) {
            result += match.captured(words.at(++i).digitValue());
            continue;
        }
        result += words.at(i);
    }
    return result;
}

// The number written just before a place in the text ("1,5 " before "km"); empty: none.
QStringView numberBefore(const QString &text, qsizetype at)
{
    static const QRegularExpression number(QStringLiteral("(?<![\\w.,])(\\d[\\d.,]*\\d|\\d)\\s*$"));
    const QRegularExpressionMatch match = number.match(QStringView(text).left(at));
    return match.hasMatch() ? match.capturedView(1) : QStringView();
}

} // namespace

const SpeechLanguage &SpeechLanguage::of(const QString &code)
{
    // The language is what stands before a territory or a variant ("fr-be", "de_AT").
    qsizetype end = 0;
    while (end < code.size() && code.at(end).isLetter())
        ++end;
    const QString language = code.left(end).toLower();
    if (language == QLatin1String("fr"))
        return french();
    if (language == QLatin1String("en"))
        return english();
    if (language == dutch().code || language.size() < 2)
        return dutch();
    const QLocale::Language spoken = QLocale::codeToLanguage(language);
    if (spoken == QLocale::AnyLanguage || spoken == QLocale::C)
        return dutch();
    return withoutRules(language, spoken);
}

const SpeechLanguage &SpeechLanguage::withoutRules(const QString &code, QLocale::Language spoken)
{
    // Made once per language and kept, so that a reader may hold on to it; a background
    // connection may ask for one at the same time.
    static QMutex mutex;
    static std::map<QString, SpeechLanguage> languages;
    const QMutexLocker lock(&mutex);
    auto [found, added] = languages.try_emplace(code);
    if (added) {
        SpeechLanguage &language = found->second;
        language.code = code;
        language.language = spoken;
        // Any voice of the language; the abbreviations that many languages write alike; no
        // spoken-word table, for the voice reads symbols and units in its own language.
        language.abbreviations = {
            QStringLiteral("ca."),  QStringLiteral("cf."),  QStringLiteral("dr."),  QStringLiteral("prof."),
            QStringLiteral("st."),  QStringLiteral("nr."),  QStringLiteral("max."), QStringLiteral("min."),
            QStringLiteral("vs."),
        };
        language.abbreviationsInAnyCase = true;
    }
    return found->second;
}

bool SpeechLanguage::isAbbreviation(const QString &word) const
{
    if (abbreviationsInAnyCase)
        return abbreviations.contains(word.toLower());
    if (abbreviations.contains(word))
        return true;
    // "Env. 5 km" at the start of a sentence is the abbreviation "env.".
    return !word.isEmpty() && word.front().isUpper() && abbreviations.contains(word.front().toLower() + word.mid(1));
}

QString SpeechLanguage::spoken(const QString &sentence) const
{
    QString spoken = sentence;
    spoken.replace(QChar(0x00A0), QLatin1Char(' ')).replace(QChar(0x202F), QLatin1Char(' '));
    for (const Rule &rule : rules) {
        if (!rule.compute && (rule.singular.isEmpty() || !singular)) {
            spoken.replace(rule.pattern, rule.words);
            continue;
        }
        QString result;
        qsizetype done = 0;
        QRegularExpressionMatchIterator matches = rule.pattern.globalMatch(spoken);
        while (matches.hasNext()) {
            const QRegularExpressionMatch match = matches.next();
            result += QStringView(spoken).mid(done, match.capturedStart() - done);
            if (rule.compute)
                result += rule.compute(match);
            else
                result += expanded(singular(numberBefore(spoken, match.capturedStart())) ? rule.singular : rule.words, match);
            done = match.capturedEnd();
        }
        result += QStringView(spoken).mid(done);
        spoken = result;
    }
    return spoken.simplified();
}

SpeechLanguage::Rule SpeechLanguage::rule(const char *pattern, const char *words, const char *singular)
{
    return Rule{QRegularExpression(QString::fromUtf8(pattern), QRegularExpression::UseUnicodePropertiesOption),
                QString::fromUtf8(words), QString::fromUtf8(singular), {}};
}

SpeechLanguage::Rule SpeechLanguage::computed(const char *pattern, std::function<QString(const QRegularExpressionMatch &)> compute)
{
    return Rule{QRegularExpression(QString::fromUtf8(pattern), QRegularExpression::UseUnicodePropertiesOption), {}, {},
                std::move(compute)};
}

SpeechLanguage::Rule SpeechLanguage::digitGroups()
{
    return computed("(?<![\\d.,])[1-9]\\d{0,2}(?:[ \\x{00A0}\\x{202F}]\\d{3})+(?!\\d)", [](const QRegularExpressionMatch &match) {
        QString number = match.captured(0);
        number.removeIf([](QChar c) { return c.isSpace(); });
        return number;
    });
}
