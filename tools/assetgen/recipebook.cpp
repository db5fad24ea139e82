#include "recipebook.h"

#include "film/lunareclipsefilm.h"
#include "mesh/spheremesh.h"
#include "music/tunerecipe.h"
#include "pictures/bodygroups.h"
#include "pictures/crosssection.h"
#include "pictures/earthdiagrams.h"
#include "pictures/eclipsepictures.h"
#include "pictures/formation.h"
#include "pictures/giantplanets.h"
#include "pictures/globeframes.h"
#include "pictures/globetextures.h"
#include "pictures/landscapes.h"
#include "pictures/moonsystems.h"
#include "pictures/overview.h"
#include "pictures/planetpictures.h"
#include "pictures/seasons.h"
#include "pictures/sizecomparison.h"
#include "pictures/skyviews.h"
#include "pictures/skywatching.h"
#include "pictures/starskies.h"
#include "pictures/sundiagrams.h"
#include "pictures/sunscenes.h"
#include "wordlist/glossarywords.h"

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
    LunarEclipseFilm::addTo(book);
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
    GlossaryWords::addTo(book);
    TuneRecipe::addTo(book);
    return book;
}
