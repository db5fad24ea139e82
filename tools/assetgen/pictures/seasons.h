#pragma once

class RecipeBook;

// Why there are seasons: the Earth lit from the Sun at the start of each season with its
// tilted axis ("season", month=3|6|9|12), sunlight falling steeply or slanting in summer
// and winter ("sunrays"), the Earth's orbit with the four seasons ("earthorbit"), and
// Uranus lying on its side: its orbit with the poles in turn towards the Sun
// ("uranusseasons", drawn to sit under the pole labels of its screen) and its tilt
// ("uranustilt").
class Seasons
{
public:
    static void addTo(RecipeBook &book);
};
