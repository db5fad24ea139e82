/*
 * Sorts the Moon and the planets into seen and unseen and tells why in sentences. make() takes all
 * positions for one moment from the model, has visibility() judge each body against the Sun,
 * orders the list and only then writes the texts, because the "brightest" sentence compares a body
 * with the others. The search for risings and settings looks 16 hours ahead, and the next sunrise
 * within that time closes the night.
 */
#include "tonightreport.h"

#include "skymodel.h"
#include "skywords.h"

#include <QTimeZone>
#include <cmath>

namespace {

// A "there" for the brightest-light sentence: bodies within this angle of each other.
constexpr double Neighbourhood = 60.0;
// Looking for a body's rising no further than the next morning.
constexpr double NightHours = 16.0;

// Angle between two directions by the spherical law of cosines. The cosine takes care of the step
// at north: at altitude 0, azimuths 350 and 10 differ by 340, whose cosine is that of 20, so the
// result is 20 degrees.
double separation(const BodyPosition &a, const BodyPosition &b)
{
    const double d = M_PI / 180.0;
    const double c = std::sin(a.altitude * d) * std::sin(b.altitude * d)
                   + std::cos(a.altitude * d) * std::cos(b.altitude * d) * std::cos((a.azimuth - b.azimuth) * d);
    // Rounding can push c just past 1 for nearly equal directions, where acos would give NaN.
    return std::acos(std::clamp(c, -1.0, 1.0)) / d;
}

} // namespace

// The order of the tests decides the reason given. Glare is tested before the horizon, so a body
// below the horizon but 8 degrees from the Sun is TooCloseToSun. A planet at altitude 20 with the
// Sun at -3 and elongation 30 falls through to SkyTooBright; the Moon needs no dark sky and is
// Visible from 5 degrees up.
TonightReport::Visibility TonightReport::visibility(const BodyPosition &body, const BodyPosition &sun)
{
    const bool moon = body.body == SkyBody::Moon;
    if (body.altitude >= LowestSeen && (moon || sun.altitude <= DarkSkySun))
        return Visibility::Visible;
    if (body.elongation < GlareElongation)
        return Visibility::TooCloseToSun;
    if (body.altitude < 0)
        return Visibility::BelowHorizon;
    if (body.altitude < LowestSeen)
        return Visibility::TooLow;
    return Visibility::SkyTooBright;
}

TonightReport TonightReport::make(const SkyModel &model, const SkyWords &words, const QDateTime &moment)
{
    TonightReport report;
    const QTimeZone zone(model.place().timeZone);
    const std::array<BodyPosition, 7> positions = model.positionsAt(moment);
    report.sun = positions[0];
    const auto sunrise = model.nextRise(SkyBody::Sun, moment, NightHours);
    bool moonSeen = false;
    // Index 0 is the Sun, which is kept apart in report.sun.
    for (std::size_t i = 1; i < positions.size(); ++i) {
        Body body{positions[i], visibility(positions[i], report.sun), {}};
        moonSeen = moonSeen || (body.position.body == SkyBody::Moon && body.visibility == Visibility::Visible);
        report.bodies.append(body);
    }
    // A smaller magnitude is brighter. Unseen bodies compare as equal, and the stable sort leaves
    // them in the model's order.
    std::stable_sort(report.bodies.begin(), report.bodies.end(), [](const Body &a, const Body &b) {
        const bool aSeen = a.visibility == Visibility::Visible, bSeen = b.visibility == Visibility::Visible;
        return aSeen != bSeen ? aSeen : (aSeen && a.position.magnitude < b.position.magnitude);
    });

    for (Body &body : report.bodies) {
        const SkyBody which = body.position.body;
        QHash<QString, QString> fields{{QStringLiteral("Name"), words.name(which)},
                                       {QStringLiteral("Pronoun"), words.pronoun(which)},
                                       {QStringLiteral("compass"), words.compassPoint(body.position.azimuth)},
                                       {QStringLiteral("height"), words.height(body.position.altitude)},
                                       {QStringLiteral("fists"), words.fistsText(body.position.altitude)}};
        QStringList sentences;
        // Captures fields by reference, so a field inserted later is there for the next say().
        const auto say = [&](const char *key) { sentences << words.sentence(QLatin1String(key), fields); };
        switch (body.visibility) {
        case Visibility::Visible: {
            say("visible");
            if (which == SkyBody::Moon) {
                fields.insert(QStringLiteral("phase"), words.phase(body.position.illuminated));
                say("moonPhase");
            } else {
                // The brightest of the planets seen in its part of the sky.
                const bool brightest = std::none_of(report.bodies.cbegin(), report.bodies.cend(), [&](const Body &other) {
                    return other.position.body != which && other.position.body != SkyBody::Moon
                        && other.visibility == Visibility::Visible && other.position.magnitude < body.position.magnitude
                        && separation(other.position, body.position) < Neighbourhood;
                });
                if (brightest)
                    say(moonSeen ? "brightestAfterMoon" : "brightest");
            }
            // A setting counts only before sunrise: with sunrise at 06:00, 23:10 is told and 07:30
            // becomes "upAllNight". With no sunrise found in 16 hours, any setting found is told.
            if (const auto sets = model.nextSet(which, moment, NightHours); sets && (!sunrise || *sets < *sunrise)) {
                fields.insert(QStringLiteral("time"), words.time(sets->toTimeZone(zone)));
                say("sets");
            } else {
                say("upAllNight");
            }
            break;
        }
        case Visibility::TooCloseToSun: say("tooClose"); break;
        case Visibility::TooLow: say("tooLow"); break;
        case Visibility::SkyTooBright: say("tooBright"); break;
        case Visibility::BelowHorizon:
            if (const auto rises = model.nextRise(which, moment, NightHours); rises && sunrise && *rises < *sunrise) {
                fields.insert(QStringLiteral("time"), words.time(rises->toTimeZone(zone)));
                // The body will appear where it rises, so this replaces the compass point of its
                // present place below the horizon.
                fields.insert(QStringLiteral("compass"), words.compassPoint(model.positionOf(which, *rises).azimuth));
                say("rises");
            } else {
                say("below");
            }
            break;
        }
        body.sentence = sentences.join(QLatin1Char(' '));
    }
    return report;
}
