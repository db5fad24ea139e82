/*
 * Feeds small GIFs, built in memory and written to a temporary folder, through AnimGifLoader into
 * a PictureArray, and checks what comes out: one array element per frame, its delay in the tag,
 * its offset in the position, its pixels in the picture. A load that is refused has to return
 * false and leave a message that RecordedMessages keeps for the test to read. Two tests go below
 * the loader and call GifSplitter and GifFrameFields directly, to pin where a file is cut and how
 * a cut-off chunk reads.
 */
#include "base/messages.h"
#include "controls/picturebox.h"
#include "media/animgifloader.h"
#include "media/gifsplitter.h"
#include "media/picturearray.h"
#include "support/testgif.h"
#include "support/testmain.h"

#include <QTemporaryDir>

using TestGif::Frame;

class TestGifLoader : public QObject
{
    Q_OBJECT

private:
    // Shared by all tests of the class and removed with it. The refusal test relies on nothing
    // ever being written here as missing.gif.
    QTemporaryDir m_dir;

    // Opening with WriteOnly empties a file that is already there, so the rows that reuse
    // broken.gif do not mix their bytes. The QFile closes as the function returns, so the bytes
    // are on disk before the loader opens the path.
    QString write(const QString &name, const QByteArray &bytes)
    {
        const QString path = m_dir.filePath(name);
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(bytes);
        return path;
    }

