/*
 * Runs the evening sky page from two pieces of state, the evening shown and the UTC moment within
 * it. showEvening() sets both, builds the model where needed and ends in showMoment(), which turns
 * the moment into a report and fills the labels and the picture. The hour buttons change the
 * moment alone and call showMoment() directly. Both read the town from m_place, so the place
 * choice has to exist before either runs.
 */
#include "tonightscreen.h"

#include "horizonview.h"
#include "placechoice.h"
#include "placelist.h"
#include "controls/listbox.h"
#include "controls/textlabel.h"
#include "framework/screencontext.h"
#include "skymodel.h"
#include "textfit.h"
#include "tonightreport.h"

#include <QTimeZone>

namespace {
// These names must match the controls in the screen definition; a label that is not found there is
// passed over.
const QString Picture = QStringLiteral("picHorizon");
const QString Places = QStringLiteral("lstPlaatsen");
const QString DayLine = QStringLiteral("lblDag");
const QString HourLine = QStringLiteral("lblUur");
// One label a body, lblHemel1 onward.
const QString SkyText = QStringLiteral("lblHemel");
constexpr int LineGap = 4;
const QString Earlier = QStringLiteral("cmdVroeger");
const QString Later = QStringLiteral("cmdLater");
const QString Tomorrow = QStringLiteral("cmdMorgen");
const QString NextWeek = QStringLiteral("cmdVolgendeWeek");
// The picture first shows the sky this long after sunset, on a quarter of an hour.
constexpr qint64 AfterSunsetSecs = 3600;
constexpr qint64 QuarterSecs = 900;
} // namespace

TonightScreen::TonightScreen(const ScreenDefinition &definition, ScreenContext &context)
    : Screen(definition, context), m_words(definition.json.value(QStringLiteral("words")).toObject())
{
}

// Defined here because destroying the unique_ptr needs the complete SkyModel, which the header
// only declares.
TonightScreen::~TonightScreen() = default;

void TonightScreen::loadStep()
{
    Screen::loadStep();
    choosePlaceFromList();
    // The picture is optional: without this control m_horizon stays null and the page tells the
    // sky in text alone.
    if (QWidget *box = control(Picture)) {
        m_horizon = new HorizonView(definition().json.value(QStringLiteral("horizon")).toObject(), m_words, box);
        m_horizon->show();
    }
    const SkyPlace place = m_place->current();
    // Today is the date on the town's clock: at 23:30 UTC on 4 May it is already 5 May in a town
    // two hours ahead.
    showEvening(m_context.now().toTimeZone(QTimeZone(place.timeZone)).date());
}

void TonightScreen::choosePlaceFromList()
{
    // Also called on a change of language, so the former choice goes first; on the first call the
    // pointer is null and delete does nothing.
    delete m_place;
    m_place = new PlaceChoice(m_context.navigator, PlaceList::inLanguage(m_context.content), controlAs<ListBox>(Places), [this] {
        // Dropping the model makes showEvening() build one for the new town, whatever its name.
        m_model.reset();
        showEvening(m_evening);
    }, this);
}

void TonightScreen::languageChanged()
{
    // The same evening and hour, told in the new language; the towns by their names in it.
    m_words = SkyWords(definition().json.value(QStringLiteral("words")).toObject());
    choosePlaceFromList();
    m_model.reset();
    // showEvening() puts m_moment back to an hour after sunset, so the hour the child had reached
    // is kept here and restored after it.
    const QDateTime moment = m_moment;
    showEvening(m_evening);
    m_moment = moment;
    showMoment();
}

void TonightScreen::clicked(const QString &control)
{
    if (control == Earlier || control == Later) {
        // Moves the UTC moment, so a change to summer time does not disturb the step. m_evening
        // stays, even past midnight, and "tomorrow" still counts from the evening shown.
        m_moment = m_moment.addSecs(control == Earlier ? -3600 : 3600);
        showMoment();
    } else if (control == Tomorrow || control == NextWeek) {
        showEvening(m_evening.addDays(control == Tomorrow ? 1 : 7));
    } else {
        Screen::clicked(control);
    }
}

