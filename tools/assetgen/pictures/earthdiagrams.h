#pragma once

class RecipeBook;

// Drawings that explain the Earth and the Moon: the Earth's magnetic field ("magnetism"),
// the layers of the air ("atmosphere"), the greenhouse effect on the Earth or Venus
// ("greenhouse", body=), the world with the Earth or the Sun in the middle ("worldmodel",
// centre=earth|sun), the tides ("tides"), the Moon keeping the same face to us
// ("sameside") and the phases of the Moon ("moonphases").
class EarthDiagrams
{
public:
    static void addTo(RecipeBook &book);
};
