#pragma once

class RecipeBook;

// Drawings that explain the Sun: how its light works its way out from the core
// ("sunenergy"), how many Earths fit across it ("sunscale"), hydrogen fusing into helium
// ("fusion"), its magnetic loops ("sunmagnetic"), light's eight-minute trip to the Earth
// ("lighttravel"), the Sun beside bigger stars ("starsizes") and the solar wind meeting
// the Earth's magnetic field ("solarwind").
class SunDiagrams
{
public:
    static void addTo(RecipeBook &book);
};
