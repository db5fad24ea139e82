#pragma once

class RecipeBook;

// Rings and the moons that go round in them: the ice chunks of Saturn's rings
// ("ringparticles"), small shepherd moons at the ring edges ("shepherds"), the orbits of
// the inner moons around Jupiter or Neptune ("innermoons", body=), the big moons' orbits
// around Uranus ("moonorbits") and Pluto and Charon circling their common centre
// ("plutocharon").
class MoonSystems
{
public:
    static void addTo(RecipeBook &book);
};
