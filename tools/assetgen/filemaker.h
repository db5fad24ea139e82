#pragma once

#include "artifact.h"
#include "assetcontext.h"
#include "assetrequest.h"
#include "labelrecord.h"
#include "recipebook.h"
#include "translations.h"

#include <QString>
#include <QStringList>

class GlobeRenderer;
class MapLibrary;
class StarField;

// Makes one file of the catalogue: the Dutch first, then, where the file has words, the
// version of each language, which is written into the language's overlay folder
// (<language>/<path>) unless it comes out as the Dutch. Once the Dutch is made, the
// languages may be made at the same time, each in a thread of its own.
class FileMaker
{
public:
    FileMaker(const AssetRequest &request, const RecipeBook::Recipe &recipe, GlobeRenderer &globes, StarField &stars,
              MapLibrary &maps, const QString &distDir);

    // Makes and writes the Dutch file: what went wrong, or empty.
    QString makeDutch();
    // True when the Dutch file asked for anything in its language (words, the word list).
    bool hasWords() const { return m_dutch.hasWords(); }
    const QStringList &notes() const { return m_artifact.notes; }

    // Makes one language's version and says in *version what it wrote: what went wrong,
    // or empty. Notes of the recipe go to *notes.
    QString makeLanguage(const Translations::Language &language, LabelRecord::Version *version,
                         QStringList *notes) const;
    // Takes away a version of a language that the file no longer has.
    void removeLanguage(const QString &code) const;

private:
    QString overlay(const QString &code) const;

    AssetRequest m_request;
    RecipeBook::Recipe m_recipe;
    GlobeRenderer &m_globes;
    StarField &m_stars;
    MapLibrary &m_maps;
    QString m_distDir;
    AssetContext m_dutch;
    Artifact m_artifact;
    Artifact m_bare; // the Dutch before the body table's captions
    bool m_recipeWords = false;
};
