#pragma once

class RecipeBook;

// Standing on other worlds: sunrise on Mercury ("sunrise"), the volcanic plains of Venus
// ("volcanoland", variant=1|2), the Earth rising over the Moon ("earthrise"), the Moon's
// airless land ("moonland"), a footprint in moon dust ("footprint"), a lake on Titan
// ("titanland"), the far small Sun seen from Pluto ("plutoland") and the dark geysers of
// Triton ("geysers").
class Landscapes
{
public:
    static void addTo(RecipeBook &book);
};
