#include "base/units.h"
#include "controls/listbox.h"
#include "controls/picturebox.h"
#include "controls/simplecombo.h"
#include "controls/textlabel.h"
#include "framework/displayscale.h"
#include "support/testruntime.h"

#include <QAccessible>
#include <QApplication>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>

// A screen at twice the design's size, as the program draws it on a large display.
class TestScaled : public QObject
{
    Q_OBJECT

    // The rows from the first to the last that hold a pixel of the given colour.
    static int inkHeight(const QImage &image, const QRect &box, const QColor &ink)
    {
        int top = -1, bottom = -1;
        for (int y = box.top(); y <= box.bottom(); ++y)
            for (int x = box.left(); x <= box.right(); ++x)
                if (image.pixelColor(x, y) == ink) {
                    if (top < 0)
                        top = y;
                    bottom = y;
                    break;
                }
        return top < 0 ? 0 : bottom - top + 1;
    }

private slots:
    void designAreaFillsTwiceItsSize()
    {
        QCOMPARE(qApp->devicePixelRatio(), 2.0);
        QTemporaryDir folder;
        TestRuntime run(folder.path());
        run.navigator().showShared("frmMenu")->hide();
        // The terms screen is light grey on black: the design area shows where it lies.
        Screen *screen = run.navigator().openFresh("frmGebruik");
        QVERIFY(screen);
        const QSize window(900, 600);
        screen->setGeometry(QRect(QPoint(0, 0), window));
        const QImage shot = screen->grab().toImage();
        QCOMPARE(shot.size(), window * 2);
        // Centred: (900 - 801) / 2 = 49 and (600 - 561) / 2 = 19 layout pixels, doubled.
        const QRect expected(98, 38, 1602, 1122);
        const QColor grey(0xE0, 0xE0, 0xE0);
        QCOMPARE(shot.pixelColor(expected.topLeft()), grey);
        QCOMPARE(shot.pixelColor(expected.bottomRight()), grey);
        QCOMPARE(shot.pixelColor(expected.topLeft() - QPoint(1, 1)), QColor(Qt::black));
        QCOMPARE(shot.pixelColor(expected.bottomRight() + QPoint(1, 1)), QColor(Qt::black));
        QCOMPARE(shot.pixelColor(expected.right() + 1, expected.center().y()), QColor(Qt::black));
        QCOMPARE(shot.pixelColor(expected.left() - 1, expected.center().y()), QColor(Qt::black));

        // A label's text stands twice as high as at the design size, in the same colour.
        auto *label = screen->area()->findChild<TextLabel *>();
        QVERIFY(label);
        const QFont font = label->font();
        const QString text = label->text().section(QLatin1Char(' '), 0, 0);
        QImage design(label->size(), QImage::Format_RGB32);
        design.fill(Qt::white);
        {
            QPainter painter(&design);
            painter.setFont(font);
            painter.setPen(Qt::black);
            painter.drawText(design.rect(), Qt::AlignLeft | Qt::AlignTop, text);
        }
        TextLabel probe(screen->area());
        probe.setTextFont(font);
        probe.setColor(QColor(1, 2, 3));
        probe.setWordWrap(false);
        probe.setText(text);
        probe.setGeometry(QRect(label->geometry().topLeft(), label->size()));
        probe.setBackground(Qt::white);
        probe.show();
        const QImage scaled = screen->grab().toImage();
        const QRect shown(expected.topLeft() + probe.pos() * 2, probe.size() * 2);
        const int designHeight = inkHeight(design, design.rect(), Qt::black);
        const int scaledHeight = inkHeight(scaled, shown, QColor(1, 2, 3));
        QVERIFY2(designHeight > 5, "the text was drawn");
        QVERIFY2(qAbs(scaledHeight - 2 * designHeight) <= 2,
                 qPrintable(QStringLiteral("%1 high at design size, %2 at scale 2").arg(designHeight).arg(scaledHeight)));
    }

    void widgetsOfAScreenKindLieInTheDesignArea()
    {
        QTemporaryDir folder;
        TestRuntime run(folder.path());
        run.navigator().showShared("frmMenu")->hide();
        Screen *screen = run.navigator().openFresh("frmKijken4");
        QVERIFY(screen);
        // A widget made on the window itself, at a layout place, as a globe or a film would be.
        auto *stray = new QWidget(screen);
        stray->setGeometry(10, 20, 30, 40);
        auto *hiddenStray = new QWidget(screen);
        hiddenStray->hide();
        screen->present();
        QCOMPARE(stray->parentWidget(), screen->area());
        QCOMPARE(stray->geometry(), QRect(10, 20, 30, 40));
        QVERIFY(stray->isVisible());
        QCOMPARE(hiddenStray->parentWidget(), screen->area());
        QVERIFY(hiddenStray->isHidden());
    }

