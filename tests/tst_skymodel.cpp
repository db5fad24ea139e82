/*
 * Compares SkyModel with stored reference numbers and checks which problems it reports for bad
 * input. Each check is a pair: a _data function fills a table, and its partner runs once per row
 * and compares the model's answer, within a tolerance where it is a measured value. The helpers in
 * the unnamed namespace turn short literals into places, UTC moments and row names. bodyName and
 * the position table both rely on the numbering of SkyBody, so a change in that order has to be
 * carried through to both.
 */
#include "tonight/skymodel.h"

#include <QTest>
#include <QTimeZone>

// Reference values were computed once, when this test was written, with PyEphem 4.1.4 (the
// libastro library of XEphem, independent of ERFA; Debian's python3-ephem): topocentric
// positions without refraction (pressure 0), rise and set with the horizon at -34 arc
// minutes for the upper edge, and refracted heights at 1013.25 hPa and 10 degrees. The test
// does not need PyEphem: the values stand here as numbers.
namespace {

// The table is built at the first call and kept. A name that is not in it gives a default SkyPlace
// without an error, as QHash::value does, so names in the test rows must match these keys exactly.
SkyPlace place(const QString &name)
{
    static const QHash<QString, SkyPlace> places = {
        {"Brussel", {"Brussel", 50.8467, 4.3525, 60, "Europe/Brussels"}},
        {"Amsterdam", {"Amsterdam", 52.3676, 4.9041, 0, "Europe/Amsterdam"}},
        {"Oostende", {"Oostende", 51.2154, 2.9287, 5, "Europe/Brussels"}},
        {"Maastricht", {"Maastricht", 50.8514, 5.6910, 50, "Europe/Amsterdam"}},
    };
    return places.value(name);
}

// fromString yields a local time; setTimeZone then keeps the clock reading and changes the zone it
// counts in, so 18:00:00 means 18:00 UTC whatever the machine's own zone. Converting with toUTC
// would shift the hours instead.
QDateTime utc(const char *text)
{
    QDateTime moment = QDateTime::fromString(QString::fromLatin1(text), "yyyy-MM-dd HH:mm:ss");
    moment.setTimeZone(QTimeZone::utc());
    return moment;
}

// The shorter way round the circle, from 0 to 180. Azimuths of 359.9 and 0.1 differ by 359.8 when
// subtracted; the remainder by 360 is -0.2 and the result 0.2.
double angleDifference(double a, double b)
{
    return std::abs(std::remainder(a - b, 360.0));
}

// The enum's number is the index, so the names have to stand in the order of SkyBody.
const char *bodyName(SkyBody body)
{
    static const char *names[] = {"Sun", "Moon", "Mercury", "Venus", "Mars", "Jupiter", "Saturn"};
    return names[int(body)];
}

} // namespace

// Qt Test keeps table cells by their meta-type, so these types need the declaration before
// addColumn and QFETCH can take them.
Q_DECLARE_METATYPE(SkyBody)
Q_DECLARE_METATYPE(SkyPlace)

