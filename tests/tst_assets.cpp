// The pictures, frame sets, textures and the mesh that the asset generator makes into the
// program's folder: every name the screens load is there and decodes, and the files with
// special duties (animations, frame sets, the overview, the globe texture and mesh) do them.

#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QRegularExpression>
#include <QtTest>

namespace {

QString distPath(const QString &name)
{
    return QStringLiteral(KORVALINDE_DIST_DIR "/") + name;
}

QStringList assetNames()
{
    QFile file(QStringLiteral(KORVALINDE_SOURCE_DIR "/tests/data/assetnames.txt"));
    QStringList names;
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return names;
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        if (!line.isEmpty() && !line.startsWith(QLatin1Char('#')))
            names.append(line);
    }
    return names;
}

QImage load(const QString &name)
{
    QImageReader reader(distPath(name));
    return reader.read().convertToFormat(QImage::Format_ARGB32);
}

double meanLuminance(const QImage &image, const QRect &area)
{
    double sum = 0;
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            sum += qGray(image.pixel(x, y));
            ++count;
        }
    }
    return count ? sum / count : 0;
}

bool isPowerOfTwo(int n)
{
    return n > 0 && (n & (n - 1)) == 0;
}

} // namespace

class TestAssets : public QObject
{
    Q_OBJECT

private slots:
    void everyPictureDecodes_data();
    void everyPictureDecodes();
    void turningGlobeFramesLoop_data();
    void turningGlobeFramesLoop();
    void sharedTurningBallShowsNoLand();
    void transparentBackgrounds_data();
    void transparentBackgrounds();
    void introAnimationSplitsAtEveryFrame();
    void eclipseAnimationDarkensAtTotality();
    void overviewHasABodyUnderEveryHotSpot();
    void sphereMeshHasNormalsAndWrappingTexture();
    void lunarEclipseFilmIsAnMpeg1SystemStream();
};

void TestAssets::everyPictureDecodes_data()
{
    QTest::addColumn<QString>("name");
    const QStringList names = assetNames();
    QVERIFY2(names.size() > 300, "the list of asset names is missing or short");
    for (const QString &name : names)
        QTest::newRow(qPrintable(name)) << name;
}

void TestAssets::everyPictureDecodes()
{
    QFETCH(QString, name);
    QVERIFY2(QFile::exists(distPath(name)), qPrintable(name + QStringLiteral(" is missing")));
    if (name.endsWith(QLatin1String(".X")))
        return; // checked by sphereMeshHasNormalsAndWrappingTexture
    if (name.endsWith(QLatin1String(".mpeg")))
        return; // checked by lunarEclipseFilmIsAnMpeg1SystemStream
    if (name.endsWith(QLatin1String(".txt")))
        return; // the word list, checked by the glossary's tests
    if (name.endsWith(QLatin1String(".mid"))) {
        // Played and measured by tst_music; here only: a Standard MIDI File of several tracks.
        QFile tune(distPath(name));
        QVERIFY(tune.open(QIODevice::ReadOnly));
        const QByteArray header = tune.read(14);
        QVERIFY2(header.startsWith("MThd") && header.at(9) == 1 && header.at(11) >= 2,
                 qPrintable(name + QStringLiteral(" is not a format-1 MIDI file with tracks")));
        return;
    }
    QImageReader reader(distPath(name));
    const QByteArray expected = name.endsWith(QLatin1String(".jpg")) ? "jpeg"
                                : name.endsWith(QLatin1String(".gif")) ? "gif" : "bmp";
    QCOMPARE(reader.format(), expected);
    const QImage image = reader.read();
    QVERIFY2(!image.isNull(), qPrintable(name + QStringLiteral(": ") + reader.errorString()));
    QVERIFY2(image.width() >= 48 && image.height() >= 48 && image.width() <= 2048 && image.height() <= 2048,
             qPrintable(QStringLiteral("%1 is %2 x %3").arg(name).arg(image.width()).arg(image.height())));
    if (name.endsWith(QLatin1String("-band.bmp"))) {
        QVERIFY2(isPowerOfTwo(image.width()) && isPowerOfTwo(image.height()), "globe textures need power-of-two sizes");
        QCOMPARE(image.width(), 2 * image.height());
    }
    if (name.endsWith(QLatin1String(".bmp")))
        return;
    // A picture that is one flat colour is a placeholder, not a picture.
    const QImage small = image.scaled(32, 32).convertToFormat(QImage::Format_ARGB32);
    const QRgb first = small.pixel(0, 0);
    bool varied = false;
    for (int y = 0; y < small.height() && !varied; ++y) {
        for (int x = 0; x < small.width() && !varied; ++x) {
            const QRgb px = small.pixel(x, y);
            varied = qAbs(qGray(px) - qGray(first)) > 12 || qAbs(qAlpha(px) - qAlpha(first)) > 12;
        }
    }
    QVERIFY2(varied, qPrintable(name + QStringLiteral(" is a flat colour")));
}

