#include "glossarywords.h"

#include "assetcontext.h"
#include "assetrequest.h"
#include "recipebook.h"
#include "translations.h"
#include "wordlistbuilder.h"

#include <QFile>
#include <QTranslator>

namespace {

Artifact wordList(const AssetRequest &request, AssetContext &ctx)
{
    QFile source(request.sourceFile());
    if (!source.open(QIODevice::ReadOnly | QIODevice::Text))
        return Artifact::failure(QStringLiteral("cannot read the source %1").arg(request.sourceFile()));
    const QString text = QString::fromUtf8(source.readAll());
    QString error;
    Artifact a;
    const QTranslator *catalogue = ctx.wordList();
    if (!catalogue || catalogue->isEmpty()) {
        a.bytes = WordListBuilder::dutch(text, &error);
    } else {
        const auto translation = [catalogue](const QString &word, const QString &line) {
            bool found = false;
            const QString own = Translations::lookUp(catalogue, QStringLiteral("wordlist"), line, word, &found);
            return found ? own : QString();
        };
        a.bytes = WordListBuilder::translated(text, translation, ctx.locale(), &error, &a.notes);
    }
    if (a.bytes.isEmpty())
        return Artifact::failure(QStringLiteral("%1: %2").arg(request.text(QStringLiteral("source")), error));
    return a;
}

} // namespace

void GlossaryWords::addTo(RecipeBook &book)
{
    book.add(QStringLiteral("wordlist"), wordList);
}