class TestSkyModel : public QObject
{
    Q_OBJECT
private slots:
    // Height and direction of every body for a table of places and moments, against the
    // reference within 0.2 degrees, above and below the horizon.
    void positions_data()
    {
        QTest::addColumn<QString>("where");
        QTest::addColumn<QDateTime>("moment");
        QTest::addColumn<SkyBody>("body");
        QTest::addColumn<double>("altitude");
        QTest::addColumn<double>("azimuth");
        struct Row
        {
            const char *place;
            const char *moment;
            double values[7][2];
        };
        // Sun, Moon, Mercury, Venus, Mars, Jupiter, Saturn: true altitude, azimuth.
        const Row rows[] = {
            {"Brussel", "2027-01-04 18:00:00", {{-19.32, 257.48}, {-46.25, 283.45}, {-19.24, 254.67}, {-44.35, 305.49}, {-21.03, 37.58}, {-12.32, 49.34}, {39.60, 192.65}}},
            {"Brussel", "2026-08-12 18:00:00", {{9.50, 281.81}, {9.42, 281.93}, {4.41, 295.94}, {20.75, 235.56}, {-9.17, 327.45}, {6.02, 291.81}, {-25.41, 46.72}}},
            {"Amsterdam", "2027-06-21 21:30:00", {{-8.89, 329.56}, {-4.09, 120.45}, {-11.63, 326.18}, {-13.79, 342.93}, {17.52, 256.32}, {10.83, 279.83}, {-23.81, 35.43}}},
            {"Oostende", "2028-03-15 05:00:00", {{-10.41, 79.99}, {12.25, 201.93}, {-6.08, 102.22}, {-15.41, 33.04}, {-11.56, 78.96}, {11.13, 263.22}, {-18.78, 48.66}}},
            {"Maastricht", "2030-11-02 17:00:00", {{-8.30, 256.54}, {25.17, 167.61}, {-4.60, 243.66}, {-6.43, 253.62}, {-20.19, 308.24}, {0.56, 236.38}, {-3.88, 52.23}}},
            {"Brussel", "2027-10-15 03:00:00", {{-29.36, 64.82}, {26.35, 252.46}, {-38.89, 60.96}, {-42.92, 51.82}, {-57.44, 28.15}, {1.03, 81.76}, {30.38, 240.16}}},
        };
        // Six places and moments by seven bodies make 42 rows. The body's number picks its pair:
        // Venus is 3, so the first row gives it -44.35 and 305.49.
        for (const Row &row : rows)
            for (SkyBody body : AllSkyBodies)
                QTest::addRow("%s %s %s", row.place, row.moment, bodyName(body))
                    << QString::fromLatin1(row.place) << utc(row.moment) << body << row.values[int(body)][0]
                    << row.values[int(body)][1];
    }
    void positions()
    {
        QFETCH(QString, where);
        QFETCH(QDateTime, moment);
        QFETCH(SkyBody, body);
        QFETCH(double, altitude);
        QFETCH(double, azimuth);
        const SkyModel model(place(where));
        const BodyPosition position = model.positionOf(body, moment);
        // trueAltitude is the height before refraction, which suits a reference computed without
        // air. Height does not wrap and is subtracted plainly, while azimuth jumps from 360 to 0
        // at north and goes through angleDifference.
        QVERIFY2(std::abs(position.trueAltitude - altitude) <= 0.2,
                 qPrintable(QStringLiteral("altitude %1, reference %2").arg(position.trueAltitude).arg(altitude)));
        QVERIFY2(angleDifference(position.azimuth, azimuth) <= 0.2,
                 qPrintable(QStringLiteral("azimuth %1, reference %2").arg(position.azimuth).arg(azimuth)));
    }

    // The air lifts what stands low: the refracted height matches the reference's own
    // refraction, and lies above the true height.
    void refraction_data()
    {
        QTest::addColumn<QDateTime>("moment");
        QTest::addColumn<SkyBody>("body");
        QTest::addColumn<double>("altitude");
        QTest::newRow("Sun 9.5 degrees") << utc("2026-08-12 18:00:00") << SkyBody::Sun << 9.591;
        QTest::newRow("Mercury 4.4 degrees") << utc("2026-08-12 18:00:00") << SkyBody::Mercury << 4.582;
        QTest::newRow("Saturn 40 degrees") << utc("2027-01-04 18:00:00") << SkyBody::Saturn << 39.617;
        // All these heights are for Brussel. The Moon's 25.012 therefore lies below the 25.17 that
        // the position table gives for the same moment, which is for Maastricht.
        QTest::newRow("Moon 25 degrees") << utc("2030-11-02 17:00:00") << SkyBody::Moon << 25.012;
    }
    void refraction()
    {
        QFETCH(QDateTime, moment);
        QFETCH(SkyBody, body);
        QFETCH(double, altitude);
        const BodyPosition position = SkyModel(place("Brussel")).positionOf(body, moment);
        QVERIFY2(std::abs(position.altitude - altitude) <= 0.05,
                 qPrintable(QStringLiteral("altitude %1, reference %2").arg(position.altitude).arg(altitude)));
        // Needed beside the tolerance: the air lifts Saturn by just 0.02 degrees, from 39.60 to
        // 39.617, so a height without refraction would pass the 0.05 above.
        QVERIFY(position.altitude > position.trueAltitude);
    }