    // A screen reader asks which word lies under a point of the display (a magnifier's or a
    // touch screen's pointer): the point is in display pixels, twice the design's here.
    void pointLookupInTheWordListFindsTheWordThere()
    {
        QTemporaryDir folder;
        TestRuntime run(folder.path());
        run.navigator().showShared("frmMenu")->hide();
        Screen *page = run.navigator().openFresh("frmMars3c");
        QVERIFY(page);
        page->clickControl("imgInfo1");
        Screen *glossary = run.front();
        QCOMPARE(glossary->screenName(), QStringLiteral("frmWoordenlijst"));
        auto *combo = glossary->controlAs<SimpleCombo>("cboZoek");
        QVERIFY(combo);
        QStringList words;
        for (int i = 0; i < 30; ++i)
            words << QStringLiteral("woord %1").arg(i, 2, 10, QLatin1Char('0'));
        combo->setEntries(words);
        QAccessibleInterface *list = QAccessible::queryAccessibleInterface(combo->list());
        QVERIFY(list);
        QCOMPARE(list->rect().size(), combo->list()->size() * 2);
        int checked = 0;
        for (int row = 0; row < list->childCount(); ++row) {
            const QRect entry = list->child(row)->rect();
            if (entry.isEmpty())
                continue; // scrolled out of sight
            for (const QPoint &point : {entry.center(), entry.topLeft() + QPoint(2, 2), entry.bottomRight() - QPoint(2, 2)}) {
                QAccessibleInterface *found = list->childAt(point.x(), point.y());
                QVERIFY2(found, qPrintable(QStringLiteral("nothing at %1,%2 for %3").arg(point.x()).arg(point.y()).arg(words.at(row))));
                QCOMPARE(found->text(QAccessible::Name), words.at(row));
            }
            ++checked;
        }
        QVERIFY2(checked >= 5, qPrintable(QStringLiteral("%1 words in sight").arg(checked)));
        const QRect whole = list->rect();
        QVERIFY(!list->childAt(whole.right() + 5, whole.center().y()));
    }

    void picturesKeepTheirDesignSize()
    {
        QWidget area;
        area.resize(200, 100);
        QPalette palette;
        palette.setColor(QPalette::Window, Qt::black);
        area.setPalette(palette);
        area.setAutoFillBackground(true);
        // A picture of 40 x 30 pixels at the design's size, and one made at twice its size.
        QImage plain(40, 30, QImage::Format_RGB32);
        plain.fill(Qt::red);
        QImage twice(80, 60, QImage::Format_RGB32);
        twice.fill(Qt::green);
        twice.setDevicePixelRatio(2);
        for (const auto &[picture, left] : {std::pair{plain, 0}, std::pair{twice, 100}}) {
            auto *box = new PictureBox(&area);
            box->setStretch(false);
            box->setGeometry(left, 0, 90, 90);
            box->setPicture(picture);
        }
        const QImage shot = area.grab().toImage();
        // Both cover 40 x 30 layout pixels: 80 x 60 of the display's.
        QCOMPARE(shot.pixelColor(79, 59), QColor(Qt::red));
        QCOMPARE(shot.pixelColor(80, 60), QColor(Qt::black));
        QCOMPARE(shot.pixelColor(200 + 79, 59), QColor(Qt::green));
        QCOMPARE(shot.pixelColor(200 + 80, 60), QColor(Qt::black));
    }

    void pointerPicturesFollowTheScale()
    {
        QTemporaryDir folder;
        TestRuntime run(folder.path());
        run.navigator().showShared("frmMenu")->hide();
        Screen *screen = run.navigator().openFresh("frmAarde1");
        QVERIFY(screen);
        // The magnifying glass: 32 x 32 of the layout in the display's pixels, its hot spot
        // (the middle) at the same place of the picture. The window system takes both pixel
        // for pixel, whatever ratio the picture carries.
        const QCursor pointer = screen->control("imgForm")->cursor();
        QCOMPARE(pointer.shape(), Qt::BitmapCursor);
        QCOMPARE(pointer.pixmap().size(), QSize(64, 64));
        QCOMPARE(pointer.pixmap().devicePixelRatio(), 1.0);
        QCOMPARE(pointer.hotSpot(), QPoint(32, 32));
    }

    void stretchedPhotosAreSmooth()
    {
        // Two pixels, black and white, stretched over 100 layout pixels: smooth shades between.
        QImage photo(2, 1, QImage::Format_RGB32);
        photo.setPixelColor(0, 0, Qt::black);
        photo.setPixelColor(1, 0, Qt::white);
        PictureBox box;
        box.resize(100, 10);
        box.setPicture(photo);
        const QImage shot = box.grab().toImage();
        QCOMPARE(shot.width(), 200);
        QSet<int> shades;
        for (int x = 0; x < shot.width(); ++x)
            shades.insert(qGray(shot.pixel(x, 5)));
        QVERIFY2(shades.size() > 20, qPrintable(QStringLiteral("%1 shades").arg(shades.size())));
    }
};

int main(int argc, char *argv[])
{
    // As the program does it: the scale goes to Qt before the application object exists.
    qputenv("KORVALINDE_SCALE", "2");
    DisplayScale::applyBeforeApplication();
    QApplication application(argc, argv);
    TestScaled test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_scaled.moc"
