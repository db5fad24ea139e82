// Checks translations before they reach the program: that every translated label fits its box
// as the Dutch does and runs seven lines at most, and that a translation keeps what the
// program fills in or needs (placeholders, access keys, the caption's blanks, the form of a
// description and of a word-list entry).
//
//   korvalinde-fitcheck FILE.po...     (prints one line a problem; exits 1 when there is one)

#include "base/contentstore.h"
#include "base/definitiontexts.h"
#include "base/units.h"
#include "controls/textlabel.h"

#include <QApplication>
#include <QFile>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QStringEncoder>

#include <cstdio>

namespace {

// msgctxt to msgstr of the PO files given, untranslated entries left out.
QHash<QString, QString> readPo(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        std::fprintf(stderr, "cannot read %s\n", qPrintable(path));
        std::exit(2);
    }
    QHash<QString, QString> entries;
    QString field, context, text;
    QHash<QString, QString> current;
    const auto unquote = [](QString s) {
        s = s.trimmed().mid(1).chopped(1);
        QString out;
        for (qsizetype i = 0; i < s.size(); ++i) {
            if (s[i] == QLatin1Char('\\') && i + 1 < s.size()) {
                const QChar c = s[++i];
                out += c == QLatin1Char('n') ? QChar('\n') : c == QLatin1Char('r') ? QChar('\r') : c == QLatin1Char('t') ? QChar('\t') : c;
            } else {
                out += s[i];
            }
        }
        return out;
    };
    const auto finish = [&] {
        if (!current.value("msgctxt").isEmpty() && !current.value("msgstr").isEmpty())
            entries.insert(current.value("msgctxt"), current.value("msgstr"));
        current.clear();
    };
    for (const QString &line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'))) {
        if (line.startsWith(QLatin1Char('#')))
            continue;
        if (line.trimmed().isEmpty()) {
            finish();
            continue;
        }
        if (line.startsWith(QLatin1Char('"'))) {
            current[field] += unquote(line);
            continue;
        }
        field = line.section(QLatin1Char(' '), 0, 0);
        if (field == QLatin1String("msgctxt") && current.contains("msgctxt"))
            finish();
        current[field] = unquote(line.section(QLatin1Char(' '), 1));
    }
    finish();
    return entries;
}

QFont fontOf(const QJsonObject &font)
{
    return Units::arial(font.value(QStringLiteral("size")).toDouble(15.75), font.value(QStringLiteral("bold")).toBool(),
                        font.value(QStringLiteral("underline")).toBool(), font.value(QStringLiteral("italic")).toBool());
}

struct Measure
{
    int requiredHeight = 0;
    int requiredWidth = 0;
    int lines = 0;
    bool wraps = false;
};

Measure measure(const QJsonObject &style, const QRect &box, const QString &text)
{
    TextLabel label;
    label.setGeometry(box);
    label.setTextFont(fontOf(style.value(QStringLiteral("font")).toObject()));
    label.setWordWrap(style.value(QStringLiteral("wrap")).toBool(true));
    label.setHalo(style.value(QStringLiteral("halo")).toBool(false));
    label.setText(text);
    label.setAutoSize(style.value(QStringLiteral("autosize")).toBool(false));
    Measure m;
    m.requiredHeight = label.requiredHeight();
    m.requiredWidth = label.requiredWidth();
    // A label that does not wrap is cut off where its text runs past its box.
    m.wraps = label.wordWrap() && (m.requiredHeight > label.fontMetrics().height() || m.requiredWidth > label.width());
    m.lines = qRound(double(m.requiredHeight) / label.fontMetrics().lineSpacing());
    return m;
}

