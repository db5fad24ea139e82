#include "recipebook.h"

#include "bodygroups.h"
#include "crosssection.h"
#include "planetpictures.h"
#include "sizecomparison.h"

RecipeBook RecipeBook::standard()
{
    RecipeBook book;
    BodyGroups::addTo(book);
    CrossSection::addTo(book);
    PlanetPictures::addTo(book);
    SizeComparison::addTo(book);
    return book;
}
