#pragma once

class RecipeBook;

// Star skies from the real catalogue: "starsky" (a still sky; horizon=1 adds a dark
// landscape at the bottom), "milkyway" (towards the centre of the galaxy) and
// "introstars" (the animated intro: twinkling stars and a shooting star, looping).
class StarSkies
{
public:
    static void addTo(RecipeBook &book);
};
