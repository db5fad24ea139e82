#include "base/pictureloader.h"
#include "base/units.h"
#include "controls/picturebox.h"
#include "controls/textlabel.h"
#include "framework/pagetext.h"
#include "support/testmain.h"
#include "support/testruntime.h"

#include <QBuffer>
#include <QDir>
#include <QLabel>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>

class TestScreen : public QObject
{
    Q_OBJECT

private slots:
    void layoutCaptionChrome()
    {
        QTemporaryDir folder;
        TestRuntime run(folder.path());
        run.navigator().showShared("frmMenu")->hide();
        Screen *screen = run.navigator().openFresh("frmKijken4");
        // The full-screen window carries the front screen's caption and name.
        QCOMPARE(screen->window()->windowTitle(), QStringLiteral("    KORVALINDE  -  KIJKEN  NAAR  DE  (STERREN) HEMEL"));
        QCOMPARE(screen->window()->windowRole(), QStringLiteral("frmKijken4"));
        // No control box but the close button, without which some window managers refuse
        // Alt+F4 too: closing leads to the farewell.
        QVERIFY2(!(screen->window()->windowFlags() & Qt::WindowMinMaxButtonsHint), "no minimise or maximise button");
        QVERIFY2(screen->window()->windowFlags() & Qt::WindowCloseButtonHint, "the window can be closed");
        QCOMPARE(screen->palette().color(QPalette::Window), QColor(Qt::black));
        // Twips become pixels at 15 a pixel, from the top-left corner, whatever the window's size.
        QWidget *back = screen->control("imgVerder");
        QCOMPARE(back->geometry(), QRect(120, 504, 42, 42));
        QCOMPARE(back->toolTip(), QStringLiteral("TERUG : naar het HOOFDMENU"));
        QCOMPARE(back->accessibleName(), QStringLiteral("TERUG naar het HOOFDMENU"));
        QCOMPARE(screen->control("Shape2")->geometry(), QRect(16, 496, 201, 57));
        QVERIFY2(qobject_cast<PictureBox *>(back)->hasPicture(), "the chrome buttons have their pictures");
        QCOMPARE(screen->control("imgMuziek")->toolTip(), QStringLiteral("MUZIEK : aan / uit"));
        QCOMPARE(screen->control("imgWoordenlijst")->toolTip(), QStringLiteral("WOORDENLIJST : zoek een woord op"));
    }

    // What a screen reader and reading aloud get of a page: the title line first, then the
    // shown paragraphs and described pictures in reading order; no decoration, no hidden text.
    void pageTextInReadingOrder()
    {
        QTemporaryDir folder;
        TestRuntime run(folder.path());
        run.navigator().showShared("frmMenu")->hide();
        Screen *mars = run.navigator().openFresh("frmMars2");
        QStringList controls;
        for (const PageTextItem &item : PageText::of(*mars))
            controls << item.control;
        // The big photo takes the small photo beside it and the caption drawn on it, not the
        // last paragraph under the small photo, which is a row of its own.
        QCOMPARE(controls, (QStringList{"lbl01", "lbl03", "imgPlaneet2", "lblOnderschrift1", "imgPlaneet", "Label1"}));
        const QList<PageTextItem> items = PageText::of(*mars);
        QVERIFY2(items.at(2).kind == PageTextItem::Kind::Picture && items.at(2).text.endsWith('.'), "a picture by its description");

        Screen *menu = run.navigator().showShared("frmMenu");
        const QList<PageTextItem> menuItems = PageText::of(*menu);
        for (const PageTextItem &item : menuItems) {
            QVERIFY2(item.control != "imgMenu", "a decorative picture is left out");
            QVERIFY2(item.control != "fraMuziek" && item.widget->isVisibleTo(menu->area()), qPrintable(item.control));
        }
        // The title line comes first wherever it stands.
        run.navigator().showShared("frmMenu")->hide();
        Screen *topic = run.navigator().openFresh("frmMars3b");
        QCOMPARE(PageText::of(*topic).first().kind, PageTextItem::Kind::Title);
        QCOMPARE(PageText::nameOf(topic->definition()), QStringLiteral("MARS - 2. Baan en rotatie."));
    }

    void twipsBecomeTheNearestPixel_data()
    {
        QTest::addColumn<int>("twips");
        QTest::addColumn<int>("pixels");
        QTest::newRow("under half a pixel") << 7 << 0;
        QTest::newRow("over half a pixel") << 8 << 1;
        QTest::newRow("just over a pixel and a half") << 23 << 2;
        QTest::newRow("the Moon's start") << 7607 << 507;
        QTest::newRow("a wide label") << 3778 << 252;
    }
    void twipsBecomeTheNearestPixel()
    {
        QFETCH(int, twips);
        QFETCH(int, pixels);
        QCOMPARE(Units::pixels(twips), pixels);
    }

