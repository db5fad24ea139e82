/*
 * Turns a body id as used in picture recipes into one row of physical data, and keeps a second
 * list of the words written on pictures. A lookup by id goes through canonical() first, so drawing
 * variants and numbered rocks end up on the row of the real body, and look(), knows() and
 * radiusKm() are thin layers over that step. globeRadius() and shrunkRadius() turn those rows into
 * sizes for drawing. The captions form a separate half, keyed by the picture's path, and
 * markedNotToScale() reads its answer from captionsOf(). Both tables are constants inside
 * functions, built at first use and shared by reference, so there is no set-up call and no order
 * to keep.
 */
#pragma once

// The bodies as they really are, for every picture that shows more than one of them: true
// sizes, colours and looks. Group and comparison pictures take their sizes from here; a
// picture that cannot keep the true ratios writes a "niet op schaal" mark on itself, and
// the marks and captions written on pictures are listed here too, so that the tests can
// check both the sizes and the words against the drawing.

#include <QColor>
#include <QHash>
#include <QList>
#include <QPointF>
#include <QSizeF>
#include <QString>
#include <algorithm>
#include <cmath>

namespace BodyTable {

// One row of the body table. The rows in looks() fill these fields by position, so a field added
// in the middle would shift the numbers behind it, often without a compile error. A new field
// belongs at the end with a default value: the existing rows then still compile and take that
// default.
struct Look
{
    // Zero doubles as the sign that a body is missing: a default Look has 0 here, while the rows
    // in the table all have a radius above 0. A new row needs a real radius, or radiusKm() will
    // report the body as not held.
    double radiusKm = 0;     // equatorial radius
    QColor colour;           // the overall colour of the disc as the eye sees it
    // Jupiter (0.05), Neptune (0.1) and Uranus (0.15) stay under the 0.2 limit for dark rings, and
    // Saturn alone has 1. Where this is 0, ringOuter is 0 too, so the two fields have to be set
    // together.
    double ringBrightness = 0; // 0 no rings, 1 Saturn's bright rings; dark thin rings below 0.2
    // Counted from the centre of the body, not from its surface. Saturn's 2.27 puts the edge at
    // 2.27 * 58232, about 132200 km from the centre. globeRadius() divides by this value for
    // Saturn, so that row may not have 0 here.
    double ringOuter = 0;    // the outer edge of the rings drawn, in body radii
    // A share between the two ends, not a number of craters: Mercury, Callisto and Mimas sit at 1,
    // the Moon at 0.9, and worlds with few craters such as Europa and Triton at 0.05.
    double cratering = 0;    // 0 none (gas, clouds, young ice), 1 saturated with craters
    // A tilt above 90 means that the body spins backwards as seen from its orbit's pole: Venus has
    // 177.4, Uranus 97.8 and Pluto 122.5. Do not fold these back to below 90, because the
    // direction of spin would be lost. The moons other than the Moon carry 0 here.
    double axisTiltDeg = 0;  // the axis against the orbit's pole
    // Not the number of moons the planet has, nor the number held in this table. Saturn's 7 agrees
    // with the seven moon names written on saturnus18, and Uranus's 5 with those on uranus14, so a
    // moon added to such a picture changes this number and the captions together.
    int moonsShown = 0;      // moons the group pictures show beside it
};

// Map ids that draw a body under another name; the small moons drawn as lumpy rocks
// (rock-<seed>-<rrggbb>) that the pages name are known by their seed.
inline QString canonical(const QString &id)
{
    // Both kinds of rock share one form, prefix, seed and colour with dashes between them, so one
    // lookup serves both. The dash is part of the test, so a name that merely begins with "rock"
    // is not taken apart.
    if (id.startsWith(QLatin1String("rock-")) || id.startsWith(QLatin1String("dustyrock-"))) {
        // Seeds are kept as text, so they are compared exactly as written in the id. The names on
        // the right must be keys of looks(): a name without a row there would make the rock
        // unknown, and its radius would come back as 0. The hash is static because canonical()
        // runs at every lookup and need not build it again.
        static const QHash<QString, QString> named{{QStringLiteral("210"), QStringLiteral("phobos")},
                                                    {QStringLiteral("220"), QStringLiteral("deimos")},
                                                    {QStringLiteral("211"), QStringLiteral("amalthea")},
                                                    {QStringLiteral("221"), QStringLiteral("metis")},
                                                    {QStringLiteral("231"), QStringLiteral("thebe")},
                                                    {QStringLiteral("241"), QStringLiteral("adrastea")},
                                                    {QStringLiteral("242"), QStringLiteral("sinope")},
                                                    {QStringLiteral("243"), QStringLiteral("ananke")},
                                                    {QStringLiteral("244"), QStringLiteral("carme")},
                                                    {QStringLiteral("171"), QStringLiteral("naiad")},
                                                    {QStringLiteral("172"), QStringLiteral("thalassa")},
                                                    {QStringLiteral("173"), QStringLiteral("despina")},
                                                    {QStringLiteral("174"), QStringLiteral("galatea")},
                                                    {QStringLiteral("175"), QStringLiteral("larissa")},
                                                    {QStringLiteral("314"), QStringLiteral("proteus")},
                                                    {QStringLiteral("315"), QStringLiteral("nereid")},
                                                    {QStringLiteral("131"), QStringLiteral("nix")},
                                                    {QStringLiteral("132"), QStringLiteral("hydra")}};
        // Section 1 is the part between the first and second dash: "rock-221-685850" gives "221",
        // and so "metis". A seed that is not listed returns the whole id, which then finds no row
        // in looks(). The colour part plays no role here, so a rock painted in another colour is
        // still the same body. For Metis the two do agree: 685850 is 104, 88, 80, the colour in
        // its row, and a change to one does not carry over to the other.
        return named.value(id.section(QLatin1Char('-'), 1, 1), id);
    }
    // The grey map is only another way to paint Mercury, so it shares Mercury's row and gets the
    // same size and colour from the table.
    if (id == QLatin1String("mercurygrey"))
        return QStringLiteral("mercury");
    // After this step the ringed and the bare Saturn can no longer be told apart. Code that cares
    // about the difference, as globeRadius() does, has to test the id before it is made canonical.
    if (id == QLatin1String("saturnrings"))
        return QStringLiteral("saturn");
    // An id that is not an alias passes through unchanged, whether the table holds it or not. This
    // function therefore never reports an unknown body; knows() does that.
    return id;
}

// The keys are canonical names only, so a direct lookup here with "mercurygrey" or a rock id finds
// nothing. Go through look() or knows() unless the id is already canonical.
inline const QHash<QString, Look> &looks()
{
    // The numbers follow the order of the fields in Look: radius, colour, ring brightness, ring
    // edge, cratering, tilt, moons shown. Saturn's row thus reads as 58232 km, rings of full
    // brightness out to 2.27 radii, no craters, a tilt of 26.7 degrees and 7 moons. If a name were
    // entered twice, the later row would silently replace the earlier one.
    static const QHash<QString, Look> table{
        {QStringLiteral("sun"), {696000, QColor(255, 200, 80), 0, 0, 0, 7.25, 0}},
        {QStringLiteral("mercury"), {2440, QColor(150, 145, 140), 0, 0, 1.0, 0.03, 0}},
        {QStringLiteral("venus"), {6052, QColor(230, 215, 170), 0, 0, 0.05, 177.4, 0}},
        {QStringLiteral("earth"), {6371, QColor(70, 110, 200), 0, 0, 0.05, 23.4, 1}},
        {QStringLiteral("moon"), {1737, QColor(160, 160, 155), 0, 0, 0.9, 6.7, 0}},
        {QStringLiteral("mars"), {3390, QColor(190, 100, 60), 0, 0, 0.5, 25.2, 2}},
        {QStringLiteral("jupiter"), {69911, QColor(210, 180, 140), 0.05, 1.8, 0, 3.1, 4}},
        {QStringLiteral("saturn"), {58232, QColor(220, 200, 150), 1.0, 2.27, 0, 26.7, 7}},
        {QStringLiteral("uranus"), {25362, QColor(170, 225, 235), 0.15, 2.0, 0, 97.8, 5}},
        {QStringLiteral("neptune"), {24622, QColor(140, 190, 235), 0.1, 2.5, 0, 28.3, 1}},
        {QStringLiteral("pluto"), {1188, QColor(200, 170, 140), 0, 0, 0.2, 122.5, 1}},
        {QStringLiteral("charon"), {606, QColor(150, 145, 140), 0, 0, 0.4, 0, 0}},
        {QStringLiteral("phobos"), {11.1, QColor(80, 72, 66), 0, 0, 0.8, 0, 0}},
        {QStringLiteral("deimos"), {6.2, QColor(90, 82, 74), 0, 0, 0.6, 0, 0}},
        {QStringLiteral("nix"), {19, QColor(154, 148, 140), 0, 0, 0.3, 0, 0}},
        {QStringLiteral("hydra"), {20, QColor(160, 154, 146), 0, 0, 0.3, 0, 0}},
        {QStringLiteral("adrastea"), {8.2, QColor(110, 96, 86), 0, 0, 0.5, 0, 0}},
        // Jupiter's inner moons are dark and reddish, Amalthea the reddest of all.
        {QStringLiteral("metis"), {21.5, QColor(104, 88, 80), 0, 0, 0.5, 0, 0}},
        {QStringLiteral("amalthea"), {83.5, QColor(176, 96, 64), 0, 0, 0.6, 0, 0}},
        {QStringLiteral("thebe"), {49.3, QColor(112, 90, 76), 0, 0, 0.6, 0, 0}},
        // Neptune's small moons are dark grey, Proteus one of the darkest bodies known.
        {QStringLiteral("naiad"), {33, QColor(110, 104, 98), 0, 0, 0.4, 0, 0}},
        {QStringLiteral("thalassa"), {41, QColor(122, 116, 110), 0, 0, 0.4, 0, 0}},
        {QStringLiteral("despina"), {75, QColor(106, 100, 94), 0, 0, 0.5, 0, 0}},
        {QStringLiteral("galatea"), {88, QColor(118, 112, 104), 0, 0, 0.5, 0, 0}},
        {QStringLiteral("larissa"), {97, QColor(130, 124, 116), 0, 0, 0.6, 0, 0}},
        {QStringLiteral("proteus"), {210, QColor(94, 90, 86), 0, 0, 0.7, 0, 0}},
        {QStringLiteral("nereid"), {170, QColor(140, 134, 128), 0, 0, 0.6, 0, 0}},
        {QStringLiteral("sinope"), {17.5, QColor(94, 86, 80), 0, 0, 0.6, 0, 0}},
        {QStringLiteral("ananke"), {14.5, QColor(96, 88, 80), 0, 0, 0.6, 0, 0}},
        {QStringLiteral("carme"), {23.5, QColor(100, 90, 82), 0, 0, 0.6, 0, 0}},
        {QStringLiteral("io"), {1822, QColor(230, 210, 110), 0, 0, 0, 0, 0}},
        {QStringLiteral("europa"), {1561, QColor(220, 200, 170), 0, 0, 0.05, 0, 0}},
        {QStringLiteral("ganymede"), {2634, QColor(150, 140, 125), 0, 0, 0.6, 0, 0}},
        {QStringLiteral("callisto"), {2410, QColor(110, 100, 90), 0, 0, 1.0, 0, 0}},
        {QStringLiteral("mimas"), {198, QColor(190, 190, 190), 0, 0, 1.0, 0, 0}},
        {QStringLiteral("enceladus"), {252, QColor(245, 245, 245), 0, 0, 0.3, 0, 0}},
        {QStringLiteral("tethys"), {531, QColor(210, 210, 210), 0, 0, 0.9, 0, 0}},
        {QStringLiteral("dione"), {561, QColor(200, 200, 200), 0, 0, 0.8, 0, 0}},
        {QStringLiteral("rhea"), {764, QColor(190, 190, 190), 0, 0, 0.9, 0, 0}},
        {QStringLiteral("titan"), {2575, QColor(210, 160, 80), 0, 0, 0, 0, 0}},
        {QStringLiteral("iapetus"), {735, QColor(150, 140, 120), 0, 0, 0.9, 0, 0}},
        {QStringLiteral("miranda"), {236, QColor(170, 170, 170), 0, 0, 0.5, 0, 0}},
        {QStringLiteral("ariel"), {579, QColor(180, 180, 180), 0, 0, 0.3, 0, 0}},
        {QStringLiteral("umbriel"), {585, QColor(100, 100, 100), 0, 0, 0.9, 0, 0}},
        {QStringLiteral("titania"), {789, QColor(170, 165, 160), 0, 0, 0.6, 0, 0}},
        {QStringLiteral("oberon"), {761, QColor(150, 140, 135), 0, 0, 0.9, 0, 0}},
        {QStringLiteral("triton"), {1353, QColor(200, 190, 185), 0, 0, 0.05, 0, 0}},
    };
    // The hash lives until the program ends, so callers may keep the reference. Its order is not
    // fixed, so a loop over it must not decide the order in which bodies are drawn or listed.
    return table;
}

// Tells an unknown body apart before its empty row is used, since look() gives no error. Aliases
// count as known: "saturnrings" is true through Saturn, and a rock is true only when its seed is
// one of those named in canonical().
inline bool knows(const QString &id)
{
    return looks().contains(canonical(id));
}

// An unknown id gives a default Look and no failure: radius 0, an invalid colour, no rings and no
// moons. Callers that would divide by the radius or paint with the colour should ask knows()
// first.
inline Look look(const QString &id)
{
    // value() leaves the shared table as it is when the key is missing and hands back a copy, so a
    // caller may change its Look without touching the row.
    return looks().value(canonical(id));
}

// Equatorial radius in kilometres (0: a body the table does not hold).
inline double radiusKm(const QString &id)
{
    // Aliases give the size of the real body, so "saturnrings" returns 58232, the globe without
    // its rings. A ratio of two bodies needs a check for 0 on the one below the line.
    return look(id).radiusKm;
}

// How big a body's globe is drawn when an item's radius is that of its rings (Saturn with
// rings in a group picture).
inline double globeRadius(const QString &id, double drawn)
{
    // The raw id is compared on purpose, because canonical() would make plain "saturn" match as
    // well and shrink a globe that is drawn without rings. With a drawn radius of 227 pixels,
    // "saturnrings" gives 227 / 2.27 = 100 pixels for the globe, while any other id gets its 227
    // back unchanged.
    return id == QLatin1String("saturnrings") ? drawn / look(id).ringOuter : drawn;
}

// A row of bodies whose true ratios do not fit a picture: sizes that keep the order and
// a readable smallest body (radius grows as the 0.35th power of the true radius).
inline double shrunkRadius(const QString &id, double pixelsPerUnit)
{
    // The factor is the drawn radius of a body of 1 km, not pixels per kilometre. With a factor of
    // 2 the Earth becomes about 43 pixels and Jupiter about 99, so a true ratio of 11 shrinks to
    // 2.3. The power always grows with the radius, which keeps the order as long as the factor is
    // above 0. An unknown body has radius 0 and so comes out as 0 pixels, not as a smallest size.
    return pixelsPerUnit * std::pow(radiusKm(id), 0.35);
}

// Words written on a picture: a caption, a name, or the mark that the sizes are not true.
// Each is written in the picture's language: its words are marked for translation with
// the picture's name as their context (numbers are not marked: they stay as they are).
struct Caption
{
    // Compared letter for letter in captionsOf(), so the folder, the capitals and the extension
    // all count: eclips12 and uranus15 are .gif while the others are .jpg. The translation context
    // is the same name without folder and extension, so renaming a picture means changing both.
    QString asset;   // the picture's path under the program's folder
    // Holds the Dutch source text, since QT_TRANSLATE_NOOP only marks the words and translates
    // nothing. Whoever writes the caption must look up the translation with the same context and
    // the same text, line breaks included; a changed letter here makes a new source text without a
    // translation.
    QString text;    // "\n" between lines
    // Measured from the top left, with y growing downwards: (0.30, 0.955) on a picture of 800 by
    // 600 is the point (240, 573). As this is the middle of the words, a longer translation grows
    // to both sides, which matters for captions near an edge.
    QPointF at;      // the centre of the text, as shares of the picture's width and height
    // For the letters, not for the whole block, so a caption with two lines takes up more than
    // this. A share of 0.028 on a picture 600 pixels high gives letters of 16.8 pixels.
    double height;   // the letters' pixel size, as a share of the picture's height
    // Set by hand, because the words differ: "niet op schaal", "manen sterk vergroot" and the long
    // line on pluto05 all count as such a mark. Searching the text for one fixed phrase would miss
    // some of them.
    bool scaleMark;  // says the sizes are not to scale
};

// One picture may have many rows, and the same text may occur twice on it, as the numbers 1 to 8
// do on maan13. Asset and text together are therefore no unique key.
inline const QList<Caption> &captions()
{
    // Places beside a drawn body are plain numbers and do not follow the drawing.
    // BodyPlaces::innerMoons puts Galatea at 90 degrees on a path of 0.60, so at y = 0.5 + 0.60 /
    // 2 = 0.80 when the height is the smaller side, and its name on neptunus16 stands just below
    // at 0.875. Moving the moon there means moving the name here. On maan13 the second set of
    // numbers runs round the point (0.5, 0.32), with 1 on the left, 3 at the bottom, 5 on the
    // right and 7 at the top.
    static const QList<Caption> all{
        {QStringLiteral("Beeld/9planeten.jpg"), QStringLiteral(QT_TRANSLATE_NOOP("9planeten", "niet op schaal")), {0.30, 0.955}, 0.028, true},
        {QStringLiteral("Beeld3/pluto05.jpg"), QStringLiteral(QT_TRANSLATE_NOOP("pluto05", "Neptunus en Pluto: sterk vergroot")), {0.5, 0.94}, 0.046, true},
        {QStringLiteral("Beeld3/pluto05.jpg"), QStringLiteral(QT_TRANSLATE_NOOP("pluto05", "Neptunus")), {0.29, 0.64}, 0.046, false},
        {QStringLiteral("Beeld3/pluto05.jpg"), QStringLiteral(QT_TRANSLATE_NOOP("pluto05", "Pluto")), {0.88, 0.59}, 0.046, false},
        {QStringLiteral("Beeld4/zon10.jpg"), QStringLiteral(QT_TRANSLATE_NOOP("zon10", "109 aardes naast elkaar\npassen over de zon.")), {0.5, 0.88}, 0.064, false},
        {QStringLiteral("Beeld3/jupiter11.jpg"), QStringLiteral(QT_TRANSLATE_NOOP("jupiter11", "ammoniak")), {0.14, 0.25}, 0.04, false},
        {QStringLiteral("Beeld3/jupiter11.jpg"), QStringLiteral(QT_TRANSLATE_NOOP("jupiter11", "ammoniak + zwavel")), {0.21, 0.52}, 0.04, false},
        {QStringLiteral("Beeld3/jupiter11.jpg"), QStringLiteral(QT_TRANSLATE_NOOP("jupiter11", "water")), {0.10, 0.78}, 0.04, false},
        {QStringLiteral("Beeld3/jupiter11.jpg"), QStringLiteral(QT_TRANSLATE_NOOP("jupiter11", "kouder")), {0.90, 0.045}, 0.04, false},
        {QStringLiteral("Beeld3/jupiter11.jpg"), QStringLiteral(QT_TRANSLATE_NOOP("jupiter11", "warmer")), {0.90, 0.955}, 0.04, false},
        {QStringLiteral("Beeld3/jupiter15.jpg"), QStringLiteral(QT_TRANSLATE_NOOP("jupiter15", "niet op schaal")), {0.5, 0.93}, 0.045, true},
        {QStringLiteral("Beeld4/saturnus18.jpg"), QStringLiteral(QT_TRANSLATE_NOOP("saturnus18", "niet op schaal")), {0.5, 0.96}, 0.045, true},
        {QStringLiteral("Beeld4/uranus14.jpg"), QStringLiteral(QT_TRANSLATE_NOOP("uranus14", "niet op schaal")), {0.5, 0.95}, 0.046, true},
        {QStringLiteral("Beeld3/neptunus11.jpg"), QStringLiteral(QT_TRANSLATE_NOOP("neptunus11", "niet op schaal")), {0.72, 0.94}, 0.04, true},
        {QStringLiteral("Beeld3/mars20.jpg"), QStringLiteral(QT_TRANSLATE_NOOP("mars20", "manen sterk vergroot")), {0.74, 0.94}, 0.05, true},
        {QStringLiteral("Beeld3/pluto13.jpg"), QStringLiteral(QT_TRANSLATE_NOOP("pluto13", "niet op schaal")), {0.5, 0.95}, 0.044, true},
        {QStringLiteral("Beeld4/venus08.jpg"), QStringLiteral(QT_TRANSLATE_NOOP("venus08", "Venus zonder\nwolken\n(radarbeeld)")), {0.83, 0.5}, 0.072, false},
        {QStringLiteral("Beeld4/venus12.jpg"), QStringLiteral(QT_TRANSLATE_NOOP("venus12", "Venus zonder\nwolken\n(radarbeeld)")), {0.84, 0.5}, 0.075, false},
        {QStringLiteral("Beeld4/venus16.jpg"), QStringLiteral(QT_TRANSLATE_NOOP("venus16", "wolken van Venus in ultraviolet licht")), {0.5, 0.93}, 0.068, false},
        {QStringLiteral("Beeld4/venus15.jpg"), QStringLiteral(QT_TRANSLATE_NOOP("venus15", "Venus als sikkel")), {0.5, 0.93}, 0.068, false},
        {QStringLiteral("Beeld4/mercurius06.jpg"), QStringLiteral(QT_TRANSLATE_NOOP("mercurius06", "Mercurius")), {0.30, 0.92}, 0.06, false},
        {QStringLiteral("Beeld4/mercurius06.jpg"), QStringLiteral(QT_TRANSLATE_NOOP("mercurius06", "maan")), {0.76, 0.92}, 0.06, false},
        {QStringLiteral("Beeld3/jupiter13.jpg"), QStringLiteral(QT_TRANSLATE_NOOP("jupiter13", "Io en haar schaduw")), {0.22, 0.12}, 0.075, false},
        {QStringLiteral("Beeld3/aarde18.jpg"), QStringLiteral(QT_TRANSLATE_NOOP("aarde18", "De maan trekt aan het\nwater van de oceanen.")), {0.74, 0.17}, 0.066, false},
        {QStringLiteral("Beeld3/aarde18.jpg"), QStringLiteral(QT_TRANSLATE_NOOP("aarde18", "(tekening niet op schaal)")), {0.74, 0.85}, 0.066, true},
        {QStringLiteral("Beeld4/zon14.jpg"), QStringLiteral(QT_TRANSLATE_NOOP("zon14", "protuberans")), {0.5, 0.1}, 0.085, false},
        {QStringLiteral("Beeld4/zon15.jpg"), QStringLiteral(QT_TRANSLATE_NOOP("zon15", "zonnewind en magnetisch\nveld van de aarde")), {0.62, 0.86}, 0.085, false},
        {QStringLiteral("Beeld4/zon16.jpg"), QStringLiteral(QT_TRANSLATE_NOOP("zon16", "poollicht")), {0.2, 0.1}, 0.086, false},
        {QStringLiteral("Beeld3/mars14.jpg"), QStringLiteral(QT_TRANSLATE_NOOP("mars14", "noordpool")), {0.16, 0.09}, 0.07, false},
        {QStringLiteral("Beeld3/mars13.jpg"), QStringLiteral(QT_TRANSLATE_NOOP("mars13", "zuidpool")), {0.16, 0.09}, 0.07, false},
        {QStringLiteral("Beeld3/mars16.jpg"), QStringLiteral(QT_TRANSLATE_NOOP("mars16", "noordelijk\nhalfrond")), {0.11, 0.12}, 0.065, false},
        {QStringLiteral("Beeld3/mars17.jpg"), QStringLiteral(QT_TRANSLATE_NOOP("mars17", "zuidelijk\nhalfrond")), {0.12, 0.87}, 0.065, false},
        {QStringLiteral("Beeld5/eclips7.jpg"), QStringLiteral(QT_TRANSLATE_NOOP("eclips7", "1. de verduistering begint")), {0.5, 0.91}, 0.065, false},
        {QStringLiteral("Beeld5/eclips8.jpg"), QStringLiteral(QT_TRANSLATE_NOOP("eclips8", "2. smalle sikkel")), {0.5, 0.91}, 0.065, false},
        {QStringLiteral("Beeld5/eclips9.jpg"), QStringLiteral(QT_TRANSLATE_NOOP("eclips9", "3. diamantring")), {0.5, 0.91}, 0.065, false},
        {QStringLiteral("Beeld5/eclips10.jpg"), QStringLiteral(QT_TRANSLATE_NOOP("eclips10", "4. totaal")), {0.5, 0.91}, 0.065, false},
        {QStringLiteral("Beeld5/eclips11.jpg"), QStringLiteral(QT_TRANSLATE_NOOP("eclips11", "5. de verduistering eindigt")), {0.5, 0.91}, 0.065, false},
        {QStringLiteral("Beeld4/zon09.jpg"), QStringLiteral(QT_TRANSLATE_NOOP("zon09", "kern")), {0.36, 0.56}, 0.062, false},
        {QStringLiteral("Beeld4/zon09.jpg"), QStringLiteral(QT_TRANSLATE_NOOP("zon09", "stralingszone")), {0.36, 0.73}, 0.062, false},
        {QStringLiteral("Beeld4/zon09.jpg"), QStringLiteral(QT_TRANSLATE_NOOP("zon09", "convectiezone")), {0.36, 0.125}, 0.062, false},
        {QStringLiteral("Beeld4/zon10.jpg"), QStringLiteral(QT_TRANSLATE_NOOP("zon10", "aarde")), {0.86, 0.06}, 0.064, false},
        {QStringLiteral("Beeld4/uranus14.jpg"), QStringLiteral(QT_TRANSLATE_NOOP("uranus14", "Miranda")), {0.464, 0.231}, 0.046, false},
        {QStringLiteral("Beeld4/uranus14.jpg"), QStringLiteral(QT_TRANSLATE_NOOP("uranus14", "Ariel")), {0.75, 0.475}, 0.046, false},
        {QStringLiteral("Beeld4/uranus14.jpg"), QStringLiteral(QT_TRANSLATE_NOOP("uranus14", "Umbriel")), {0.2375, 0.76}, 0.046, false},
        {QStringLiteral("Beeld4/uranus14.jpg"), QStringLiteral(QT_TRANSLATE_NOOP("uranus14", "Titania")), {0.794, 0.834}, 0.046, false},
        {QStringLiteral("Beeld4/uranus14.jpg"), QStringLiteral(QT_TRANSLATE_NOOP("uranus14", "Oberon")), {0.097, 0.383}, 0.046, false},
        {QStringLiteral("Beeld4/uranus13.jpg"), QStringLiteral(QT_TRANSLATE_NOOP("uranus13", "Miranda")), {0.14, 0.324}, 0.046, false},
        {QStringLiteral("Beeld4/uranus13.jpg"), QStringLiteral(QT_TRANSLATE_NOOP("uranus13", "Ariel")), {0.44, 0.389}, 0.046, false},
        {QStringLiteral("Beeld4/uranus13.jpg"), QStringLiteral(QT_TRANSLATE_NOOP("uranus13", "Umbriel")), {0.78, 0.39}, 0.046, false},
        {QStringLiteral("Beeld4/uranus13.jpg"), QStringLiteral(QT_TRANSLATE_NOOP("uranus13", "Titania")), {0.27, 0.88}, 0.046, false},
        {QStringLiteral("Beeld4/uranus13.jpg"), QStringLiteral(QT_TRANSLATE_NOOP("uranus13", "Oberon")), {0.71, 0.875}, 0.046, false},
        {QStringLiteral("Beeld4/saturnus18.jpg"), QStringLiteral(QT_TRANSLATE_NOOP("saturnus18", "Titan")), {0.12, 0.328}, 0.045, false},
        {QStringLiteral("Beeld4/saturnus18.jpg"), QStringLiteral(QT_TRANSLATE_NOOP("saturnus18", "Rhea")), {0.86, 0.25}, 0.045, false},
        {QStringLiteral("Beeld4/saturnus18.jpg"), QStringLiteral(QT_TRANSLATE_NOOP("saturnus18", "Iapetus")), {0.9, 0.868}, 0.045, false},
        {QStringLiteral("Beeld4/saturnus18.jpg"), QStringLiteral(QT_TRANSLATE_NOOP("saturnus18", "Dione")), {0.2, 0.844}, 0.045, false},
        {QStringLiteral("Beeld4/saturnus18.jpg"), QStringLiteral(QT_TRANSLATE_NOOP("saturnus18", "Tethys")), {0.72, 0.836}, 0.045, false},
        {QStringLiteral("Beeld4/saturnus18.jpg"), QStringLiteral(QT_TRANSLATE_NOOP("saturnus18", "Enceladus")), {0.115, 0.735}, 0.045, false},
        {QStringLiteral("Beeld4/saturnus18.jpg"), QStringLiteral(QT_TRANSLATE_NOOP("saturnus18", "Mimas")), {0.914, 0.461}, 0.045, false},
        {QStringLiteral("Beeld3/jupiter24.jpg"), QStringLiteral(QT_TRANSLATE_NOOP("jupiter24", "Adrastea")), {0.17, 0.56}, 0.075, false},
        {QStringLiteral("Beeld3/jupiter24.jpg"), QStringLiteral(QT_TRANSLATE_NOOP("jupiter24", "Sinope")), {0.40, 0.70}, 0.075, false},
        {QStringLiteral("Beeld3/jupiter24.jpg"), QStringLiteral(QT_TRANSLATE_NOOP("jupiter24", "Ananke")), {0.62, 0.56}, 0.075, false},
        {QStringLiteral("Beeld3/jupiter24.jpg"), QStringLiteral(QT_TRANSLATE_NOOP("jupiter24", "Carme")), {0.84, 0.685}, 0.075, false},
        {QStringLiteral("Beeld4/saturnus30.jpg"), QStringLiteral(QT_TRANSLATE_NOOP("saturnus30", "Pan")), {0.315, 0.466}, 0.05, false},
        {QStringLiteral("Beeld4/saturnus30.jpg"), QStringLiteral(QT_TRANSLATE_NOOP("saturnus30", "Atlas")), {0.63, 0.245}, 0.05, false},
        {QStringLiteral("Beeld4/saturnus30.jpg"), QStringLiteral(QT_TRANSLATE_NOOP("saturnus30", "maantjes sterk vergroot")), {0.5, 0.95}, 0.05, true},
        {QStringLiteral("Beeld3/mars20.jpg"), QStringLiteral(QT_TRANSLATE_NOOP("mars20", "Phobos")), {0.76, 0.385}, 0.05, false},
        {QStringLiteral("Beeld3/mars20.jpg"), QStringLiteral(QT_TRANSLATE_NOOP("mars20", "Deimos")), {0.88, 0.79}, 0.05, false},
        {QStringLiteral("Beeld3/jupiter15.jpg"), QStringLiteral(QT_TRANSLATE_NOOP("jupiter15", "Io")), {0.54, 0.395}, 0.045, false},
        {QStringLiteral("Beeld3/jupiter15.jpg"), QStringLiteral(QT_TRANSLATE_NOOP("jupiter15", "Europa")), {0.65, 0.612}, 0.045, false},
        {QStringLiteral("Beeld3/jupiter15.jpg"), QStringLiteral(QT_TRANSLATE_NOOP("jupiter15", "Ganymedes")), {0.78, 0.358}, 0.045, false},
        {QStringLiteral("Beeld3/jupiter15.jpg"), QStringLiteral(QT_TRANSLATE_NOOP("jupiter15", "Callisto")), {0.92, 0.609}, 0.045, false},
        {QStringLiteral("Beeld3/neptunus11.jpg"), QStringLiteral(QT_TRANSLATE_NOOP("neptunus11", "Triton")), {0.74, 0.262}, 0.04, false},
        {QStringLiteral("Beeld3/jupiter12.jpg"), QStringLiteral(QT_TRANSLATE_NOOP("jupiter12", "zo groot was de vlek rond 1980")), {0.40, 0.93}, 0.045, false},
        {QStringLiteral("Beeld3/jupiter12.jpg"), QStringLiteral(QT_TRANSLATE_NOOP("jupiter12", "de aarde")), {0.8, 0.707}, 0.045, false},
        {QStringLiteral("Beeld5/eclips12.gif"), QStringLiteral(QT_TRANSLATE_NOOP("eclips12", "zonsverduistering")), {0.2, 0.035}, 0.045, false},
        {QStringLiteral("Beeld5/eclips12.gif"), QStringLiteral(QT_TRANSLATE_NOOP("eclips12", "maansverduistering")), {0.2, 0.535}, 0.045, false},
        {QStringLiteral("Beeld5/eclips16.jpg"), QStringLiteral(QT_TRANSLATE_NOOP("eclips16", "zonlicht buigt af in de\nlucht rond de aarde")), {0.5, 0.895}, 0.055, false},
        {QStringLiteral("Beeld5/kijken4.jpg"), QStringLiteral(QT_TRANSLATE_NOOP("kijken4", "Jupiter")), {0.8, 0.13}, 0.042, false},
        {QStringLiteral("Beeld5/kijken11.jpg"), QStringLiteral(QT_TRANSLATE_NOOP("kijken11", "niemand kijkt\ndoor de telescoop")), {0.47, 0.11}, 0.064, false},
        {QStringLiteral("Beeld4/zon23.jpg"), QStringLiteral(QT_TRANSLATE_NOOP("zon23", "Sirius")), {0.12, 0.33}, 0.088, false},
        {QStringLiteral("Beeld4/zon23.jpg"), QStringLiteral(QT_TRANSLATE_NOOP("zon23", "zon")), {0.12, 0.7}, 0.088, false},
        {QStringLiteral("Beeld4/zon23.jpg"), QStringLiteral(QT_TRANSLATE_NOOP("zon23", "Arcturus")), {0.42, 0.83}, 0.088, false},
        {QStringLiteral("Beeld4/zon23.jpg"), QStringLiteral(QT_TRANSLATE_NOOP("zon23", "Betelgeuze")), {0.83, 0.5}, 0.088, false},
        {QStringLiteral("Beeld4/zon23.jpg"), QStringLiteral(QT_TRANSLATE_NOOP("zon23", "niet\nop schaal")), {0.86, 0.84}, 0.084, true},
        {QStringLiteral("Beeld3/maan13.jpg"), QStringLiteral(QT_TRANSLATE_NOOP("maan13", "nieuwe maan")), {0.09, 0.95}, 0.052, false},
        {QStringLiteral("Beeld3/maan13.jpg"), QStringLiteral(QT_TRANSLATE_NOOP("maan13", "eerste kwartier")), {0.33, 0.95}, 0.052, false},
        {QStringLiteral("Beeld3/maan13.jpg"), QStringLiteral(QT_TRANSLATE_NOOP("maan13", "volle maan")), {0.57, 0.95}, 0.052, false},
        {QStringLiteral("Beeld3/maan13.jpg"), QStringLiteral(QT_TRANSLATE_NOOP("maan13", "laatste kwartier")), {0.81, 0.95}, 0.052, false},
        {QStringLiteral("Beeld3/maan13.jpg"), QStringLiteral("1"), {0.09, 0.73}, 0.052, false},
        {QStringLiteral("Beeld3/maan13.jpg"), QStringLiteral("2"), {0.21, 0.73}, 0.052, false},
        {QStringLiteral("Beeld3/maan13.jpg"), QStringLiteral("3"), {0.33, 0.73}, 0.052, false},
        {QStringLiteral("Beeld3/maan13.jpg"), QStringLiteral("4"), {0.45, 0.73}, 0.052, false},
        {QStringLiteral("Beeld3/maan13.jpg"), QStringLiteral("5"), {0.57, 0.73}, 0.052, false},
        {QStringLiteral("Beeld3/maan13.jpg"), QStringLiteral("6"), {0.69, 0.73}, 0.052, false},
        {QStringLiteral("Beeld3/maan13.jpg"), QStringLiteral("7"), {0.81, 0.73}, 0.052, false},
        {QStringLiteral("Beeld3/maan13.jpg"), QStringLiteral("8"), {0.93, 0.73}, 0.052, false},
        {QStringLiteral("Beeld3/maan13.jpg"), QStringLiteral("1"), {0.4234, 0.3200}, 0.052, false},
        {QStringLiteral("Beeld3/maan13.jpg"), QStringLiteral("2"), {0.4459, 0.4407}, 0.052, false},
        {QStringLiteral("Beeld3/maan13.jpg"), QStringLiteral("3"), {0.5000, 0.4907}, 0.052, false},
        {QStringLiteral("Beeld3/maan13.jpg"), QStringLiteral("4"), {0.5541, 0.4407}, 0.052, false},
        {QStringLiteral("Beeld3/maan13.jpg"), QStringLiteral("5"), {0.5766, 0.3200}, 0.052, false},
        {QStringLiteral("Beeld3/maan13.jpg"), QStringLiteral("6"), {0.5541, 0.1993}, 0.052, false},
        {QStringLiteral("Beeld3/maan13.jpg"), QStringLiteral("7"), {0.5000, 0.1493}, 0.052, false},
        {QStringLiteral("Beeld3/maan13.jpg"), QStringLiteral("8"), {0.4459, 0.1993}, 0.052, false},
        {QStringLiteral("Beeld3/jupiter21.jpg"), QStringLiteral(QT_TRANSLATE_NOOP("jupiter21", "Amalthea")), {0.5, 0.09}, 0.075, false},
        {QStringLiteral("Beeld3/jupiter22.jpg"), QStringLiteral(QT_TRANSLATE_NOOP("jupiter22", "Metis")), {0.5, 0.09}, 0.075, false},
        {QStringLiteral("Beeld3/jupiter23.jpg"), QStringLiteral(QT_TRANSLATE_NOOP("jupiter23", "Thebe")), {0.5, 0.09}, 0.075, false},
        {QStringLiteral("Beeld3/neptunus14.jpg"), QStringLiteral(QT_TRANSLATE_NOOP("neptunus14", "Proteus")), {0.17, 0.1}, 0.08, false},
        {QStringLiteral("Beeld3/neptunus15.jpg"), QStringLiteral(QT_TRANSLATE_NOOP("neptunus15", "Nereide")), {0.17, 0.1}, 0.08, false},
        {QStringLiteral("Beeld3/jupiter20.jpg"), QStringLiteral(QT_TRANSLATE_NOOP("jupiter20", "Metis")), {0.165, 0.5}, 0.07, false},
        {QStringLiteral("Beeld3/jupiter20.jpg"), QStringLiteral(QT_TRANSLATE_NOOP("jupiter20", "Adrastea")), {0.776, 0.239}, 0.07, false},
        {QStringLiteral("Beeld3/jupiter20.jpg"), QStringLiteral(QT_TRANSLATE_NOOP("jupiter20", "Amalthea")), {0.224, 0.867}, 0.07, false},
        {QStringLiteral("Beeld3/jupiter20.jpg"), QStringLiteral(QT_TRANSLATE_NOOP("jupiter20", "Thebe")), {0.145, 0.098}, 0.07, false},
        {QStringLiteral("Beeld3/jupiter20.jpg"), QStringLiteral(QT_TRANSLATE_NOOP("jupiter20", "manen\nsterk vergroot")), {0.74, 0.9}, 0.07, true},
        {QStringLiteral("Beeld3/neptunus16.jpg"), QStringLiteral(QT_TRANSLATE_NOOP("neptunus16", "Naiad")), {0.308, 0.5}, 0.072, false},
        {QStringLiteral("Beeld3/neptunus16.jpg"), QStringLiteral(QT_TRANSLATE_NOOP("neptunus16", "Thalassa")), {0.74, 0.5}, 0.072, false},
        {QStringLiteral("Beeld3/neptunus16.jpg"), QStringLiteral(QT_TRANSLATE_NOOP("neptunus16", "Despina")), {0.5, 0.176}, 0.072, false},
        {QStringLiteral("Beeld3/neptunus16.jpg"), QStringLiteral(QT_TRANSLATE_NOOP("neptunus16", "Galatea")), {0.5, 0.875}, 0.072, false},
        {QStringLiteral("Beeld3/neptunus16.jpg"), QStringLiteral(QT_TRANSLATE_NOOP("neptunus16", "Larissa")), {0.217, 0.231}, 0.072, false},
        {QStringLiteral("Beeld3/neptunus16.jpg"), QStringLiteral(QT_TRANSLATE_NOOP("neptunus16", "Proteus")), {0.859, 0.794}, 0.072, false},
        {QStringLiteral("Beeld3/neptunus16.jpg"), QStringLiteral(QT_TRANSLATE_NOOP("neptunus16", "manen\nsterk vergroot")), {0.15, 0.86}, 0.072, true},
        {QStringLiteral("Beeld4/uranus15.gif"), QStringLiteral(QT_TRANSLATE_NOOP("uranus15", "Miranda")), {0.5, 0.6875}, 0.045, false},
        {QStringLiteral("Beeld4/uranus15.gif"), QStringLiteral(QT_TRANSLATE_NOOP("uranus15", "Ariel")), {0.648, 0.308}, 0.045, false},
        {QStringLiteral("Beeld4/uranus15.gif"), QStringLiteral(QT_TRANSLATE_NOOP("uranus15", "Umbriel")), {0.306, 0.7375}, 0.045, false},
        {QStringLiteral("Beeld4/uranus15.gif"), QStringLiteral(QT_TRANSLATE_NOOP("uranus15", "Titania")), {0.7625, 0.806}, 0.045, false},
        {QStringLiteral("Beeld4/uranus15.gif"), QStringLiteral(QT_TRANSLATE_NOOP("uranus15", "Oberon")), {0.167, 0.123}, 0.045, false},
    };
    // Built once and kept until the program ends, so references to single captions stay valid as
    // well.
    return all;
}

// Gives copies in the order of the list, so captions that overlap would be met in that same order.
// For pluto05 that is three captions, the scale mark first and then the two names.
inline QList<Caption> captionsOf(const QString &asset)
{
    QList<Caption> found;
    // The whole list is searched, because the rows of one picture need not stand together: the two
    // captions of zon10 are far apart. Stopping at the first row of another picture would lose the
    // second one.
    for (const Caption &c : captions())
        if (c.asset == asset)
            found.append(c);
    // Empty for a picture without words and equally for a misspelt path; the two cases look the
    // same to the caller.
    return found;
}

// One marked caption is enough: mars20 has three captions, of which only "manen sterk vergroot"
// carries the mark, and the answer is true. A picture without captions gives false, the same as
// one whose captions are only names, such as jupiter24.
inline bool markedNotToScale(const QString &asset)
{
    // The list is kept in a variable because both ends of the search below must belong to the same
    // list. Calling captionsOf() once for each end would give iterators of two different temporary
    // lists.
    const QList<Caption> found = captionsOf(asset);
    // any_of gives false for an empty list, so pictures without captions need no separate test.
    return std::any_of(found.cbegin(), found.cend(), [](const Caption &c) { return c.scaleMark; });
}

} // namespace BodyTable
