#include "recipebook.h"

#include "bodygroups.h"
#include "crosssection.h"
#include "earthdiagrams.h"
#include "eclipsepictures.h"
#include "formation.h"
#include "giantplanets.h"
#include "globeframes.h"
#include "globetextures.h"
#include "landscapes.h"
#include "moonsystems.h"
#include "overview.h"
#include "planetpictures.h"
#include "seasons.h"
#include "sizecomparison.h"
#include "skyviews.h"
#include "skywatching.h"
#include "spheremesh.h"
#include "starskies.h"
#include "sundiagrams.h"
#include "sunscenes.h"

RecipeBook RecipeBook::standard()
{
    RecipeBook book;
    BodyGroups::addTo(book);
    CrossSection::addTo(book);
    EarthDiagrams::addTo(book);
    EclipsePictures::addTo(book);
    Formation::addTo(book);
    GiantPlanets::addTo(book);
    GlobeFrames::addTo(book);
    GlobeTextures::addTo(book);
    Landscapes::addTo(book);
    MoonSystems::addTo(book);
    Overview::addTo(book);
    PlanetPictures::addTo(book);
    Seasons::addTo(book);
    SizeComparison::addTo(book);
    SkyViews::addTo(book);
    SkyWatching::addTo(book);
    SphereMesh::addTo(book);
    StarSkies::addTo(book);
    SunDiagrams::addTo(book);
    SunScenes::addTo(book);
    return book;
}