    // The next rise and set after a moment, within two minutes; the Moon's parallax and its
    // changing size make its times the hardest.
    void riseAndSet_data()
    {
        QTest::addColumn<QString>("where");
        QTest::addColumn<QDateTime>("from");
        QTest::addColumn<SkyBody>("body");
        QTest::addColumn<QDateTime>("rise");
        QTest::addColumn<QDateTime>("set");
        const auto row = [](const char *where, const char *from, SkyBody body, const char *rise, const char *set) {
            QTest::addRow("%s %s %s", where, from, bodyName(body)) << QString::fromLatin1(where) << utc(from) << body << utc(rise) << utc(set);
        };
        row("Brussel", "2027-01-04 18:00:00", SkyBody::Sun, "2027-01-05 07:44:19", "2027-01-05 15:51:40");
        row("Brussel", "2027-01-04 18:00:00", SkyBody::Moon, "2027-01-05 06:23:14", "2027-01-05 13:17:59");
        row("Brussel", "2027-01-04 18:00:00", SkyBody::Jupiter, "2027-01-04 19:27:26", "2027-01-05 09:51:57");
        // Rise and set are each the first after the given moment, so the set can come before the
        // rise: here 19:09 the same evening and 04:26 the next morning.
        row("Brussel", "2026-08-12 18:00:00", SkyBody::Sun, "2026-08-13 04:26:47", "2026-08-12 19:09:00");
        row("Brussel", "2026-08-12 18:00:00", SkyBody::Moon, "2026-08-13 05:09:17", "2026-08-12 19:09:24");
        row("Amsterdam", "2027-06-21 21:30:00", SkyBody::Sun, "2027-06-22 03:18:14", "2027-06-22 20:06:28");
        row("Amsterdam", "2027-06-21 21:30:00", SkyBody::Moon, "2027-06-21 21:56:00", "2027-06-22 06:25:30");
        row("Oostende", "2028-03-15 05:00:00", SkyBody::Moon, "2028-03-16 00:33:42", "2028-03-15 07:22:49");
        row("Maastricht", "2030-11-02 17:00:00", SkyBody::Moon, "2030-11-03 13:09:16", "2030-11-02 23:00:15");
        // The set comes 8 minutes and 32 seconds after the starting moment, so a search that
        // skipped its first minutes would miss it and find a much later one.
        row("Maastricht", "2030-11-02 17:00:00", SkyBody::Jupiter, "2030-11-03 08:30:33", "2030-11-02 17:08:32");
        row("Brussel", "2027-10-15 03:00:00", SkyBody::Moon, "2027-10-15 16:17:33", "2027-10-15 06:03:10");
    }
    void riseAndSet()
    {
        QFETCH(QString, where);
        QFETCH(QDateTime, from);
        QFETCH(SkyBody, body);
        QFETCH(QDateTime, rise);
        QFETCH(QDateTime, set);
        const SkyModel model(place(where));
        const auto rises = model.nextRise(body, from);
        const auto sets = model.nextSet(body, from);
        QVERIFY2(rises && sets, "rises and sets within a day");
        // secsTo is negative when the reference is the earlier of the two, so the absolute value
        // allows two minutes on either side.
        QVERIFY2(std::abs(rises->secsTo(rise)) <= 120, qPrintable(rises->toString(Qt::ISODate)));
        QVERIFY2(std::abs(sets->secsTo(set)) <= 120, qPrintable(sets->toString(Qt::ISODate)));
    }

    // The Moon's lit part at the new and full Moons and first quarters of early 2027, within 2 %.
    void moonPhase_data()
    {
        QTest::addColumn<QDateTime>("moment");
        QTest::addColumn<double>("illuminated");
        QTest::newRow("new 7 January") << utc("2027-01-07 20:24:19") << 0.0006;
        // The strictest row: the lit part changes fastest around a quarter and hardly at all near
        // new and full, where a result for some hours earlier or later would still be within 0.02.
        QTest::newRow("first quarter 15 January") << utc("2027-01-15 20:34:28") << 0.5022;
        QTest::newRow("full 22 January") << utc("2027-01-22 12:17:18") << 0.9998;
        QTest::newRow("new 6 February") << utc("2027-02-06 15:56:03") << 0.0000;
        QTest::newRow("full 20 February") << utc("2027-02-20 23:23:34") << 0.9999;
    }
    void moonPhase()
    {
        QFETCH(QDateTime, moment);
        QFETCH(double, illuminated);
        const BodyPosition moon = SkyModel(place("Brussel")).positionOf(SkyBody::Moon, moment);
        // illuminated is a fraction, so 0.02 is two per cent of the whole disc and not of the
        // expected value. A relative limit would leave no room at new Moon, where the reference is
        // 0.
        QVERIFY2(std::abs(moon.illuminated - illuminated) <= 0.02, qPrintable(QString::number(moon.illuminated)));
    }

