#pragma once

class RecipeBook;

// The turning-globe frame sets of the orbit screens (recipe "globeframe", set=A|B|C,
// frame=0..8): nine frames a ninth of a turn apart, so that they loop smoothly.
// A is the ball shared by most bodies: shading and a turning grid, no land, transparent
// where the coloured disc of each body's screen is meant to show through; B is Venus,
// turning the other way; C is the Earth with its clouds.
class GlobeFrames
{
public:
    static void addTo(RecipeBook &book);
};
