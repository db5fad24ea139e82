#pragma once

#include "skyplace.h"

#include <QObject>
#include <functional>

class ListBox;
class Navigator;
class PlaceList;

// The child's place: the list of towns on a sky screen, with the town chosen kept in the
// run's shared state, so that every sky screen of the run looks from the same town.
class PlaceChoice : public QObject
{
    Q_OBJECT
public:
    // list may be null (a screen without the list); changed runs when the child picks a town.
    PlaceChoice(Navigator &navigator, const PlaceList &places, ListBox *list, std::function<void()> changed,
                QObject *parent);

    SkyPlace current() const;
    void choose(const QString &name);

    // The town kept for the run, named as the other list names it (the same town in another
    // language); nothing happens while the menu that keeps it is not loaded.
    static void rename(Navigator &navigator, const PlaceList &from, const PlaceList &to);

private:
    Navigator &m_navigator;
    const PlaceList &m_places;
    ListBox *m_list;
    std::function<void()> m_changed;
};
