#pragma once

#include "artifact.h"

#include <QMap>
#include <QString>
#include <functional>

class AssetContext;
class AssetRequest;

// The recipes by name: each drawing class adds the recipes it offers.
class RecipeBook
{
public:
    using Recipe = std::function<Artifact(const AssetRequest &, AssetContext &)>;

    void add(const QString &name, const Recipe &recipe) { m_recipes.insert(name, recipe); }
    const Recipe *find(const QString &name) const
    {
        const auto it = m_recipes.constFind(name);
        return it == m_recipes.cend() ? nullptr : &it.value();
    }
    QStringList names() const { return m_recipes.keys(); }

    // Every recipe of the generator.
    static RecipeBook standard();

private:
    QMap<QString, Recipe> m_recipes;
};
