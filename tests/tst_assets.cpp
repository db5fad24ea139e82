// The pictures, frame sets, textures and the mesh that the asset generator makes into the
// program's folder: every name the screens load is there and decodes, and the files with
// special duties (animations, frame sets, the overview, the globe texture and mesh) do them.

#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QVector3D>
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
    void turningBallsLieOnTheirDisc_data();
    void turningBallsLieOnTheirDisc();
    void turningBallsTurnAboutTheirAxis_data();
    void turningBallsTurnAboutTheirAxis();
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
    QTest::newRow("A, the Sun") << QStringLiteral("Zon");
    QTest::newRow("A, Uranus") << QStringLiteral("Uranus");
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

namespace {

// Each orbit screen's frame set: the stem of its files, its ball's box and disc on the page
// (twips), the disc's colour and the axis of the page's 3D globe.
struct OrbitFrames
{
    QString screen, stem;
    QRectF ball, disc;
    QColor discColour;
    QVector3D axis;
};

QList<OrbitFrames> orbitFrames()
{
    QList<OrbitFrames> all;
    QDir folder(QStringLiteral(KORVALINDE_SOURCE_DIR "/content/screens"));
    for (const QString &file : folder.entryList({QStringLiteral("frm*.json")})) {
        QFile in(folder.filePath(file));
        if (!in.open(QIODevice::ReadOnly))
            continue;
        const QJsonObject screen = QJsonDocument::fromJson(in.readAll()).object();
        if (!screen.contains(QStringLiteral("orbit")))
            continue;
        OrbitFrames frames;
        frames.screen = screen.value(QStringLiteral("name")).toString();
        frames.stem = screen.value(QStringLiteral("orbit")).toObject().value(QStringLiteral("frames")).toString().mid(1);
        frames.stem.replace(QLatin1Char('\\'), QLatin1Char('/'));
        const auto rect = [](const QJsonValue &v) {
            const QJsonArray r = v.toArray();
            return QRectF(r[0].toDouble(), r[1].toDouble(), r[2].toDouble(), r[3].toDouble());
        };
        for (const QJsonValue &value : screen.value(QStringLiteral("controls")).toArray()) {
            const QJsonObject control = value.toObject();
            const QString name = control.value(QStringLiteral("name")).toString();
            if (name == QLatin1String("imgRoteren"))
                frames.ball = rect(control.value(QStringLiteral("rect")));
            if (name == QLatin1String("Shape2")) {
                frames.disc = rect(control.value(QStringLiteral("rect")));
                frames.discColour = QColor::fromString(control.value(QStringLiteral("fill")).toString());
            }
            if (name == QLatin1String("RM")) {
                const QJsonArray a = control.value(QStringLiteral("axis")).toArray();
                frames.axis = QVector3D(float(a[0].toDouble()), float(a[1].toDouble()), float(a[2].toDouble()));
            }
        }
        all.append(frames);
    }
    return all;
}

} // namespace

void TestAssets::turningBallsLieOnTheirDisc_data()
{
    QTest::addColumn<int>("index");
    const QList<OrbitFrames> all = orbitFrames();
    QVERIFY2(all.size() >= 11, "every orbit screen is found");
    for (int i = 0; i < all.size(); ++i)
        QTest::newRow(qPrintable(all[i].screen)) << i;
}

// Each turning ball is drawn as large as a 1920 x 1080 display shows it (not stretched
// into a coarse checkerboard), lies in the middle of its coloured disc, and the shaded
// balls of set A (all but Venus and the Earth) take the colour of their disc.
void TestAssets::turningBallsLieOnTheirDisc()
{
    QFETCH(int, index);
    const OrbitFrames frames = orbitFrames().at(index);
    const QImage image = load(frames.stem + QStringLiteral("3.gif"));
    QVERIFY2(!image.isNull(), qPrintable(frames.stem + QStringLiteral("3.gif is missing")));
    const double shown = frames.ball.width() / 15 * 1080.0 / 561;
    QVERIFY2(image.width() >= shown - 1, qPrintable(QStringLiteral("%1 px for a ball shown %2 px wide").arg(image.width()).arg(shown)));
    QPointF sum;
    double red = 0, green = 0, blue = 0;
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (const QRgb p = image.pixel(x, y); qAlpha(p) > 128) {
                sum += QPointF(x + 0.5, y + 0.5);
                red += qRed(p), green += qGreen(p), blue += qBlue(p);
                ++count;
            }
    QVERIFY(count > 1000);
    const QPointF centre = frames.ball.topLeft() + QPointF((sum / count).x() * frames.ball.width() / image.width(),
                                                          (sum / count).y() * frames.ball.height() / image.height());
    const QPointF off = centre - frames.disc.center();
    QVERIFY2(std::hypot(off.x(), off.y()) < 15, qPrintable(QStringLiteral("the ball lies %1,%2 twips off its disc's middle").arg(off.x()).arg(off.y())));
    if (frames.stem.contains(QRegularExpression(QStringLiteral("roteren[BC]0$"))))
        return; // Venus and the Earth show their own surface
    const double top = std::max({red, green, blue});
    const QColor disc = frames.discColour;
    const double most = std::max({disc.red(), disc.green(), disc.blue()});
    for (const auto &[mine, theirs] : {std::pair{red, disc.red()}, std::pair{green, disc.green()}, std::pair{blue, disc.blue()}})
        QVERIFY2(std::abs(mine / top - theirs / most) < 0.12,
                 qPrintable(QStringLiteral("the ball's colour %1,%2,%3 is not its disc's %4")
                                .arg(red / count, 0, 'f', 0).arg(green / count, 0, 'f', 0).arg(blue / count, 0, 'f', 0).arg(disc.name())));
}

