#pragma once

class RecipeBook;

// Cut-away pictures of a body: the real surface, with a wedge cut out on the right that
// shows the layers inside, the core at the centre of the picture and the crust at the rim.
// Recipe "section", setting body=.
class CrossSection
{
public:
    static void addTo(RecipeBook &book);
};