void TonightScreen::showEvening(QDate evening)
{
    m_evening = evening;
    const SkyPlace place = m_place->current();
    if (!m_model || m_model->place().name != place.name)
        m_model = std::make_unique<SkyModel>(place);
    const QTimeZone zone(place.timeZone);
    const QDateTime evening8pm(evening, QTime(20, 0), zone.isValid() ? zone : QTimeZone::utc());
    // Checked before asking for a sunset; eight o'clock stands in for the evening, and is also the
    // moment shown when there is no sunset.
    const bool computable = SkyModel::check(place, evening8pm) == SkyModel::Problem::None;
    const auto sunset = computable ? m_model->sunset(evening) : std::nullopt;
    if (sunset) {
        // Adding half a quarter before the whole division rounds to the nearest quarter: sunset at
        // 19:40 gives 20:40, then 20:47:30, cut down to 20:45.
        const qint64 secs = (sunset->toSecsSinceEpoch() + AfterSunsetSecs + QuarterSecs / 2) / QuarterSecs * QuarterSecs;
        m_moment = QDateTime::fromSecsSinceEpoch(secs, QTimeZone::utc());
    } else {
        m_moment = evening8pm.toUTC();
    }
    QHash<QString, QString> fields{{QStringLiteral("date"), m_words.date(evening)}, {QStringLiteral("place"), place.name}};
    if (sunset)
        fields.insert(QStringLiteral("time"), m_words.time(sunset->toTimeZone(zone)));
    // Where nothing can be computed, the day alone: the message under the picture says why.
    setLabel(DayLine, m_words.sentence(!computable ? QStringLiteral("day")
                                       : sunset    ? QStringLiteral("sunset")
                                                   : QStringLiteral("noSunset"),
                                       fields));
    showMoment();
}

void TonightScreen::showMoment()
{
    const SkyPlace place = m_place->current();
    // Checked again here, since the hour buttons can carry the moment out of the range that
    // showEvening() tested.
    const SkyModel::Problem problem = SkyModel::check(place, m_moment);
    if (problem != SkyModel::Problem::None) {
        setLabel(HourLine, QString());
        showSentences({m_words.sentence(problem == SkyModel::Problem::InvalidPlace ? QStringLiteral("invalidPlace")
                                                                                      : QStringLiteral("outOfRange"),
                                           {{QStringLiteral("first"), QString::number(SkyModel::FirstYear)},
                                            {QStringLiteral("last"), QString::number(SkyModel::LastYear)}})});
        if (m_horizon)
            m_horizon->clearSky();
        return;
    }
    const TonightReport report = TonightReport::make(*m_model, m_words, m_moment);
    setLabel(HourLine, m_words.sentence(QStringLiteral("hour"),
                                        {{QStringLiteral("time"), m_words.time(m_moment.toTimeZone(QTimeZone(place.timeZone)))}}));
    QStringList sentences;
    for (const TonightReport::Body &body : report.bodies)
        sentences << body.sentence;
    showSentences(sentences);
    if (m_horizon) {
        QList<HorizonView::Shown> shown;
        // Unseen bodies go along too, marked as not visible.
        for (const TonightReport::Body &body : report.bodies)
            shown.append({body.position, body.visibility == TonightReport::Visibility::Visible});
        m_horizon->setSky(report.sun, shown);
    }
}

void TonightScreen::showSentences(const QStringList &sentences)
{
    QList<TextLabel *> labels;
    // Labels are numbered from 1 without holes: the first number missing ends the loop. value()
    // gives an empty string past the end of the list, so labels left over from a longer text are
    // emptied and then hidden by stack().
    for (int i = 1; auto *label = controlAs<TextLabel>(SkyText + QString::number(i)); ++i) {
        label->setText(sentences.value(i - 1));
        labels << label;
    }
    TextFit::stack(labels, LineGap);
}

void TonightScreen::setLabel(const QString &name, const QString &text)
{
    if (auto *label = controlAs<TextLabel>(name)) {
        label->setText(text);
        // After setText(), because the size depends on the new text.
        TextFit::shrinkToFit(*label);
    }
}
