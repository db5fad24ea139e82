#pragma once

class RecipeBook;

// How the Sun and the planets came to be: the disc of gas and dust around the young Sun
// ("nebula", stage=sun|giant|rings), a young planet under a hail of rocks ("bombardment",
// body=), the collision that made the Moon ("giantimpact") and the belt of icy bodies
// beyond Neptune where Pluto belongs ("kuiperbelt").
class Formation
{
public:
    static void addTo(RecipeBook &book);
};
