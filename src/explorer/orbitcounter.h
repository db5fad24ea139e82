#pragma once

#include <QString>
#include <optional>

// What one orbit screen counts: days per turn, or hours per turn turned into days.
struct OrbitCounting
{
    enum class Kind { Days, Hours };
    enum class DayFormat { Plain, Rounded }; // plain text of the number, or "##"

    Kind kind = Kind::Days;
    double dayStep = 1;                   // days added per turn
    DayFormat dayFormat = DayFormat::Rounded;
    int hourStep = 0;                     // hours per turn
    int dayAbove = 0;                     // a day is counted when the hour remainder exceeds this
    // The rotation-day figure, counted at every tick (Venus): added per tick, and the whole
    // number it restarts at once it passes the limit.
    std::optional<double> rotationDayStep;
    double rotationDayLimit = 0;
    double rotationDayRestart = 0;
};

// The captions of an orbit screen's counters.
struct OrbitCaptions
{
    QString days = QStringLiteral("0");
    QString dayUnit = QStringLiteral("dagen");
    QString years = QStringLiteral("0");
    QString yearUnit = QStringLiteral("jaar");
    QString hours = QStringLiteral("0");
    QString rotationDays = QStringLiteral("0");
};

// The turning globe's frame cycle and the day, hour and year counters of an orbit screen,
// advanced one timer tick at a time. Nine ticks make one turn of the body; from the second
// turn on, each turn adds its step to the counters, and whole years of 365 days roll over
// into the year counter. The counters are wide enough for a screen left open for weeks.
class OrbitCounter
{
public:
    explicit OrbitCounter(const OrbitCounting &counting, OrbitCaptions captions = {});

    // The frame-number piece of the picture to show at the next tick: empty for the very
    // first picture, then "1" to "8", "0", "1", ...
    QString nextFramePiece() const;
    // One timer tick, after its picture has been shown.
    void tick();

    const OrbitCaptions &captions() const { return m_captions; }
    double dayCount() const { return m_days.value_or(0); }
    qint64 yearCount() const { return m_years; }
    int hourRemainder() const { return m_hourRemainder; }

    // A day count as the program's language writes a number: up to 15 significant digits, with
    // the decimal comma of Dutch and French or the decimal point of English.
    static QString plainText(double value);
    // The "##" format: the nearest whole number (halves away from zero), empty for 0.
    static QString rounded(double value);
    // How many decimals a step is written with: 2 for 1.02, 1 for 6.4, 0 for 243.
    static int decimalsOf(double step);

private:
    void countDays();
    void countHours();
    void rollYearOver();
    bool showsWholeYear() const;
    void writeDayUnit();
    // A day count at its step's own precision: sums of 1.02 stay 2.04, 3.06, ... instead of
    // gathering the remainders of binary fractions (17.0600000000001).
    double atStepPrecision(double days) const;

    OrbitCounting m_counting;
    OrbitCaptions m_captions;
    std::optional<int> m_frame;   // no value until the first tick
    bool m_turned = false;        // at least one turn completed
    std::optional<double> m_days; // no value until the first count
    qint64 m_years = 0;
    int m_hourRemainder = 0;
    double m_rotationDays = 0;
    double m_dayScale = 1; // 10 to the power of the step's decimals
};
