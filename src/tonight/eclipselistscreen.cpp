/*
 * Fills a page with the coming eclipses for the chosen place, or with a single line when the model
 * cannot serve that place or moment or nothing is found. Loading the page and changing the
 * language both renew the place choice before the list, since showEclipses reads the place from
 * it; PlaceChoice also gets a callback that runs showEclipses again. The place and moment are
 * checked before the search, and each eclipse found becomes a few sentences made from the page's
 * own words.
 */
#include "eclipselistscreen.h"

#include "eclipsesearch.h"
#include "placechoice.h"
#include "placelist.h"
#include "controls/listbox.h"
#include "controls/textlabel.h"
#include "framework/screencontext.h"
#include "skymodel.h"
#include "textfit.h"

#include <QTimeZone>
#include <cmath>

namespace {
const QString Places = QStringLiteral("lstPlaatsen");
const QString PlaceLine = QStringLiteral("lblPlaats");
// One label an eclipse, lblVerduistering1 onward: as many eclipses are shown.
const QString Entry = QStringLiteral("lblVerduistering");
constexpr int EntryGap = 6;
const QString Warning = QStringLiteral("lblWaarschuwing");
const QString WarningBox = QStringLiteral("shpWaarschuwing");
// Lower than this, the Sun or the Moon stands low over the horizon during the eclipse.
constexpr double Low = 10.0;
} // namespace

EclipseListScreen::EclipseListScreen(const ScreenDefinition &definition, ScreenContext &context)
    : Screen(definition, context), m_words(definition.json.value(QStringLiteral("words")).toObject())
{
}

void EclipseListScreen::loadStep()
{
    Screen::loadStep();
    choosePlaceFromList();
    showEclipses();
}

void EclipseListScreen::choosePlaceFromList()
{
    // At the first call this is null, which delete accepts. Later the list of places must be made
    // anew, for it depends on the language of the content.
    delete m_place;
    m_place = new PlaceChoice(m_context.navigator, PlaceList::inLanguage(m_context.content), controlAs<ListBox>(Places), [this] { showEclipses(); }, this);
}

void EclipseListScreen::languageChanged()
{
    // m_words was filled in the constructor, so it is read again before showEclipses writes with
    // it.
    m_words = SkyWords(definition().json.value(QStringLiteral("words")).toObject());
    choosePlaceFromList();
    showEclipses();
}

QString EclipseListScreen::line(const Eclipse &eclipse, const QByteArray &timeZone) const
{
    const bool solar = eclipse.kind == Eclipse::Kind::Solar;
    // Day and hour are those of the place, not of the computer: 23:30 UTC becomes 00:30 on the
    // next day where clocks are an hour ahead.
    const QDateTime local = eclipse.greatest.toTimeZone(QTimeZone(timeZone));
    const char *type = eclipse.type == Eclipse::Type::Total ? "total" : eclipse.type == Eclipse::Type::Annular ? "annular" : "partial";
    // The covered part is rounded to a whole percentage, with 1 as the least: 0.347 gives 35.
    const QHash<QString, QString> fields{
        {QStringLiteral("date"), m_words.date(local.date())},
        {QStringLiteral("time"), m_words.time(local)},
        {QStringLiteral("type"), m_words.text(QLatin1String(type))},
        {QStringLiteral("percent"), QString::number(std::max(1L, std::lround(eclipse.covered * 100)))}};
    QStringList sentences{m_words.sentence(solar ? QStringLiteral("solar") : QStringLiteral("lunar"), fields)};
    // The altitude is the one at the greatest moment: 9.9 degrees adds this sentence, 10 does not.
    if (eclipse.altitude < Low)
        sentences << m_words.sentence(solar ? QStringLiteral("lowSun") : QStringLiteral("lowMoon"), fields);
    if (solar)
        sentences << m_words.text(QStringLiteral("warning"));
    return sentences.join(QLatin1Char(' '));
}

void EclipseListScreen::showEclipses()
{
    const SkyPlace place = m_place->current();
    const QDateTime now = m_context.now();
    setLabel(PlaceLine, m_words.sentence(QStringLiteral("place"), {{QStringLiteral("place"), place.name}}));
    const SkyModel::Problem problem = SkyModel::check(place, now);
    if (problem != SkyModel::Problem::None) {
        showLines({m_words.sentence(problem == SkyModel::Problem::InvalidPlace ? QStringLiteral("invalidPlace")
                                                                                        : QStringLiteral("outOfRange"),
                                             {{QStringLiteral("first"), QString::number(SkyModel::FirstYear)},
                                              {QStringLiteral("last"), QString::number(SkyModel::LastYear)}})});
        // This path returns before the warning is set by the eclipses found, so one still showing
        // for an earlier place has to be hidden here.
        for (const QString &name : {Warning, WarningBox})
            if (QWidget *widget = control(name))
                widget->hide();
        return;
    }
    const SkyModel model(place);
    // The search spans ten years, less when the model's last year is near: three years before
    // LastYear it is 3 + 1 - 0.1 = 3.9 years.
    const QList<Eclipse> eclipses =
        EclipseSearch(model).find(now, std::min(Years, SkyModel::LastYear + 1 - now.date().year() - 0.1));
    QStringList lines;
    bool solar = false;
    for (const Eclipse &eclipse : eclipses) {
        lines << line(eclipse, place.timeZone);
        solar = solar || eclipse.kind == Eclipse::Kind::Solar;
    }
    showLines(lines.isEmpty() ? QStringList{m_words.text(QStringLiteral("none"))} : lines);
    // The warning box belongs with the solar eclipses.
    for (const QString &name : {Warning, WarningBox})
        if (QWidget *widget = control(name))
            widget->setVisible(solar);
}

void EclipseListScreen::showLines(const QStringList &lines)
{
    // The first ones, as many as the page has labels for.
    QList<TextLabel *> labels;
    // Labels are numbered from 1, and the first missing number ends the loop, so a gap would leave
    // the later ones untouched. Past the last line, value gives an empty string, which clears text
    // from a longer list: with 4 lines and 6 labels, the last two become empty.
    for (int i = 1; auto *label = controlAs<TextLabel>(Entry + QString::number(i)); ++i) {
        label->setText(lines.value(i - 1));
        labels << label;
    }
    TextFit::stack(labels, EntryGap);
}

void EclipseListScreen::setLabel(const QString &name, const QString &text)
{
    if (auto *label = controlAs<TextLabel>(name)) {
        label->setText(text);
        TextFit::shrinkToFit(*label);
    }
}
