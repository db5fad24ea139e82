#include "tonight/eclipsesearch.h"
#include "tonight/skymodel.h"

#include <QTest>
#include <QTimeZone>

// The reference eclipses seen from Brussels were computed once, when this test was written,
// with PyEphem 4.1.4 (libastro, independent of ERFA; Debian's python3-ephem), sampling every
// 20 seconds: the Sun and the Moon as seen from Brussels for solar eclipses, the Moon in the
// Earth's full shadow (enlarged by 2 % for the air) for lunar ones, the deepest moment while
// the body's upper edge stands above the horizon. The times of the lunar eclipses match those
// published by NASA's eclipse pages (2028-01-12 04:13, 2028-12-31 16:52, 2029-06-26 03:22,
// 2029-12-20 22:42 UT).
namespace {

const SkyPlace Brussel{"Brussel", 50.8467, 4.3525, 60, "Europe/Brussels"};

QDateTime utc(const char *text)
{
    QDateTime moment = QDateTime::fromString(QString::fromLatin1(text), "yyyy-MM-dd HH:mm:ss");
    moment.setTimeZone(QTimeZone::utc());
    return moment;
}

QString describe(const QList<Eclipse> &eclipses)
{
    QStringList lines;
    for (const Eclipse &e : eclipses)
        lines << QStringLiteral("%1 %2 %3").arg(e.kind == Eclipse::Kind::Solar ? "solar" : "lunar",
                                                e.greatest.toString(Qt::ISODate), QString::number(e.covered, 'f', 3));
    return lines.join(QLatin1Char('\n'));
}

} // namespace