void TestAssets::turningBallsTurnAboutTheirAxis_data()
{
    QTest::addColumn<QString>("screen");
    QTest::newRow("Mars, upright") << QStringLiteral("frmMars3b");
    QTest::newRow("Neptune, upright") << QStringLiteral("frmNeptunus3b");
    QTest::newRow("Uranus, on its side") << QStringLiteral("frmUranus3b");
}

// The ball turns about the same axis as the page's 3D globe, and shows no land: from frame
// to frame the shading stays where the light is and only the meridians move. The grid's
// parallels stay put, so the line that stays lit through the middle in every frame is the
// equator, square to the axis.
void TestAssets::turningBallsTurnAboutTheirAxis()
{
    QFETCH(QString, screen);
    const QList<OrbitFrames> all = orbitFrames();
    const auto found = std::find_if(all.cbegin(), all.cend(), [&](const OrbitFrames &f) { return f.screen == screen; });
    QVERIFY(found != all.cend());
    QList<QImage> frames;
    for (int i = 0; i < 9; ++i)
        frames.append(load(found->stem + QString::number(i) + QStringLiteral(".gif")));
    const QSize size = frames[0].size();
    // Grid lines are grey or white; the ball is shaded in its disc's colour.
    const auto grid = [](QRgb p) { return qAlpha(p) > 128 && qGreen(p) > 80 && std::abs(qRed(p) - qGreen(p)) < qGreen(p) / 6; };
    const QPointF centre(size.width() / 2.0, size.height() / 2.0);
    const double radius = size.width() * 0.47;
    double sxx = 0, syy = 0, sxy = 0;
    int still = 0, changed = 0, ball = 0;
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x) {
            bool always = true;
            for (const QImage &f : frames)
                always = always && grid(f.pixel(x, y));
            const QPointF d = QPointF(x + 0.5, y + 0.5) - centre;
            if (always && std::hypot(d.x(), d.y()) < radius * 0.3) {
                sxx += d.x() * d.x(), syy += d.y() * d.y(), sxy += d.x() * d.y();
                ++still;
            }
            const QRgb a = frames[0].pixel(x, y), b = frames[2].pixel(x, y);
            if (qAlpha(a) > 128) {
                ++ball;
                changed += std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b))}) > 24;
            }
        }
    QVERIFY2(ball > 1000 && changed < ball / 8, qPrintable(QStringLiteral("%1 of %2 pixels change as the ball turns").arg(changed).arg(ball)));
    QVERIFY2(still > 20, "the equator stays put");
    // The equator's direction on the screen (y down), and the axis's, from the 3D globe.
    const double equator = 0.5 * std::atan2(2 * sxy, sxx - syy);
    const double axis = std::atan2(-found->axis.y(), found->axis.x());
    const double between = std::abs(std::remainder(qRadiansToDegrees(equator - axis), 180.0));
    QVERIFY2(std::abs(between - 90) < 4, qPrintable(QStringLiteral("the equator lies %1 degrees from the axis").arg(between)));
}

void TestAssets::transparentBackgrounds_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("Earth of the Moon orbit screen") << QStringLiteral("Beeld3/aarde02.gif");
    QTest::newRow("Moon of the Moon orbit screen") << QStringLiteral("Beeld3/maan02.gif");
    QTest::newRow("turning ball of Mars") << QStringLiteral("Beeld2/roterenMars03.gif");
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
