#pragma once

#include <QString>

class RecipeBook;

// The Earth beside another body at their true relative size, the smaller on the left
// (recipe "compare", setting body=); the fact sheets join the two names to them.
class SizeComparison
{
public:
    static void addTo(RecipeBook &book);
    // Equatorial radius in kilometres of the bodies the program shows.
    static double radiusKm(const QString &body);
};
