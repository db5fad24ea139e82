#pragma once

class RecipeBook;

// Several bodies in one picture, all lit by the same Sun: a planet with its moons, two
// sister planets side by side, a family of small moons. Recipe "group":
//   items=body@cx,cy,r[,lon,lat,lumpy-seed,elongation,flags];...
// with places and radii as shares of the picture (radius of the smaller side), and flags
// "r" for faint rings around the body. The body "saturnrings" is Saturn with its rings.
class BodyGroups
{
public:
    static void addTo(RecipeBook &book);
};
