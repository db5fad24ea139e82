#pragma once

class RecipeBook;

// The eclipse pictures: the animation frames of a solar eclipse ("eclipseframe",
// frame=0..20), the Sun and Moon in the sky at each stage ("eclipsesky",
// stage=first|partial|crescent|diamond|total|last|cover), the Sun, Moon and Earth in a
// line with their shadows ("eclipsegeometry", kind=solar|sizes|lunar), the Moon's
// shadow on the Earth ("moonshadowearth") and the lunar eclipse ("lunareclipse",
// stage=total|sequence|sky|why|partial).
class EclipsePictures
{
public:
    static void addTo(RecipeBook &book);
};
