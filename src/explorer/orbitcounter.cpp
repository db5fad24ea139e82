#include "orbitcounter.h"

#include <QCoreApplication>
#include <QLocale>
#include <cmath>

namespace {
constexpr int FramesPerTurn = 9;
constexpr double DaysPerYear = 365;
constexpr int HoursPerDay = 24;

// The units in the program's language at the moment they are written.
QString day() { return QCoreApplication::translate("OrbitCounter", "dag"); }
QString days() { return QCoreApplication::translate("OrbitCounter", "dagen"); }
QString year() { return QCoreApplication::translate("OrbitCounter", "jaar"); }
QString years() { return QCoreApplication::translate("OrbitCounter", "jaren"); }
} // namespace

OrbitCounter::OrbitCounter(const OrbitCounting &counting, OrbitCaptions captions)
    : m_counting(counting), m_captions(std::move(captions)),
      m_dayScale(std::pow(10.0, decimalsOf(m_counting.kind == OrbitCounting::Kind::Days ? m_counting.dayStep : 1)))
{
}

int OrbitCounter::decimalsOf(double step)
{
    constexpr int MostDecimals = 6;
    for (int decimals = 0; decimals < MostDecimals; ++decimals) {
        const double scaled = step * std::pow(10.0, decimals);
        if (std::abs(scaled - std::round(scaled)) < 1e-9 * std::max(1.0, std::abs(scaled)))
            return decimals;
    }
    return MostDecimals;
}

double OrbitCounter::atStepPrecision(double days) const
{
    return std::round(days * m_dayScale) / m_dayScale;
}

QString OrbitCounter::plainText(double value)
{
    //: The locale whose way of writing a number (decimal comma or point) the day counters
    //: follow: fr_BE, en_GB.
    QLocale locale(QCoreApplication::translate("OrbitCounter", "nl_BE"));
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale.toString(value, 'g', 15);
}

QString OrbitCounter::rounded(double value)
{
    const double whole = std::round(value);
    return whole == 0 ? QString() : QString::number(qint64(whole));
}

QString OrbitCounter::nextFramePiece() const
{
    return m_frame ? QString::number(*m_frame) : QString();
}

void OrbitCounter::tick()
{
    int frame = m_frame.value_or(0) + 1;
    if (m_counting.rotationDayStep) {
        m_rotationDays += *m_counting.rotationDayStep;
        if (m_rotationDays > m_counting.rotationDayLimit)
            m_rotationDays = m_counting.rotationDayRestart;
        m_captions.rotationDays = rounded(m_rotationDays);
    }
    if (frame >= FramesPerTurn) {
        frame = 0;
        m_turned = true;
    }
    m_frame = frame;
    if (!m_turned)
        return;
    if (frame == 2) {
        if (m_counting.kind == OrbitCounting::Kind::Days)
            countDays();
        else
            countHours();
    }
    if (m_counting.kind == OrbitCounting::Kind::Hours && frame == 4)
        m_captions.hours.clear();
}

void OrbitCounter::countDays()
{
    m_days = atStepPrecision(m_days.value_or(0) + m_counting.dayStep);
    m_captions.days = m_counting.dayFormat == OrbitCounting::DayFormat::Plain ? plainText(*m_days) : rounded(*m_days);
    rollYearOver();
    writeDayUnit();
}

void OrbitCounter::countHours()
{
    m_hourRemainder += m_counting.hourStep;
    m_captions.hours = rounded(m_counting.hourStep);
    if (m_hourRemainder > m_counting.dayAbove) {
        m_hourRemainder -= HoursPerDay;
        m_days = m_days.value_or(0) + 1;
    }
    // Before the first whole day the counter reads 0, as it did when the screen opened.
    m_captions.days = plainText(m_days.value_or(0));
    rollYearOver();
    writeDayUnit();
}

bool OrbitCounter::showsWholeYear() const
{
    // A remainder after a year that reads 365 is a whole year: "1 jaar 365 dagen" is
    // "2 jaren 0 dagen". The first year's own day 365 stays day 365.
    if (m_years == 0)
        return false;
    const bool rounds = m_counting.kind == OrbitCounting::Kind::Days && m_counting.dayFormat == OrbitCounting::DayFormat::Rounded;
    return (rounds ? std::round(dayCount()) : dayCount()) >= DaysPerYear;
}

void OrbitCounter::rollYearOver()
{
    if (dayCount() <= DaysPerYear && !showsWholeYear())
        return;
    m_days = atStepPrecision(dayCount() - DaysPerYear);
    ++m_years;
    // The remainder is written in full, with its decimal comma (45,55 on Mercury's screen);
    // one that is a whole year, or a little less (-0,4 of a rounded 364,6), reads 0.
    m_captions.days = dayCount() > 0 ? plainText(dayCount()) : QStringLiteral("0");
    m_captions.years = QString::number(m_years);
    // The screen's own unit stands beside 0; English says "1 year", "2 years".
    m_captions.yearUnit = m_years == 1 ? year() : years();
}

void OrbitCounter::writeDayUnit()
{
    // The unit follows the number as it is shown ("1" of a rounded 1,18 is "1 dag"), written
    // after the year rollover, so that a count that rolls over to 1 reads "1 dag" too.
    m_captions.dayUnit = m_captions.days == QLatin1String("1") ? day() : days();
}
