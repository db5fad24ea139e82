/*
 * Turns a tune's text file into the bytes of a MIDI file. A request goes through reading,
 * TuneScore::parse, a check of the playing time and TuneScore::midi, in that order: the time and
 * the MIDI data can be asked for only once parsing has succeeded. A fault on the way ends the
 * request with a failure that gives the reason.
 */
#include "tunerecipe.h"

#include "assetrequest.h"
#include "music/tunescore.h"
#include "recipebook.h"

#include <QFile>

namespace {

Artifact tune(const AssetRequest &request, AssetContext &)
{
    const QString source = request.sourceFile();
    if (source.isEmpty())
        return Artifact::failure(QStringLiteral("needs source= a notes file under the catalogue's folder"));
    QFile file(source);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return Artifact::failure(QStringLiteral("cannot read %1: %2").arg(source, file.errorString()));
    TuneScore score;
    QString error;
    if (!score.parse(QString::fromUtf8(file.readAll()), &error))
        return Artifact::failure(QStringLiteral("%1: %2").arg(source, error));
    const double seconds = score.seconds();
    const double shortest = request.number(QStringLiteral("min"), 60);
    const double longest = request.number(QStringLiteral("max"), 180);
    // Both limits are inclusive: with the defaults, a tune of exactly 60 s passes and one of 59.9
    // s is refused.
    if (seconds < shortest || seconds > longest)
        return Artifact::failure(QStringLiteral("%1 plays %2 s, not %3 to %4 s")
                                     .arg(source).arg(seconds, 0, 'f', 1).arg(shortest).arg(longest));
    Artifact a;
    a.bytes = score.midi();
    return a;
}

} // namespace

void TuneRecipe::addTo(RecipeBook &book)
{
    book.add(QStringLiteral("tune"), tune);
}