    // Sunset in the place's own time: the evening before summer time starts and the one it
    // starts, midsummer, and the change back in October.
    void sunsetInLocalTime_data()
    {
        // offsetHours is the expected distance from UTC. From 27 to 28 March the sunset moves by
        // less than two minutes in UTC, from 18:06:35 to 18:08:13, but on the local clock it goes
        // from 19:06 to 20:08.
        QTest::addColumn<QDate>("day");
        QTest::addColumn<QDateTime>("reference");
        QTest::addColumn<int>("offsetHours");
        QTest::newRow("winter time, 27 March") << QDate(2027, 3, 27) << utc("2027-03-27 18:06:35") << 1;
        QTest::newRow("summer time, 28 March") << QDate(2027, 3, 28) << utc("2027-03-28 18:08:13") << 2;
        QTest::newRow("midsummer") << QDate(2027, 6, 21) << utc("2027-06-21 19:59:55") << 2;
        QTest::newRow("summer time, 30 October") << QDate(2027, 10, 30) << utc("2027-10-30 16:21:23") << 2;
        QTest::newRow("winter time, 31 October") << QDate(2027, 10, 31) << utc("2027-10-31 16:19:35") << 1;
    }
    void sunsetInLocalTime()
    {
        QFETCH(QDate, day);
        QFETCH(QDateTime, reference);
        QFETCH(int, offsetHours);
        const SkyModel model(place("Brussel"));
        // Asked by calendar day, not by moment. The answer is a moment again, so secsTo can
        // compare it with the UTC reference whatever zone it carries.
        const auto sunset = model.sunset(day);
        QVERIFY(sunset);
        QVERIFY2(std::abs(sunset->secsTo(reference)) <= 120, qPrintable(sunset->toString(Qt::ISODate)));
        const QDateTime local = sunset->toTimeZone(QTimeZone("Europe/Brussels"));
        QCOMPARE(local.date(), day);
        QCOMPARE(local.offsetFromUtc(), offsetHours * 3600);
        QCOMPARE(local.time().hour(), reference.time().hour() + offsetHours);
    }

    // What the model cannot answer for, it says so instead of giving a wrong sky.
    void problems_data()
    {
        QTest::addColumn<SkyPlace>("where");
        QTest::addColumn<QDateTime>("moment");
        QTest::addColumn<int>("problem");
        const SkyPlace brussel = place("Brussel");
        // Copies of a good place, each with one field spoiled below, so the reported problem can
        // come from that field alone.
        SkyPlace north = brussel, nan = brussel, zone = brussel, west = brussel;
        north.latitude = 91;
        // Comparisons with NaN are false, so a range test that looks for values too small or too
        // large would let it through; hence a row of its own.
        nan.longitude = std::nan("");
        zone.timeZone = "Europe/Atlantis";
        west.longitude = -180.5;
        QTest::newRow("today") << brussel << utc("2027-01-04 18:00:00") << int(SkyModel::Problem::None);
        QTest::newRow("last year of the series") << brussel << utc("2100-12-31 18:00:00") << int(SkyModel::Problem::None);
        QTest::newRow("far in the future") << brussel << utc("2150-01-04 18:00:00") << int(SkyModel::Problem::DateOutOfRange);
        QTest::newRow("long ago") << brussel << utc("1850-01-04 18:00:00") << int(SkyModel::Problem::DateOutOfRange);
        QTest::newRow("no moment") << brussel << QDateTime() << int(SkyModel::Problem::DateOutOfRange);
        // The bad places come with a good moment, and the bad moments above with a good place. No
        // row has both, so which problem is reported first is left open.
        QTest::newRow("beyond the pole") << north << utc("2027-01-04 18:00:00") << int(SkyModel::Problem::InvalidPlace);
        QTest::newRow("longitude not a number") << nan << utc("2027-01-04 18:00:00") << int(SkyModel::Problem::InvalidPlace);
        QTest::newRow("longitude out of range") << west << utc("2027-01-04 18:00:00") << int(SkyModel::Problem::InvalidPlace);
        QTest::newRow("unknown time zone") << zone << utc("2027-01-04 18:00:00") << int(SkyModel::Problem::InvalidPlace);
    }
    void problems()
    {
        QFETCH(SkyPlace, where);
        QFETCH(QDateTime, moment);
        QFETCH(int, problem);
        // check is called on the class, so a place and moment can be judged before a model is
        // built. The result is cast to int to match the column, which spares Problem a metatype
        // declaration.
        QCOMPARE(int(SkyModel::check(where, moment)), problem);
    }
};

// Runs on a QCoreApplication, so these tests need no display.
QTEST_GUILESS_MAIN(TestSkyModel)
#include "tst_skymodel.moc"
