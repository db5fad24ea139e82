#pragma once

class RecipeBook;

// The film of a total lunar eclipse ("lunarfilm", for Beeld2/maan.mpeg): the full Moon,
// drawn from its real map, before a star background; the Earth's half shadow and core
// shadow slide over it, it turns copper red at totality and comes out again, with a short
// caption of each phase in the film's language. Settings: size= (sides a multiple of 16), seconds=,
// pause= (seconds of full Moon before and after), fps=, kbps=.
class LunarEclipseFilm
{
public:
    static void addTo(RecipeBook &book);
};
