// Text that lies over a picture reads: every topic of every topic menu, plain and lit, stands
// out from what lies around its letters by at least 4.5:1, the contrast that readable text needs.

#include "controls/textlabel.h"
#include "explorer/topicmenuscreen.h"
#include "support/testmain.h"
#include "support/testruntime.h"

#include <algorithm>
#include <cmath>

namespace {

double luminance(const QColor &colour)
{
    const auto linear = [](double c) { return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) + 0.0722 * linear(colour.blueF());
}

double contrast(const QColor &a, const QColor &b)
{
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

bool near(const QColor &a, const QColor &b)
{
    return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue()) < 60;
}

// The contrast of the text colour against the pixels just around its letters: those two
// pixels away from the nearest letter pixel, past the letters' smoothed edges. Returns the
// contrast that all but the worst 5 % of those pixels reach.
double contrastAroundLetters(const QImage &page, const QRect &box, const QColor &text)
{
    const QRect area = box.adjusted(-4, -4, 4, 4).intersected(page.rect());
    std::vector<char> letter(size_t(area.width()) * size_t(area.height()));
    for (int y = 0; y < area.height(); ++y)
        for (int x = 0; x < area.width(); ++x)
            letter[size_t(y) * size_t(area.width()) + size_t(x)] = near(page.pixelColor(area.left() + x, area.top() + y), text);
    const auto within = [&](int x, int y, int reach) {
        for (int dy = std::max(0, y - reach); dy <= std::min(area.height() - 1, y + reach); ++dy)
            for (int dx = std::max(0, x - reach); dx <= std::min(area.width() - 1, x + reach); ++dx)
                if (letter[size_t(dy) * size_t(area.width()) + size_t(dx)])
                    return true;
        return false;
    };
    std::vector<double> ratios;
    for (int y = 0; y < area.height(); ++y)
        for (int x = 0; x < area.width(); ++x)
            if (!within(x, y, 1) && within(x, y, 2))
                ratios.push_back(contrast(text, page.pixelColor(area.left() + x, area.top() + y)));
    if (ratios.size() < 50)
        return 0; // too few letters found to judge
    std::sort(ratios.begin(), ratios.end());
    return ratios[ratios.size() / 20];
}

} // namespace

class TestReadability : public QObject
{
    Q_OBJECT

private slots:
    void topicsReadOverTheirPictures_data()
    {
        QTest::addColumn<QString>("menu");
        QTest::addColumn<bool>("lit");
        for (const char *menu : {"frmZon3", "frmMercurius3", "frmVenus3", "frmAarde3", "frmMaan3", "frmMars3", "frmJupiter3",
                                 "frmSaturnus3", "frmUranus3", "frmNeptunus3", "frmPluto3"}) {
            QTest::addRow("%s plain", menu) << QString::fromLatin1(menu) << false;
            QTest::addRow("%s lit", menu) << QString::fromLatin1(menu) << true;
        }
    }
    void topicsReadOverTheirPictures()
    {
        QFETCH(QString, menu);
        QFETCH(bool, lit);
        TestRuntime run(QStringLiteral(KORVALINDE_DIST_DIR));
        auto *screen = qobject_cast<TopicMenuScreen *>(run.navigator().openFresh(menu));
        QVERIFY(screen);
        screen->setGeometry(0, 0, 801, 561);
        QStringList problems;
        for (const QString &topic : screen->topics()) {
            if (lit)
                screen->pointAt(topic);
            auto *label = screen->controlAs<TextLabel>(topic);
            const QImage page = screen->grab().toImage();
            const double ratio = contrastAroundLetters(page, QRect(label->mapTo(screen, QPoint(0, 0)), label->size()), label->color());
            if (ratio < 4.5)
                problems << QStringLiteral("%1 \"%2\" reads at %3:1").arg(topic, label->text()).arg(ratio, 0, 'f', 2);
        }
        QVERIFY2(run.messages().all().isEmpty(), qPrintable(run.messageLog()));
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
        run.navigator().close(screen);
        TestRuntime::settle();
    }
};

KORVALINDE_OFFSCREEN_TEST_MAIN(TestReadability)
#include "tst_readability.moc"
