#pragma once

#include <QByteArray>

class RecipeBook;

// The globe mesh as a DirectX .X text file (recipe "mesh"): a unit sphere with y up, in
// rings from the north pole down and segments around, with outward normals and texture
// coordinates that wrap the texture once around (u from 0 to 1, v from 0 at the north
// pole to 1 at the south pole). Faces run clockwise seen from outside, as Direct3D's
// left-handed coordinates want; the texture's middle (u = 0.5) faces -z, the camera.
class SphereMesh
{
public:
    static void addTo(RecipeBook &book);
    static QByteArray build(int rings, int segments);
};
