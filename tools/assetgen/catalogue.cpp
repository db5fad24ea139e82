#include "catalogue.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>

bool Catalogue::load(const QString &fileName, QString *error)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        *error = QStringLiteral("cannot read %1: %2").arg(fileName, file.errorString());
        return false;
    }
    return parse(QString::fromUtf8(file.readAll()), error);
}

bool Catalogue::parse(const QString &text, QString *error)
{
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    static const QRegularExpression safePath(QStringLiteral("^[A-Za-z0-9]+/[A-Za-z0-9-]+\\.(jpg|gif|bmp|X|mpeg|txt|mid)$"));
    // A source text lies in the repository's own folders, never above them.
    static const QRegularExpression safeSource(QStringLiteral("^[A-Za-z0-9]+(/[A-Za-z0-9-]+)*\\.txt$"));
    m_entries.clear();
    QSet<QString> seen;
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (int i = 0; i < lines.size(); ++i) {
        // "#" starts a comment at the start of a line or after a blank; colours such as
        // halo=#7fb2ff stay.
        QString line = lines[i];
        const int hash = line.indexOf(QRegularExpression(QStringLiteral("(^|\\s)#")));
        if (hash >= 0)
            line.truncate(hash);
        line = line.trimmed();
        if (line.isEmpty())
            continue;
        const QStringList words = line.split(blanks, Qt::SkipEmptyParts);
        const auto fail = [&](const QString &why) {
            *error = QStringLiteral("catalogue line %1: %2").arg(i + 1).arg(why);
            return false;
        };
        if (words.size() < 2)
            return fail(QStringLiteral("needs a path and a recipe"));
        AssetRequest request;
        request.path = words[0];
        request.recipe = words[1];
        request.line = line;
        if (!safePath.match(request.path).hasMatch())
            return fail(QStringLiteral("bad file name \"%1\"").arg(request.path));
        if (seen.contains(request.path))
            return fail(QStringLiteral("\"%1\" is listed twice").arg(request.path));
        seen.insert(request.path);
        for (int w = 2; w < words.size(); ++w) {
            const int eq = words[w].indexOf(QLatin1Char('='));
            if (eq <= 0)
                return fail(QStringLiteral("\"%1\" is not key=value").arg(words[w]));
            request.params.insert(words[w].left(eq), words[w].mid(eq + 1));
        }
        if (request.has(QStringLiteral("source")) && !safeSource.match(request.text(QStringLiteral("source"))).hasMatch())
            return fail(QStringLiteral("bad source file \"%1\"").arg(request.text(QStringLiteral("source"))));
        m_entries.append(request);
    }
    return true;
}