void TestAssets::turningGlobeFramesLoop_data()
{
    QTest::addColumn<QString>("set");
    QTest::newRow("A, most bodies") << QStringLiteral("A");
    QTest::newRow("B, Venus") << QStringLiteral("B");
    QTest::newRow("C, the Earth") << QStringLiteral("C");
}

void TestAssets::turningGlobeFramesLoop()
{
    QFETCH(QString, set);
    const QString stem = QStringLiteral("Beeld2/roteren") + set + QLatin1Char('0');
    const QImage first = load(stem + QStringLiteral(".gif"));
    QVERIFY2(!first.isNull(), "the unnumbered first frame is missing");
    QList<QImage> frames;
    for (int i = 0; i < 9; ++i) {
        frames.append(load(stem + QString::number(i) + QStringLiteral(".gif")));
        QVERIFY2(!frames.last().isNull(), qPrintable(QStringLiteral("frame %1 is missing").arg(i)));
        QCOMPARE(frames.last().size(), first.size());
    }
    // The first tick shows the unnumbered frame, the next frame 01: it must be frame 00.
    QCOMPARE(first, frames[0]);
    // Every frame differs from the next, including the step from 08 back to 00.
    for (int i = 0; i < 9; ++i)
        QVERIFY2(frames[i] != frames[(i + 1) % 9], qPrintable(QStringLiteral("frames %1 and %2 are the same").arg(i).arg((i + 1) % 9)));
}

// Set A turns on the Sun's screen and the giants' as well as on the rocky worlds': a plain
// ball whose shading stays where the light is, so that from frame to frame only the
// grid lines move. Land turning with them would change other pixels too.
void TestAssets::sharedTurningBallShowsNoLand()
{
    const auto gridColour = [](QRgb p) { return qAlpha(p) > 0 && qRed(p) > 100 && qRed(p) == qGreen(p); };
    const QImage a = load(QStringLiteral("Beeld2/roterenA00.gif")).convertToFormat(QImage::Format_ARGB32);
    const QImage b = load(QStringLiteral("Beeld2/roterenA02.gif")).convertToFormat(QImage::Format_ARGB32);
    QVERIFY(!a.isNull() && a.size() == b.size());
    int changed = 0, shaded = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            shaded += qAlpha(p) > 0 && !gridColour(p);
            // A pixel next to a grid line in either frame may be the line's edge.
            bool nearGrid = false;
            for (int dy = -1; dy <= 1 && !nearGrid; ++dy)
                for (int dx = -1; dx <= 1 && !nearGrid; ++dx)
                    if (a.valid(x + dx, y + dy))
                        nearGrid = gridColour(a.pixel(x + dx, y + dy)) || gridColour(b.pixel(x + dx, y + dy));
            changed += p != q && !nearGrid;
        }
    QVERIFY2(shaded > 500, "the ball is shaded");
    QVERIFY2(changed == 0, qPrintable(QStringLiteral("%1 pixels away from the grid change as the ball turns").arg(changed)));
}

void TestAssets::transparentBackgrounds_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("Earth of the Moon orbit screen") << QStringLiteral("Beeld3/aarde02.gif");
    QTest::newRow("Moon of the Moon orbit screen") << QStringLiteral("Beeld3/maan02.gif");
    QTest::newRow("turning globe A") << QStringLiteral("Beeld2/roterenA03.gif");
    QTest::newRow("turning Earth") << QStringLiteral("Beeld2/roterenC05.gif");
}

void TestAssets::transparentBackgrounds()
{
    QFETCH(QString, name);
    const QImage image = load(name);
    QVERIFY(!image.isNull());
    const int w = image.width() - 1, h = image.height() - 1;
    for (const QPoint corner : {QPoint(0, 0), QPoint(w, 0), QPoint(0, h), QPoint(w, h)})
        QVERIFY2(qAlpha(image.pixel(corner)) == 0, "the background around the globe must be transparent");
    QCOMPARE(qAlpha(image.pixel(w / 2, h / 2)), 255);
}

