#pragma once

#include "skybody.h"

#include <QDateTime>
#include <QList>
#include <QString>

class SkyModel;
class SkyWords;

// What a child can see at one moment, put in sentences: for each bright planet and the
// Moon whether it can be seen, where, how high and until when, or why not.
struct TonightReport
{
    enum class Visibility { Visible, SkyTooBright, TooLow, BelowHorizon, TooCloseToSun };

    struct Body
    {
        BodyPosition position;
        Visibility visibility = Visibility::BelowHorizon;
        QString sentence;
    };

    // The highest the Sun may stand for a planet to be seen, and the lowest a body may stand.
    static constexpr double DarkSkySun = -6.0;
    static constexpr double LowestSeen = 5.0;
    // Closer to the Sun than this, a body is lost in its glare.
    static constexpr double GlareElongation = 12.0;

    static Visibility visibility(const BodyPosition &body, const BodyPosition &sun);
    static TonightReport make(const SkyModel &model, const SkyWords &words, const QDateTime &moment);

    BodyPosition sun;
    QList<Body> bodies; // the Moon and the planets: those that can be seen first, brightest first
};