QStringList placeholders(const QString &text)
{
    static const QRegularExpression pattern(QStringLiteral("%\\d|\\{\\w+\\}"));
    QStringList found;
    for (auto it = pattern.globalMatch(text); it.hasNext();)
        found << it.next().captured();
    found.sort();
    return found;
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QHash<QString, QString> translations;
    for (const QString &path : app.arguments().mid(1)) {
        const QHash<QString, QString> more = readPo(path);
        for (auto it = more.begin(); it != more.end(); ++it)
            translations.insert(it.key(), it.value());
    }
    QStringList problems;
    const auto problem = [&](const QString &where, const QString &what) { problems << where + QStringLiteral(": ") + what; };

    // The texts' own form, wherever they come from.
    QStringEncoder windows1252("windows-1252");
    for (auto it = translations.cbegin(); it != translations.cend(); ++it) {
        const QString &where = it.key();
        const QString &text = it.value();
        Q_UNUSED(windows1252);
        if (where.endsWith(QLatin1String(".description"))
            && (text.size() < 20 || text.size() > 200 || !text.front().isUpper() || !text.endsWith(QLatin1Char('.'))))
            problem(where, QStringLiteral("a description runs 20 to 200 characters, starts with a capital and ends with a full stop"));
        if (where.startsWith(QLatin1String("wordlist|"))) {
            const QStringList parts = text.split(QLatin1Char('|'));
            if (parts.size() != 2 || parts[0].trimmed() != parts[0] || parts[1].trimmed() != parts[1] || parts[0].isEmpty())
                problem(where, QStringLiteral("an entry is \"word|meaning\", one bar, no blanks around it"));
            QStringEncoder encoder("windows-1252");
            (void)encoder.encode(text);
            if (encoder.hasError())
                problem(where, QStringLiteral("holds a character that Windows-1252 lacks"));
        }
    }

    ContentStore store;
    QFile chromeFile(QStringLiteral(":/content/chrome.json"));
    chromeFile.open(QIODevice::ReadOnly);
    const ChromeCatalogue chrome = ChromeCatalogue::parse(chromeFile.readAll(), chromeFile.fileName());
    for (const QString &name : store.screenNames()) {
        QFile file(QStringLiteral(":/content/screens/") + name + QStringLiteral(".json"));
        file.open(QIODevice::ReadOnly);
        const QJsonObject dutch = QJsonDocument::fromJson(file.readAll()).object();
        for (const TranslatableText &text : DefinitionTexts::ofScreen(dutch)) {
            const QString where = text.context + QLatin1Char('|') + text.key;
            const QString translated = translations.value(where);
            if (translated.isEmpty())
                continue;
            if (placeholders(translated) != placeholders(text.dutch))
                problem(where, QStringLiteral("keeps the placeholders %1").arg(placeholders(text.dutch).join(QLatin1Char(' '))));
            if (text.dutch.count(QLatin1Char('&')) != translated.count(QLatin1Char('&')))
                problem(where, QStringLiteral("has as many & as the Dutch"));
            if (text.key == QLatin1String("caption")) {
                static const QRegularExpression leading(QStringLiteral("^\\s*"));
                if (leading.match(text.dutch).capturedLength() != leading.match(translated).capturedLength())
                    problem(where, QStringLiteral("keeps the Dutch caption's leading blanks"));
            }
            if (!text.key.endsWith(QLatin1String(".text")))
                continue;
            const ControlDefinition *control = store.screen(name).control(text.key.section(QLatin1Char('.'), 0, 0));
            if (!control || control->type != QLatin1String("label"))
                continue;
            const QJsonObject style = store.textStyle(*control);
            const QRect box = Units::pixels(control->rect);
            const Measure before = measure(style, box, text.dutch);
            const Measure after = measure(style, box, translated);
            if (after.requiredHeight > box.height() && after.requiredHeight > before.requiredHeight)
                problem(where, QStringLiteral("needs %1 px of height, has %2 (the Dutch needs %3): write it shorter")
                                   .arg(after.requiredHeight).arg(box.height()).arg(before.requiredHeight));
            else if (!after.wraps && after.requiredWidth > box.width() + 1 && after.requiredWidth > before.requiredWidth)
                problem(where, QStringLiteral("is %1 px wide, has %2 (the Dutch is %3): write it shorter")
                                   .arg(after.requiredWidth).arg(box.width()).arg(before.requiredWidth));
            const qsizetype words = translated.split(QLatin1Char(' '), Qt::SkipEmptyParts).size();
            if (after.lines > 7 && words > after.lines)
                problem(where, QStringLiteral("runs %1 lines; a paragraph runs seven at most").arg(after.lines));
        }
    }
    for (const QString &line : problems)
        std::printf("%s\n", qPrintable(line));
    std::printf("%lld problem(s) in %lld translated texts\n", qlonglong(problems.size()), qlonglong(translations.size()));
    return problems.isEmpty() ? 0 : 1;
}
