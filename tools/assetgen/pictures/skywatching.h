#pragma once

class RecipeBook;

// Scenes of the sky-watching screens (recipe "skyscene", kind=): a child pointing at a
// bright planet ("nakedeye"), a child with binoculars ("binocularchild"), the view through
// binoculars ("binocularview"), a row of observatory domes ("domes"), the warning never to
// look at the Sun through binoculars ("warning"), the Sun projected safely through a
// telescope ("projection"), children with eclipse glasses ("glasses") and the Sun seen
// through a solar filter day after day ("filtered").
class SkyWatching
{
public:
    static void addTo(RecipeBook &book);
};
