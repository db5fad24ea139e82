#pragma once

#include "artifact.h"

#include <QString>

class AssetContext;

// Writes the captions and marks that the body table lists for a file on every frame, in
// the context's language: white letters ringed with black, so that they read over space,
// the Sun or a planet alike. Each caption's box is recorded in the context.
class CaptionWriter
{
public:
    static void write(const QString &path, Artifact &artifact, AssetContext &context);
};