void TestAssets::introAnimationSplitsAtEveryFrame()
{
    QFile file(distPath(QStringLiteral("Beeld2/sterren01.gif")));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray gif = file.readAll();
    QVERIFY(gif.startsWith("GIF89a"));
    const int loop = gif.indexOf("NETSCAPE2.0");
    const int firstImage = gif.indexOf(QByteArray("\x00\x2C", 2));
    QVERIFY2(loop > 0 && loop < firstImage, "the looping extension must come before the first frame");

    // The program cuts the file at every zero byte followed by a control extension: there
    // must be exactly one such place per frame, each followed by a full frame at 0,0 shown
    // for ten hundredths of a second, and no stray one inside the picture data.
    const QByteArray marker("\x00\x21\xF9", 3);
    const auto word = [&](int at) { return int(uchar(gif[at])) | int(uchar(gif[at + 1])) << 8; };
    int markers = 0;
    for (int at = gif.indexOf(marker); at >= 0; at = gif.indexOf(marker, at + 1)) {
        ++markers;
        QVERIFY2(at + 19 < gif.size(), "the file ends inside a frame");
        QCOMPARE(word(at + 5), 10);          // delay in the control extension
        QCOMPARE(uchar(gif[at + 9]), uchar(0x2C)); // the frame's image descriptor follows
        QCOMPARE(word(at + 10), 0);
        QCOMPARE(word(at + 12), 0);
        QCOMPARE(word(at + 14), 801);
        QCOMPARE(word(at + 16), 559);
    }

    QImageReader reader(distPath(QStringLiteral("Beeld2/sterren01.gif")));
    QVERIFY(reader.supportsAnimation());
    QList<QImage> frames;
    while (reader.canRead())
        frames.append(reader.read());
    QVERIFY2(frames.size() >= 8, "the intro needs at least eight frames");
    QCOMPARE(markers, frames.size());
    QCOMPARE(frames.first().size(), QSize(801, 559));
    QVERIFY2(frames.first() != frames[frames.size() / 2], "the stars must move between frames");

    const QImage still = load(QStringLiteral("Beeld/sterren.gif"));
    QCOMPARE(still.size(), QSize(801, 559));
}

void TestAssets::eclipseAnimationDarkensAtTotality()
{
    const QImage start = load(QStringLiteral("Beeld2/eclips-0.jpg"));
    const QImage middle = load(QStringLiteral("Beeld2/eclips-10.jpg"));
    QVERIFY(!start.isNull() && !middle.isNull());
    QCOMPARE(middle.size(), start.size());
    // The sky, away from the Sun and the corona, is far darker at totality.
    const QRect corner(0, 0, start.width() / 8, start.height() / 8);
    QVERIFY2(meanLuminance(middle, corner) < meanLuminance(start, corner) * 0.5, "the sky does not darken at totality");
    for (int i = 0; i <= 20; ++i)
        QVERIFY2(QFile::exists(distPath(QStringLiteral("Beeld2/eclips-%1.jpg").arg(i))), qPrintable(QString::number(i)));
}

void TestAssets::overviewHasABodyUnderEveryHotSpot()
{
    const QImage image = load(QStringLiteral("Beeld/9planeten.jpg"));
    QVERIFY(!image.isNull());
    // The body chooser stretches the picture over 12015 x 8385 twips; its hot spots, Sun first.
    const QList<QRect> hotSpots{{0, 2520, 1095, 3495},    {1200, 4200, 495, 495},  {1800, 3840, 735, 855},
                                {2520, 3840, 735, 855},   {3480, 3840, 495, 615},  {4080, 3240, 1335, 1455},
                                {5400, 3360, 1335, 1215}, {7200, 3360, 855, 855},  {9240, 3240, 735, 855},
                                {10800, 3120, 375, 375}};
    const double sx = image.width() / 12015.0, sy = image.height() / 8385.0;
    const double sky = meanLuminance(image, QRect(image.width() / 2, 0, image.width() / 10, image.height() / 8));
    for (const QRect &spot : hotSpots) {
        const QRectF r(spot.x() * sx, spot.y() * sy, spot.width() * sx, spot.height() * sy);
        const QRect core = QRectF(r.center() - QPointF(r.width() / 6, r.height() / 6), r.size() / 3).toRect();
        QVERIFY2(meanLuminance(image, core) > sky + 30,
                 qPrintable(QStringLiteral("no body under the hot spot at %1,%2").arg(spot.x()).arg(spot.y())));
    }
}