class TestEclipseSearch : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        const SkyModel model(Brussel);
        m_found = EclipseSearch(model).find(utc("2026-07-01 00:00:00"), 10);
    }

    // The eclipses seen from Brussels in the next years: the partial solar eclipses late in
    // the evening of 12 August 2026 and in the morning of 2 August 2027 (the Moon's parallax
    // makes Brussels's share of each), and the lunar eclipses, two of them while the Moon
    // rises or sets.
    void knownEclipses_data()
    {
        QTest::addColumn<bool>("solar");
        QTest::addColumn<QDateTime>("greatest");
        QTest::addColumn<double>("covered");
        QTest::addColumn<int>("type");
        QTest::newRow("solar 2026-08-12, evening") << true << utc("2026-08-12 18:13:40") << 0.897 << int(Eclipse::Type::Partial);
        QTest::newRow("lunar 2026-08-28, Moon setting") << false << utc("2026-08-28 04:13:00") << 0.969 << int(Eclipse::Type::Partial);
        QTest::newRow("solar 2027-08-02, morning") << true << utc("2027-08-02 09:04:00") << 0.435 << int(Eclipse::Type::Partial);
        QTest::newRow("lunar 2028-01-12, a sliver") << false << utc("2028-01-12 04:13:00") << 0.029 << int(Eclipse::Type::Partial);
        QTest::newRow("solar 2028-01-26, at sunset") << true << utc("2028-01-26 16:22:40") << 0.406 << int(Eclipse::Type::Partial);
        QTest::newRow("lunar 2028-12-31, Moon rising") << false << utc("2028-12-31 16:52:00") << 1.0 << int(Eclipse::Type::Total);
        QTest::newRow("lunar 2029-06-26, Moon setting") << false << utc("2029-06-26 03:22:00") << 1.0 << int(Eclipse::Type::Total);
        QTest::newRow("lunar 2029-12-20, high") << false << utc("2029-12-20 22:42:00") << 1.0 << int(Eclipse::Type::Total);
    }
    void knownEclipses()
    {
        QFETCH(bool, solar);
        QFETCH(QDateTime, greatest);
        QFETCH(double, covered);
        QFETCH(int, type);
        const auto it = std::find_if(m_found.cbegin(), m_found.cend(), [&](const Eclipse &e) {
            return (e.kind == Eclipse::Kind::Solar) == solar && e.greatest.date() == greatest.date();
        });
        QVERIFY2(it != m_found.cend(), qPrintable("not found among:\n" + describe(m_found)));
        QVERIFY2(std::abs(it->greatest.secsTo(greatest)) <= 300, qPrintable(it->greatest.toString(Qt::ISODate)));
        QVERIFY2(std::abs(it->covered - covered) <= 0.05, qPrintable(QString::number(it->covered)));
        QCOMPARE(int(it->type), type);
    }

    // Only what Brussels can see: no eclipse of the half shadow alone (20 February 2027),
    // none while the Moon is under the horizon (6 July 2028), none that covers less than a
    // hundredth (20 March and 28 September 2034); in order of time, each once.
    void onlyWhatCanBeSeen()
    {
        for (const char *day : {"2027-02-20", "2027-07-18", "2028-07-06", "2034-03-20", "2034-09-28"})
            QVERIFY2(std::none_of(m_found.cbegin(), m_found.cend(),
                                  [&](const Eclipse &e) { return e.greatest.date() == QDate::fromString(day, Qt::ISODate); }),
                     qPrintable(QString::fromLatin1(day) + " is not seen:\n" + describe(m_found)));
        for (qsizetype i = 0; i < m_found.size(); ++i) {
            QVERIFY2(m_found[i].covered >= 0.01, qPrintable(describe(m_found)));
            if (i > 0)
                QVERIFY2(m_found[i - 1].greatest.daysTo(m_found[i].greatest) > 10, qPrintable(describe(m_found)));
        }
    }

    // The list starts after its moment: from today (4 January 2027) the 2026 eclipses are
    // past, and the first is 2 August 2027; it ends after the years asked for.
    void startsAfterTheMoment()
    {
        const SkyModel model(Brussel);
        const QList<Eclipse> found = EclipseSearch(model).find(utc("2027-01-04 12:00:00"), 2);
        QVERIFY2(!found.isEmpty(), "some eclipses");
        QCOMPARE(found.first().greatest.date(), QDate(2027, 8, 2));
        QVERIFY2(found.last().greatest < utc("2029-01-04 12:00:00"), qPrintable(describe(found)));
        QVERIFY2(found.last().greatest.date() == QDate(2028, 12, 31), qPrintable(describe(found)));
    }

    // The covered part of a disc by another of any size.
    void coveredPart_data()
    {
        QTest::addColumn<double>("r");
        QTest::addColumn<double>("cover");
        QTest::addColumn<double>("d");
        QTest::addColumn<double>("part");
        QTest::newRow("apart") << 1.0 << 1.0 << 2.5 << 0.0;
        QTest::newRow("touching") << 1.0 << 1.0 << 2.0 << 0.0;
        QTest::newRow("same size, same place") << 1.0 << 1.0 << 0.0 << 1.0;
        QTest::newRow("larger cover inside") << 1.0 << 1.5 << 0.4 << 1.0;
        QTest::newRow("ring: smaller cover inside") << 1.0 << 0.5 << 0.2 << 0.25;
        // Two equal discs at one radius apart overlap by 2/3 pi - sqrt(3)/2 of pi r^2.
        QTest::newRow("half way") << 1.0 << 1.0 << 1.0 << (2 * M_PI / 3 - std::sqrt(3.0) / 2) / M_PI;
    }
    void coveredPart()
    {
        QFETCH(double, r);
        QFETCH(double, cover);
        QFETCH(double, d);
        QFETCH(double, part);
        QVERIFY2(std::abs(EclipseSearch::coveredPart(r, cover, d) - part) < 1e-9,
                 qPrintable(QString::number(EclipseSearch::coveredPart(r, cover, d))));
    }

private:
    QList<Eclipse> m_found;
};

QTEST_GUILESS_MAIN(TestEclipseSearch)
#include "tst_eclipsesearch.moc"
