#pragma once

class RecipeBook;

// Drawings of the giant planets: Jupiter's or Uranus's thin rings ("ringedplanet",
// body=), the three cloud layers of Jupiter ("cloudlayers"), a great storm beside the
// Earth for size ("stormcompare", body=jupiter|neptune), a moon's shadow on Jupiter
// ("moonshadow"), the other planets beside Jupiter ("jupiterplanets") and Saturn's rings
// seen from ever other angles over the years ("ringtilt").
class GiantPlanets
{
public:
    static void addTo(RecipeBook &book);
};