void TestAssets::sphereMeshHasNormalsAndWrappingTexture()
{
    QFile file(distPath(QStringLiteral("Data/wereldbol.X")));
    QVERIFY(file.open(QIODevice::ReadOnly | QIODevice::Text));
    const QString text = QString::fromLatin1(file.readAll());
    QVERIFY(text.startsWith(QLatin1String("xof 03")));
    QVERIFY(text.contains(QLatin1String("txt")));

    // Counts follow the opening brace of each block.
    const auto countAfter = [&](const QString &block) {
        const QRegularExpression re(block + QStringLiteral("\\s*[A-Za-z_]*\\s*\\{\\s*(\\d+)\\s*;"));
        const auto m = re.match(text);
        return m.hasMatch() ? m.captured(1).toInt() : -1;
    };
    const int vertices = countAfter(QStringLiteral("Mesh"));
    QVERIFY(vertices > 100);
    QCOMPARE(countAfter(QStringLiteral("MeshNormals")), vertices);
    QCOMPARE(countAfter(QStringLiteral("MeshTextureCoords")), vertices);

    // The texture wraps once around: u runs from 0 to 1 and v from 0 to 1, no further.
    const int coords = text.indexOf(QLatin1String("MeshTextureCoords"));
    const QRegularExpression pair(QStringLiteral("(-?\\d+\\.\\d+);(-?\\d+\\.\\d+);[,;]"));
    double minU = 9, maxU = -9, minV = 9, maxV = -9;
    int pairs = 0;
    for (auto it = pair.globalMatch(text, coords); it.hasNext();) {
        const auto m = it.next();
        const double u = m.captured(1).toDouble(), v = m.captured(2).toDouble();
        minU = qMin(minU, u);
        maxU = qMax(maxU, u);
        minV = qMin(minV, v);
        maxV = qMax(maxV, v);
        ++pairs;
    }
    QCOMPARE(pairs, vertices);
    QCOMPARE(minU, 0.0);
    QCOMPARE(maxU, 1.0);
    QCOMPARE(minV, 0.0);
    QCOMPARE(maxV, 1.0);
}


void TestAssets::lunarEclipseFilmIsAnMpeg1SystemStream()
{
    QFile file(distPath(QStringLiteral("Beeld2/maan.mpeg")));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray film = file.readAll();
    const auto byte = [&](qsizetype at) { return at < film.size() ? int(quint8(film.at(at))) : -1; };
    // A system stream opens with a pack header; MPEG-1 packs carry 0010 in the next four bits.
    QVERIFY2(film.startsWith(QByteArray("\x00\x00\x01\xBA", 4)), "no pack header");
    QCOMPARE(byte(4) & 0xF0, 0x20);
    // The MPEG-1 video sequence header: width and height in 12 bits each, then the frame rate code (3: 25 a second).
    const qsizetype sequence = film.indexOf(QByteArray("\x00\x00\x01\xB3", 4));
    QVERIFY2(sequence > 0, "no video sequence header");
    const int width = (byte(sequence + 4) << 4) | (byte(sequence + 5) >> 4);
    const int height = ((byte(sequence + 5) & 0x0F) << 8) | byte(sequence + 6);
    QVERIFY2(width >= 160 && width <= 720 && height >= 160 && height <= 576,
             qPrintable(QStringLiteral("%1 x %2").arg(width).arg(height)));
    QCOMPARE(byte(sequence + 7) & 0x0F, 3);
    // MPEG-2 video would add a sequence extension right after the header.
    QVERIFY(film.indexOf(QByteArray("\x00\x00\x01\xB5", 4)) < 0);
    // About 20 to 40 seconds: one picture start code for each frame.
    const QByteArray pictureStart("\x00\x00\x01\x00", 4);
    int pictures = 0;
    for (qsizetype at = film.indexOf(pictureStart); at >= 0; at = film.indexOf(pictureStart, at + 4))
        ++pictures;
    QVERIFY2(pictures >= 20 * 25 && pictures <= 40 * 25, qPrintable(QString::number(pictures)));
}

QTEST_GUILESS_MAIN(TestAssets)
#include "tst_assets.moc"
