#pragma once

class RecipeBook;

// Views of the sky and of the tools to look at it: a telescope, binoculars or an
// observatory against the night sky ("instrument", kind=telescope|binoculars|observatory),
// a planet as seen through a small telescope ("eyepiece", planet=saturn|uranus|jupiter),
// a planet as a bright star over the horizon ("planetsky"), the dark sky near the Sun with
// little Mercury ("innersky"), and Venus and the young Moon at dusk ("eveningsky", placed
// where its screen's labels point).
class SkyViews
{
public:
    static void addTo(RecipeBook &book);
};
