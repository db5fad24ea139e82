#pragma once

class RecipeBook;

// The turning-globe frame sets of the orbit screens (recipe "globeframe", set=A|B|C,
// frame=0..8): nine frames a ninth of a turn apart, so that they loop smoothly.
// A is the ball of most bodies: shading and a turning grid, no land, in the colour of the
// disc it lies on (disc=), its axis tilted for Uranus (tilt=); B is Venus, turning the
// other way; C is the Earth with its clouds. lift= centres each on its disc.
class GlobeFrames
{
public:
    static void addTo(RecipeBook &book);
};
