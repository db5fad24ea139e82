/*
 * Links a list of towns to one text field in the shared state. The town is looked up there on
 * every call instead of being held here, so objects using the same navigator agree.
 */
#include "placechoice.h"

#include "placelist.h"
#include "controls/listbox.h"
#include "framework/sharedstate.h"

namespace {
// The menu's hidden text box that keeps the town for the run.
const QString PlaceField = QStringLiteral("txtPlaats");
} // namespace

PlaceChoice::PlaceChoice(Navigator &navigator, const PlaceList &places, ListBox *list, std::function<void()> changed,
                         QObject *parent)
    : QObject(parent), m_navigator(navigator), m_places(places), m_list(list), m_changed(std::move(changed))
{
    if (!m_list)
        return;
    m_list->setEntries(m_places.names());
    // Rows follow the order of names(), so the index there is the row.
    m_list->setCurrentRow(int(m_places.names().indexOf(current().name)));
    connect(m_list, &ListBox::entryChosen, this, [this](int row) { choose(m_list->entry(row)); });
}

SkyPlace PlaceChoice::current() const
{
    return m_places.placeOrDefault(SharedState(m_navigator).field(PlaceField));
}

void PlaceChoice::choose(const QString &name)
{
    // An unknown name or the town already in use stores nothing and does not run the callback.
    if (!m_places.find(name) || name == current().name)
        return;
    SharedState(m_navigator).setField(PlaceField, name);
    if (m_changed)
        m_changed();
}

void PlaceChoice::rename(Navigator &navigator, const PlaceList &from, const PlaceList &to)
{
    SharedState state(navigator);
    const std::optional<QString> kept = state.loadedField(PlaceField);
    if (!kept)
        return;
    // Towns are matched by position, so both lists must have the same order; an unknown name stays
    // as it was.
    const qsizetype index = from.names().indexOf(*kept);
    if (index >= 0 && index < to.names().size())
        state.setField(PlaceField, to.names().at(index));
}