    void fontsAt96Dpi()
    {
        QTemporaryDir folder;
        TestRuntime run(folder.path());
        run.navigator().showShared("frmMenu")->hide();
        Screen *screen = run.navigator().openFresh("frmMars3a");
        auto *paragraph = screen->controlAs<TextLabel>("lbl01");
        QVERIFY(paragraph);
        QCOMPARE(paragraph->font().pixelSize(), 21); // 15.75 pt
        QCOMPARE(paragraph->color(), QColor(255, 255, 0));
        QCOMPARE(paragraph->font().family(), QStringLiteral("Arial"));
        auto *title = screen->controlAs<TextLabel>("lblTitel");
        QVERIFY(title);
        QCOMPARE(title->font().pixelSize(), 27); // 20.25 pt
        QVERIFY(title->font().bold() && title->font().underline());
    }

    void missingPictureGivesOneMessageAndTheScreenGoesOn()
    {
        QTemporaryDir folder;
        TestRuntime run(folder.path());
        run.navigator().showShared("frmMenu")->hide();
        run.messages().clear();
        Screen *screen = run.navigator().openFresh("frmKijken2");
        QVERIFY(screen);
        const QStringList files = {"kijken1.jpg", "kijken4.jpg", "kijken5.jpg", "kijken6.jpg"};
        QCOMPARE(run.messages().all().size(), files.size());
        for (int i = 0; i < files.size(); ++i) {
            const auto &message = run.messages().all().at(i);
            QCOMPARE(message.icon, Messages::Icon::Error);
            QCOMPARE(message.title, QStringLiteral("Korvalinde"));
            QVERIFY2(message.text.contains(QDir(folder.path()).filePath("Beeld5/" + files.at(i))), qPrintable(message.text));
            QVERIFY(message.text.contains(QLatin1String("\r\n")));
        }
        QVERIFY(!screen->controlAs<PictureBox>("imgPlaneet")->hasPicture());
        screen->clickControl("imgVerder");
        QCOMPARE(run.frontName(), QStringLiteral("frmKijken3"));
    }

    void picturesAreReadByContent_data()
    {
        QTest::addColumn<QByteArray>("format");
        QTest::newRow("bmp") << QByteArray("BMP");
        QTest::newRow("gif") << QByteArray("GIF");
        QTest::newRow("jpeg") << QByteArray("JPG");
    }
    void picturesAreReadByContent()
    {
        QFETCH(QByteArray, format);
        QTemporaryDir folder;
        QImage image(20, 10, QImage::Format_RGB32);
        image.fill(Qt::red);
        QByteArray bytes;
        if (format == "GIF") {
            bytes = QByteArray::fromBase64("R0lGODlhAQABAIAAAP8AAAAAACH5BAAAAAAALAAAAAABAAEAAAICRAEAOw=="); // 1x1 red
        } else {
            QBuffer buffer(&bytes);
            buffer.open(QIODevice::WriteOnly);
            image.save(&buffer, format.constData());
        }
        // The name says JPEG, BMP or nothing: the contents decide.
        for (const QString &name : {QStringLiteral("picture.jpg"), QStringLiteral("picture.bmp"), QStringLiteral("picture")}) {
            QFile file(folder.filePath(name));
            file.open(QIODevice::WriteOnly);
            file.write(bytes);
            file.close();
            const QImage read = PictureLoader::read(file.fileName());
            QVERIFY2(!read.isNull(), qPrintable(name));
            QVERIFY(qAbs(read.pixelColor(0, 0).red() - 255) < 8);
        }
    }

    // A message box keeps each of its lines whole: the two lines of the direction message
    // stay two lines, however the platform's box would wrap them.
    void messageLinesStayWhole()
    {
        const QStringList lines{QStringLiteral("Enkel de planeet Venus, de maan Triton (van de planeet Neptunus) en ..."),
                                QStringLiteral("bewegen in deze (westelijke = van boven de noordpool gezien met de klok mee draaiend) richting.")};
        int labelWidth = 0, longest = 0;
        QTimer::singleShot(0, [&] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            QVERIFY(box);
            auto *label = box->findChild<QLabel *>(QStringLiteral("qt_msgbox_label"));
            QVERIFY(label);
            labelWidth = label->width();
            for (const QString &line : lines)
                longest = std::max(longest, label->fontMetrics().horizontalAdvance(line));
            box->accept();
        });
        MessageBoxes().show(Messages::Icon::Information, QStringLiteral("WIST JE DAT ...."), Messages::joinLines(lines));
        QVERIFY2(longest > 0 && labelWidth >= longest, qPrintable(QStringLiteral("the box's text is %1 px wide, its longest line %2 px").arg(labelWidth).arg(longest)));
    }
};

KORVALINDE_OFFSCREEN_TEST_MAIN(TestScreen)
#include "tst_screen.moc"
