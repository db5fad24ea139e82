#pragma once

#include "pagetext.h"

// A screen whose text to read aloud is not its page text in reading order, such as the
// glossary with its chosen word and meaning.
class ReadAloudSource
{
public:
    virtual ~ReadAloudSource() = default;
    virtual QList<PageTextItem> textToReadAloud() const = 0;
};