    // A screen with element 0 of the picture array at 30,40.
    struct Fixture
    {
        // The order of these members matters: first and array are built on screen, and loader on
        // messages. Destruction runs the other way round, so the screen, which owns the picture
        // box as its child, goes last.
        QWidget screen;
        PictureBox *first = new PictureBox(&screen);
        PictureArray array{first};
        RecordedMessages messages;
        AnimGifLoader loader{messages};
        Fixture()
        {
            first->setObjectName(QStringLiteral("imgAnimGif(0)"));
            // framesDelaysAndOffsets counts on these numbers: positions of later elements are
            // reckoned from 30,40 and their size is taken from 200 x 100.
            first->setGeometry(30, 40, 200, 100);
        }
    };

private slots:
    void refusedFiles_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("message");
        const QSize size(8, 6);
        QTest::newRow("empty path") << QString() << QByteArray() << "File  not found";
        QTest::newRow("missing file") << "missing.gif" << QByteArray() << "File %1 not found";
        QTest::newRow("directory") << "folder" << QByteArray() << "File %1 not found";
        QTest::newRow("zero bytes") << "empty.gif" << QByteArray("") << "This file is not a *.gif file";
        // The length is spelled out because a plain C string would end at the zero inside; 15
        // takes in the literal's closing zero as well. The bytes hold the full marker 00 21 F9, so
        // the marker alone must not make a file pass for a GIF.
        QTest::newRow("not a gif") << "text.gif" << QByteArray("hello\x00\x21\xF9 world", 15) << "This file is not a *.gif file";
        Frame still;
        still.control = false;
        QTest::newRow("no graphic control extension")
            << "still.gif" << TestGif::build(size, {still}) << "This file is not a *.gif file";
        Frame plain;
        QTest::newRow("no zero before the first extension")
            << "noloop.gif" << TestGif::build(size, {plain}, false) << "This file is not a *.gif file";
    }
    // The name column decides how the path comes about: empty stays empty, folder is made as a
    // directory, missing.gif is named but not written, and other names become files holding the
    // row's bytes.
    void refusedFiles()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, message);
        QString path;
        if (name == QLatin1String("folder")) {
            m_dir.path();
            QDir(m_dir.path()).mkdir(name);
            path = m_dir.filePath(name);
        } else if (!name.isEmpty()) {
            path = name == QLatin1String("missing.gif") ? m_dir.filePath(name) : write(name, bytes);
        }

        Fixture f;
        // Makes the count 2, so that the last check can tell an untouched array (2) from one cut
        // back to element 0 (1).
        f.array.append(); // left over from an earlier load
        QVERIFY2(!f.loader.load(path, f.array), "a refused file gives false");
        QCOMPARE(f.messages.all().size(), 1);
        QCOMPARE(f.messages.all().first().text, message.contains(QLatin1String("%1")) ? message.arg(path) : message);
        QCOMPARE(f.messages.all().first().icon, Messages::Icon::Error);
        QCOMPARE(f.messages.all().first().title, QStringLiteral("Korvalinde"));
        // Not found leaves the array untouched; a file that is read loses the old elements first.
        QCOMPARE(f.array.count(), message.endsWith(QLatin1String("not found")) ? 2 : 1);
    }

    // GIF delays count hundredths of a second and the tags hold milliseconds, so 12 becomes 120
    // and 25 becomes 250. A delay of 0 stays 0 and is not raised to some default.
    void framesDelaysAndOffsets()
    {
        Frame a;
        a.left = 2; // the first frame's offset never moves element 0
        a.top = 1;
        a.width = 4;
        a.height = 3;
        a.delay = 12;
        Frame b;
        b.delay = 0;
        b.colour = 2;
        Frame c;
        c.left = 5;
        c.top = 3;
        c.width = 3;
        c.height = 2;
        c.delay = 25;
        c.colour = 3;
        Fixture f;
        QVERIFY(f.loader.load(write("three.gif", TestGif::build({8, 6}, {a, b, c})), f.array));
        QVERIFY2(f.messages.all().isEmpty(), "a good file shows no message");
        QCOMPARE(f.array.count(), 3);
        QCOMPARE(f.loader.lastFrame(), 2);
        QCOMPARE(f.array.tag(0), QStringLiteral("120"));
        QCOMPARE(f.array.tag(1), QStringLiteral("0"));
        QCOMPARE(f.array.tag(2), QStringLiteral("250"));
        QCOMPARE(f.array.element(0)->pos(), QPoint(30, 40));
        QCOMPARE(f.array.element(1)->pos(), QPoint(30, 40));
        // The frame's own offset 5,3 is added to element 0's place: 30 + 5 and 40 + 3. The size
        // stays that of element 0, not the frame's 3 x 2.
        QCOMPARE(f.array.element(2)->pos(), QPoint(35, 43));
        QCOMPARE(f.array.element(2)->size(), QSize(200, 100));
        QVERIFY(f.array.element(2)->stretch());
        // The screen itself is not shown, so isVisible() would be false for any child;
        // isVisibleTo() asks whether the element would show if the screen did.
        QVERIFY2(!f.array.element(1)->isVisibleTo(&f.screen) && !f.array.element(2)->isVisibleTo(&f.screen),
                 "new elements are invisible");

        // Each frame shows its own rectangle only: what lies outside it is transparent.
        const QImage third = f.array.element(2)->picture();
        QCOMPARE(third.size(), QSize(8, 6));
        QCOMPARE(third.pixelColor(5, 3), QColor(0, 0, 255));
        QCOMPARE(third.pixelColor(7, 4), QColor(0, 0, 255)); // the last pixel: the last chunk is whole
        QCOMPARE(third.pixelColor(0, 0).alpha(), 0);
        QCOMPARE(f.array.element(1)->picture().pixelColor(0, 0), QColor(0, 255, 0));
    }

    // With one frame there is no later marker to end its chunk, so everything here comes from the
    // chunk that runs to the end of the file.
    void singleFrame()
    {
        Frame only;
        only.delay = 7;
        Fixture f;
        QVERIFY(f.loader.load(write("one.gif", TestGif::build({5, 5}, {only})), f.array));
        QCOMPARE(f.array.count(), 1);
        QCOMPARE(f.loader.lastFrame(), 0);
        QCOMPARE(f.array.tag(0), QStringLiteral("70"));
        QCOMPARE(f.array.element(0)->picture().pixelColor(2, 2), QColor(255, 0, 0));
        QCOMPARE(f.array.element(0)->picture().pixelColor(4, 4), QColor(255, 0, 0)); // the very last pixel
    }

    void secondCallKeepsOnlyItsOwnFrames()
    {
        Fixture f;
        QVERIFY(f.loader.load(write("four.gif", TestGif::build({4, 4}, {Frame(), Frame(), Frame(), Frame()})), f.array));
        QCOMPARE(f.array.count(), 4);
        Frame green;
        green.colour = 2;
        green.delay = 3;
        QVERIFY(f.loader.load(write("two.gif", TestGif::build({4, 4}, {green, green})), f.array));
        QCOMPARE(f.array.count(), 2);
        QCOMPARE(f.loader.lastFrame(), 1);
        QCOMPARE(f.array.tag(0), QStringLiteral("30"));
        QCOMPARE(f.array.element(0)->picture().pixelColor(1, 1), QColor(0, 255, 0));
    }

    void markerInsideDataCutsThere()
    {
        // A comment holding the three marker bytes splits the file there too.
        QByteArray bytes = TestGif::build({4, 4}, {Frame(), Frame()});
        // The inner search finds the first marker; starting one byte after it finds the second.
        const qsizetype second = bytes.indexOf(QByteArray("\x00\x21\xF9", 3), bytes.indexOf(QByteArray("\x00\x21\xF9", 3)) + 1);
        // Goes in behind the marker's zero, which then still ends the block before it. The
        // comment's length byte 5 covers a, 00, 21, F9 and z, and its closing 00 becomes the zero
        // in front of the original 21 F9, so that marker survives. The literal is split before the
        // a because \x05a would be read as one number.
        bytes.insert(second + 1, QByteArray("\x21\xFE\x05" "a\x00\x21\xF9z" "\x00", 9));
        GifSplitter splitter(bytes);
        int chunks = 0;
        while (splitter.nextChunk())
            ++chunks;
        QCOMPARE(chunks, 2); // three markers: two chunks end at a marker, the last one at the end
        QVERIFY(splitter.lastChunk().has_value());
    }

    void brokenFilesNeverCrash_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        const QByteArray good = TestGif::build({16, 16}, {Frame(), Frame(), Frame()});
        QTest::newRow("truncated in the second frame") << good.left(good.size() * 2 / 3);
        QTest::newRow("truncated after the first marker") << good.left(good.indexOf(QByteArray("\x21\xF9", 2)) + 2);
        QByteArray corrupt = good;
        // Twelve bytes on from the image separator 2C lies the image data: ten of descriptor, one
        // for the code size, one for the block length. From there every third byte is overwritten,
        // later frames included.
        for (qsizetype i = good.indexOf(char(0x2C)) + 12; i < corrupt.size() - 2; i += 3)
            corrupt[i] = char(0xFF);
        QTest::newRow("corrupt image data") << corrupt;
        QByteArray shortChunk = good.left(good.indexOf(QByteArray("\x21\xF9", 2)) + 5);
        shortChunk.append(QByteArray("\x00\x21\xF9\x04", 4));
        QTest::newRow("chunks shorter than their fields") << shortChunk;
    }
    // Whether such a file loads is left open. What is fixed is that a refusal gives exactly one
    // message of a known kind, and that element 0 survives either way.
    void brokenFilesNeverCrash()
    {
        QFETCH(QByteArray, bytes);
        Fixture f;
        const bool loaded = f.loader.load(write("broken.gif", bytes), f.array);
        if (!loaded) {
            QCOMPARE(f.messages.all().size(), 1);
            QVERIFY2(f.messages.all().first().text.startsWith(QLatin1String("Error No. ")) ||
                         f.messages.all().first().text == QLatin1String("This file is not a *.gif file"),
                     qPrintable(f.messages.all().first().text));
        }
        QVERIFY(f.array.count() >= 1);
    }

    void frameOnAHugeScreenIsRefused()
    {
        // A few bytes that claim a screen of 16 million pixels: decoding would clear all of
        // them for every frame, so the frame counts as not a picture.
        Frame small;
        // The frames are tiny, so the refusal can come only from the claimed screen size.
        small.width = 4;
        small.height = 4;
        Fixture f;
        QVERIFY(!f.loader.load(write("huge.gif", TestGif::build({4000, 4000}, {small, small})), f.array));
        QCOMPARE(f.messages.all().size(), 1);
        QCOMPARE(f.messages.all().first().text, QStringLiteral("Error No. 481 when reading file"));
        // A full HD screen is still a picture.
        Fixture fullHd;
        QVERIFY(fullHd.loader.load(write("fullhd.gif", TestGif::build({1920, 1080}, {small, small})), fullHd.array));
    }

    void shortChunkFieldsReadAsZero()
    {
        // After the label F9 and the block size 4 come the flags 00 and the delay's low byte 0A:
        // 10 hundredths, so 100 ms.
        const GifFrameFields fields = GifFrameFields::read(QByteArray("\xF9\x04\x00\x0A", 4));
        QCOMPARE(fields.delayMs, 100); // low byte present, high byte beyond the end
        QCOMPARE(fields.left, 0);
        QCOMPARE(fields.top, 0);
    }

    void largeFile()
    {
        // 50 MB that starts like a GIF but holds nothing sensible.
        QByteArray bytes = TestGif::build({4, 4}, {Frame()});
        bytes.chop(1);
        // The filler holds no zero byte, so no further marker can turn up in it and the 50 MB stay
        // in one chunk.
        bytes.append(QByteArray(50 * 1024 * 1024, '\x5A'));
        Fixture f;
        f.loader.load(write("large.gif", bytes), f.array);
        QVERIFY(f.array.count() >= 1);
        QVERIFY(f.messages.all().size() <= 1);
    }

    void stopsWhenItsScreenGoes()
    {
        QList<Frame> many(40, Frame());
        const QString path = write("many.gif", TestGif::build({4, 4}, many));
        // On the heap rather than in a Fixture, since it is deleted halfway; the picture box goes
        // with it as its child.
        auto *screen = new QWidget;
        auto *first = new PictureBox(screen);
        PictureArray array(first);
        RecordedMessages messages;
        AnimGifLoader loader(messages);
        // The screen closes while the frames are being split: the loader stops cleanly.
        QMetaObject::invokeMethod(screen, [screen] { delete screen; }, Qt::QueuedConnection);
        // The queued deletion runs only when events are processed, so it strikes during this call,
        // not before it. Forty frames leave the loader work to break off.
        QVERIFY(!loader.load(path, array));
        QVERIFY(!array.isAlive());
        QVERIFY2(messages.all().isEmpty(), "stopping is no error");
    }
};

KORVALINDE_OFFSCREEN_TEST_MAIN(TestGifLoader)
#include "tst_gifloader.moc"
