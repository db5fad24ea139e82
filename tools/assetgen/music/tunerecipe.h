#pragma once

class RecipeBook;

// The recipe "tune": a MIDI file made from a tune's notes in the notation of
// music/README.md, read from the catalogue line's "source=" file. The tune must play
// between min= and max= seconds (60 and 180 unless the line says otherwise).
class TuneRecipe
{
public:
    static void addTo(RecipeBook &book);
};
