#pragma once

class RecipeBook;

// Close views of the Sun: its grainy surface ("granulation"), a sunspot ("sunspot"), a
// great prominence on its edge ("prominence"), a flare throwing out a cloud of gas
// ("flare"), the corona at a total eclipse ("coronaphoto"), northern lights ("aurora") and
// a sunset over the sea ("sunset").
class SunScenes
{
public:
    static void addTo(RecipeBook &book);
};
