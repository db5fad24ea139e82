#pragma once

class RecipeBook;

// Pictures of one body from its map: "globe" (any body, any view, any light, on stars,
// black or transparent) and "saturn" (with its rings, as xplanet lights them).
class PlanetPictures
{
public:
    static void addTo(RecipeBook &book);
};
