#pragma once

class RecipeBook;

// The surface textures of the turning 3D globes (recipe "band"): the body's map, with the
// same touches as its pictures (clouds on the second Earth, Uranus's colour), as an
// equirectangular picture of power-of-two size (1024 x 512) for the graphics card.
class GlobeTextures
{
public:
    static void addTo(RecipeBook &book);
};
