#include "filemaker.h"

#include "assetwriter.h"
#include "captionwriter.h"

#include <QFile>

namespace {

QString problemWithRoom(const AssetContext &context, const Artifact &artifact)
{
    const QSize picture = artifact.frames.isEmpty() ? QSize() : artifact.frames.first().size();
    return context.roomProblem(picture);
}

bool sameFile(const Artifact &a, const Artifact &b)
{
    return a.frames == b.frames && a.bytes == b.bytes;
}

} // namespace

FileMaker::FileMaker(const AssetRequest &request, const RecipeBook::Recipe &recipe, GlobeRenderer &globes,
                     StarField &stars, MapLibrary &maps, const QString &distDir)
    : m_request(request), m_recipe(recipe), m_globes(globes), m_stars(stars), m_maps(maps), m_distDir(distDir),
      m_dutch(globes, stars, maps)
{
}

QString FileMaker::makeDutch()
{
    m_artifact = m_recipe(m_request, m_dutch);
    m_recipeWords = m_dutch.hasWords();
    m_bare = m_artifact;
    if (m_artifact.error.isEmpty())
        CaptionWriter::write(m_request.path, m_artifact, m_dutch);
    QString error = m_artifact.error.isEmpty() ? m_dutch.error() : m_artifact.error;
    if (error.isEmpty())
        error = problemWithRoom(m_dutch, m_artifact);
    if (error.isEmpty())
        AssetWriter::write(m_distDir + QLatin1Char('/') + m_request.path, m_artifact, &error);
    return error;
}

QString FileMaker::makeLanguage(const Translations::Language &language, LabelRecord::Version *version,
                                QStringList *notes) const
{
    AssetContext own(m_globes, m_stars, m_maps, &language);
    // Words the recipe writes itself need the recipe once more; the body table's captions
    // go on the picture as the recipe drew it.
    Artifact translated = m_recipeWords ? m_recipe(m_request, own) : m_bare;
    if (translated.error.isEmpty())
        CaptionWriter::write(m_request.path, translated, own);
    QString error = translated.error.isEmpty() ? own.error() : translated.error;
    if (error.isEmpty())
        error = problemWithRoom(own, translated);
    *notes = translated.notes;
    version->own = !sameFile(translated, m_artifact);
    version->labels = own.labels();
    for (const AssetContext *context : std::initializer_list<const AssetContext *>{&m_dutch, &own})
        for (const AssetContext::Placement &placement : context->placements())
            version->areas.append(placement.box);
    if (error.isEmpty() && version->own)
        AssetWriter::write(overlay(language.code), translated, &error);
    else if (error.isEmpty())
        removeLanguage(language.code);
    return error;
}

void FileMaker::removeLanguage(const QString &code) const
{
    QFile::remove(overlay(code));
}

QString FileMaker::overlay(const QString &code) const
{
    return m_distDir + QLatin1Char('/') + code + QLatin1Char('/') + m_request.path;
}
