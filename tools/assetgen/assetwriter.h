#pragma once

#include "artifact.h"

#include <QString>

// Saves what a recipe made in the format the file name asks for: JPEG for .jpg, GIF89a
// for .gif, a 24-bit Windows bitmap for .bmp, the bytes as they are for anything else.
class AssetWriter
{
public:
    static bool write(const QString &fileName, const Artifact &artifact, QString *error);
};
