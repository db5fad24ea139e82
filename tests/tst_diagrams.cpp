// The pictures as the pages show them: a stretched picture keeps its proportions (so a
// round body stays round), and every connector line of every page ends in the part or
// on the body its label names.

#include "base/contentstore.h"
#include "support/diagramregions.h"
#include "support/testmain.h"

#include <QFile>
#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QImageReader>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineF>
#include <QVector3D>
#include <QRegularExpression>
#include <QSet>
#include <QtMath>
#include <numeric>
#include <tuple>

#include "../tools/assetgen/pictures/bodyplaces.h"
#include "../tools/assetgen/pictures/bodytable.h"
#include "../tools/assetgen/pictures/comparisonlayout.h"
#include "../tools/assetgen/pictures/eclipselayout.h"
#include "../tools/assetgen/pictures/overviewlayout.h"
#include "../tools/assetgen/pictures/plutoheart.h"
#include "../tools/assetgen/pictures/sectionlayers.h"
#include "../tools/assetgen/pictures/stormspots.h"


namespace {

// The body a name written on a picture names: its id in the body table.
QString bodyOfName(const QString &text)
{
    const QString name = text.toLower();
    static const QHash<QString, QString> dutch{{QStringLiteral("ganymedes"), QStringLiteral("ganymede")},
                                                {QStringLiteral("nereide"), QStringLiteral("nereid")}};
    return dutch.value(name, name);
}

QString distPath(const QString &piece)
{
    QString path = piece;
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (!path.startsWith(QLatin1Char('/')))
        path.prepend(QLatin1Char('/')); // a catalogue path
    return QStringLiteral(KORVALINDE_DIST_DIR) + path;
}

bool stretched(const ControlDefinition &control)
{
    return control.type == QLatin1String("picture") && control.json.contains(QStringLiteral("file"))
        && control.json.value(QStringLiteral("stretch")).toBool(true);
}

// The catalogue line that makes a picture, as key=value pairs (with "recipe" and "size").
QHash<QString, QString> catalogueEntry(const QString &file)
{
    QString path = file.mid(1);
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    QFile catalogue(QStringLiteral(KORVALINDE_SOURCE_DIR "/tools/assetgen/catalogue.txt"));
    if (!catalogue.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    while (!catalogue.atEnd()) {
        const QStringList words = QString::fromUtf8(catalogue.readLine()).simplified().split(QLatin1Char(' '));
        if (words.size() < 2 || words[0] != path)
            continue;
        QHash<QString, QString> entry{{QStringLiteral("recipe"), words[1]}, {QStringLiteral("path"), path}};
        for (const QString &word : words.mid(2))
            entry.insert(word.section(QLatin1Char('='), 0, 0), word.section(QLatin1Char('='), 1));
        return entry;
    }
    return {};
}

// Every catalogue line of a recipe, as catalogueEntry gives it.
QList<QHash<QString, QString>> catalogueLines(const QString &recipe)
{
    QList<QHash<QString, QString>> lines;
    QFile catalogue(QStringLiteral(KORVALINDE_SOURCE_DIR "/tools/assetgen/catalogue.txt"));
    if (!catalogue.open(QIODevice::ReadOnly | QIODevice::Text))
        return lines;
    while (!catalogue.atEnd()) {
        const QStringList words = QString::fromUtf8(catalogue.readLine()).simplified().split(QLatin1Char(' '));
        if (words.size() >= 2 && words[1] == recipe)
            lines.append(catalogueEntry(QLatin1Char('/') + words[0]));
    }
    return lines;
}

// The radius of a round body drawn at centre, measured on the picture: the chord four
// pixels left of the centre (clear of an orbit line through it) runs up and down until
// the picture is barely brighter than the sky at skyY in that column.
double measuredRadius(const QImage &image, QPointF centre, double skyY)
{
    const auto level = [&](int x, int y) {
        const QRgb p = image.pixel(x, y);
        return qMax(qMax(qRed(p), qGreen(p)), qBlue(p));
    };
    const int x = qRound(centre.x()) - 4;
    int sky = 255;
    for (int dy = -2; dy <= 2; ++dy)
        for (int dx = -2; dx <= 2; ++dx)
            sky = std::min(sky, level(x + dx, qRound(skyY) + dy));
    const auto reach = [&](int step) {
        int last = 0, dark = 0;
        for (int d = 1; dark < 6; ++d) {
            const int y = qRound(centre.y()) + step * d;
            if (y < 0 || y >= image.height())
                break;
            if (level(x, y) > sky + 12) {
                last = d;
                dark = 0;
            } else {
                ++dark;
            }
        }
        return last;
    };
    const double half = (reach(-1) + reach(1)) / 2.0;
    return std::sqrt(half * half + 16.0);
}

QPointF twips(const QJsonValue &point)
{
    return QPointF(point.toArray().at(0).toDouble(), point.toArray().at(1).toDouble());
}

// How far a point lies from a box, in twips (0 inside).
double distanceTo(const QRectF &box, QPointF point)
{
    const double dx = std::max({box.left() - point.x(), 0.0, point.x() - box.right()});
    const double dy = std::max({box.top() - point.y(), 0.0, point.y() - box.bottom()});
    return std::hypot(dx, dy);
}

// The languages besides Dutch that write a picture's captions in words of their own, as
// the generator recorded them: language -> Dutch caption -> written.
QHash<QString, QHash<QString, QString>> captionsInOtherLanguages(const QString &asset)
{
    static const QJsonObject record = [] {
        QFile file(QStringLiteral(KORVALINDE_DIST_DIR "/.assetgen-labels.json"));
        return file.open(QIODevice::ReadOnly) ? QJsonDocument::fromJson(file.readAll()).object() : QJsonObject();
    }();
    QHash<QString, QHash<QString, QString>> languages;
    const QJsonObject versions = record.value(asset).toObject();
    for (auto v = versions.begin(); v != versions.end(); ++v) {
        if (!v.value()[QStringLiteral("own")].toBool())
            continue;
        for (const QJsonValue label : v.value()[QStringLiteral("labels")].toArray())
            languages[v.key()].insert(label[QStringLiteral("dutch")].toString(), label[QStringLiteral("written")].toString());
    }
    return languages;
}

// A point of the page as a pixel of the picture stretched into the box.
QPointF onPicture(QPointF twipsPoint, const QRectF &box, QSize picture)
{
    return QPointF((twipsPoint.x() - box.left()) * picture.width() / box.width(),
                   (twipsPoint.y() - box.top()) * picture.height() / box.height());
}

// The box of a caption the generator writes on a picture of the given size, in pixels.
QRectF captionBox(const BodyTable::Caption &caption, QSize picture)
{
    const double pixels = caption.height * picture.height();
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(qRound(pixels));
    font.setBold(true);
    const QStringList lines = caption.text.split(QLatin1Char('\n'));
    double width = 0;
    for (const QString &line : lines)
        width = std::max(width, QFontMetricsF(font).horizontalAdvance(line));
    return QRectF(caption.at.x() * picture.width() - width / 2, caption.at.y() * picture.height() - pixels * 1.15 * lines.size() / 2,
                  width, pixels * 1.15 * lines.size());
}

} // namespace

using namespace DiagramRegions;

class TestDiagrams : public QObject
{
    Q_OBJECT

private slots:
    // A body drawn round on its canvas is round on screen only when the canvas has the
    // shape of the box it is stretched into; 3% is where an oval starts to show.
    void stretchedPicturesKeepTheirShape()
    {
        ContentStore content;
        QStringList problems;
        int checked = 0;
        for (const QString &name : content.screenNames()) {
            for (const ControlDefinition &control : content.screen(name).controls) {
                if (!stretched(control))
                    continue;
                const QString file = control.json.value(QStringLiteral("file")).toString();
                const QSize picture = QImageReader(distPath(file)).size();
                QVERIFY2(picture.isValid(), qPrintable(name + ": cannot read " + file));
                const double box = double(control.rect.width()) / control.rect.height();
                const double drawn = double(picture.width()) / picture.height();
                ++checked;
                if (std::abs(drawn / box - 1.0) > 0.03)
                    problems << QStringLiteral("%1.%2: %3 is %4 x %5 in a box of %6 x %7 twips (%8% out of shape)")
                                    .arg(name, control.name, file)
                                    .arg(picture.width())
                                    .arg(picture.height())
                                    .arg(control.rect.width())
                                    .arg(control.rect.height())
                                    .arg(qRound(100 * std::abs(drawn / box - 1.0)));
            }
        }
        QVERIFY(checked > 200);
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
    }

    // Every picture of a full-screen page lies inside the page at its design size, so that
    // none runs past the page's edge or under the next control.
    void picturesLieInsideThePage()
    {
        const QRect page(0, 0, 12015, 8415);
        ContentStore content;
        QStringList problems;
        for (const QString &name : content.screenNames()) {
            const ScreenDefinition &screen = content.screen(name);
            if (screen.kind != QLatin1String("page") || screen.window.type != WindowDefinition::Type::Maximised)
                continue;
            for (const ControlDefinition &control : screen.controls)
                if (stretched(control) && !page.contains(control.rect))
                    problems << QStringLiteral("%1.%2 runs %3 px past the page's edge")
                                    .arg(name, control.name)
                                    .arg((std::max(control.rect.right() + 1 - page.right() - 1, control.rect.bottom() + 1 - page.bottom() - 1)) / 15.0, 0, 'f', 0);
        }
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
    }

    void cutAwayWedgeStaysInsideTheGlobe_data()
    {
        QTest::addColumn<QString>("path");
        for (const QHash<QString, QString> &entry : catalogueLines(QStringLiteral("section")))
            if (entry.value(QStringLiteral("body")) != QLatin1String("sun")) // the corona lies around it
                QTest::newRow(qPrintable(entry.value(QStringLiteral("path")))) << entry.value(QStringLiteral("path"));
    }
    // The cut-away wedge fills the globe to its outline and not past it, also where a fast
    // spinning giant is flattened at the poles.
    void cutAwayWedgeStaysInsideTheGlobe()
    {
        QFETCH(QString, path);
        const QHash<QString, QString> entry = catalogueEntry(QLatin1Char('/') + path);
        const QImage image = QImage(distPath(path)).convertToFormat(QImage::Format_RGB32);
        QVERIFY2(!image.isNull(), qPrintable("cannot read " + path));
        const QPointF centre(image.width() / 2.0, image.height() / 2.0);
        const double radius = entry.value(QStringLiteral("r"), QString::number(SectionLayers::defaultRadius)).toDouble()
            * std::min(image.width(), image.height());
        const double squash = SectionLayers::squash(entry.value(QStringLiteral("body")));
        const double from = entry.value(QStringLiteral("from"), QString::number(SectionLayers::defaultFrom)).toDouble();
        const double span = entry.value(QStringLiteral("span"), QString::number(SectionLayers::defaultSpan)).toDouble();
        // The darkest of a few pixels, so that a star does not count as the body.
        const auto level = [&](QPointF at) {
            int darkest = 3 * 255;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) {
                    const QRgb c = image.pixel(at.toPoint() + QPoint(dx, dy));
                    darkest = std::min(darkest, qRed(c) + qGreen(c) + qBlue(c));
                }
            return darkest;
        };
        for (const double a : {from + 3, from + span / 2, from + span - 3}) {
            const double t = qDegreesToRadians(a);
            const QPointF dir(std::cos(t), -std::sin(t));
            const double outline = radius * squash / std::hypot(squash * dir.x(), dir.y());
            QVERIFY2(level(centre + dir * outline * 0.96) > 90,
                     qPrintable(QStringLiteral("%1: no wedge just inside the outline at %2 degrees").arg(path).arg(a)));
            QVERIFY2(level(centre + dir * outline * 1.04) < 60,
                     qPrintable(QStringLiteral("%1: the wedge sticks out of the globe at %2 degrees").arg(path).arg(a)));
        }
    }

    void connectorLinesEndInTheirPart_data()
    {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("slot");
        QTest::addColumn<QString>("parts"); // the parts the label may point at, "|" between
        for (const SectionRow &row : sectionRows())
            QTest::addRow("%s %s", row.screen, row.label) << QString::fromLatin1(row.screen) << QString::fromLatin1(row.label)
                                                          << QString::fromLatin1(row.slot) << QString::fromUtf8(row.parts);
    }
    // Every label that names a part of a cut-away picture has a line, and each of its lines
    // ends, on the picture as it is drawn, inside that part.
    void connectorLinesEndInTheirPart()
    {
        QFETCH(QString, screen);
        QFETCH(QString, label);
        QFETCH(QString, slot);
        QFETCH(QString, parts);
        ContentStore content;
        const ScreenDefinition &definition = content.screen(screen);
        const ControlDefinition *labelControl = definition.control(label);
        const ControlDefinition *slotControl = definition.control(slot);
        QVERIFY2(labelControl && slotControl, "label and picture are on the page");
        const QString file = slotControl->json.value(QStringLiteral("file")).toString();
        const QHash<QString, QString> entry = catalogueEntry(file);
        QCOMPARE(entry.value(QStringLiteral("recipe")), QStringLiteral("section"));
        const QSize picture = QImageReader(distPath(file)).size();
        QVERIFY(picture.isValid());
        const QPointF centre(picture.width() / 2.0, picture.height() / 2.0);
        const double radius = entry.value(QStringLiteral("r"), QString::number(SectionLayers::defaultRadius)).toDouble()
            * std::min(picture.width(), picture.height());
        const QList<SectionLayers::Part> bodyParts = SectionLayers::partsOf(entry.value(QStringLiteral("body")));
        const QRectF box = slotControl->rect;

        int lines = 0;
        for (const ControlDefinition &control : definition.controls) {
            if (control.type != QLatin1String("line"))
                continue;
            QPointF near = twips(control.json.value(QStringLiteral("from")));
            QPointF far = twips(control.json.value(QStringLiteral("to")));
            if (distanceTo(labelControl->rect, far) < distanceTo(labelControl->rect, near))
                std::swap(near, far);
            if (distanceTo(labelControl->rect, near) > 240 || !box.contains(far))
                continue;
            ++lines;
            const QPointF onPicture = SectionLayers::unsquashed(
                QPointF((far.x() - box.left()) * picture.width() / box.width(), (far.y() - box.top()) * picture.height() / box.height()),
                centre, SectionLayers::squash(entry.value(QStringLiteral("body"))));
            const bool inside = std::any_of(bodyParts.cbegin(), bodyParts.cend(), [&](const SectionLayers::Part &part) {
                return parts.split(QLatin1Char('|')).contains(part.name)
                    && SectionLayers::contains(part, onPicture, centre, radius);
            });
            QVERIFY2(inside, qPrintable(QStringLiteral("%1 ends at %2,%3 twips, outside %4").arg(control.name).arg(far.x()).arg(far.y()).arg(parts)));
        }
        QVERIFY2(lines > 0, "the label has a line to its part");
    }

    // On the fact sheets' size comparisons, the line from each name ends on that body as
    // the picture draws it: "de aarde" on the Earth, the other name on the other body.
    void sizeComparisonLinesEndOnTheirBody()
    {
        ContentStore content;
        int sheets = 0;
        for (const QString &name : content.screenNames()) {
            const ScreenDefinition &definition = content.screen(name);
            const ControlDefinition *slot = definition.control(QStringLiteral("imgPlaneet2"));
            if (!slot || catalogueEntry(slot->json.value(QStringLiteral("file")).toString()).value(QStringLiteral("recipe"))
                             != QLatin1String("compare"))
                continue;
            ++sheets;
            const QString file = slot->json.value(QStringLiteral("file")).toString();
            const QString body = catalogueEntry(file).value(QStringLiteral("body"));
            const QImage drawn = QImage(distPath(file)).convertToFormat(QImage::Format_RGB32);
            const QSize picture = drawn.size();
            const ComparisonLayout::Placement placement = ComparisonLayout::place(body, picture);
            const QRectF box = slot->rect;
            int lines = 0;
            for (const ControlDefinition &line : definition.controls) {
                if (line.type != QLatin1String("line"))
                    continue;
                const QPointF from = twips(line.json.value(QStringLiteral("from")));
                const QPointF to = twips(line.json.value(QStringLiteral("to")));
                // The label the line starts from: the nearest of the two coloured names.
                const ControlDefinition *label = nullptr;
                for (const ControlDefinition &control : definition.controls)
                    if (control.type == QLatin1String("label") && control.json.contains(QStringLiteral("color"))
                        && control.json.value(QStringLiteral("color")).toString() != QLatin1String("#FFFF00")
                        && (!label || distanceTo(control.rect, from) < distanceTo(label->rect, from)))
                        label = &control;
                QVERIFY2(label && distanceTo(label->rect, from) < 240, qPrintable(name + "." + line.name + " starts at no name"));
                const bool earth = label->json.value(QStringLiteral("text")).toString() == QLatin1String("de aarde");
                const ComparisonLayout::Disc disc = earth ? placement.earth : placement.other;
                const QPointF onPicture((to.x() - box.left()) * picture.width() / box.width(),
                                        (to.y() - box.top()) * picture.height() / box.height());
                const QString what = QStringLiteral("%1.%2 from \"%3\"").arg(name, line.name, label->json.value(QStringLiteral("text")).toString());
                const double twipsPerPixel = box.width() / picture.width();
                const double fromCentre = QLineF(onPicture, disc.centre).length();
                // A body smaller than the line is thick would vanish under its end: the line
                // stops just short of it, pointing at it. Any other line ends well inside its
                // body, not on its rim.
                if (disc.radius * twipsPerPixel < 1.5 * line.json.value(QStringLiteral("width")).toDouble(1) * 15) {
                    QVERIFY2(fromCentre > disc.radius && fromCentre < disc.radius + 45 / twipsPerPixel,
                             qPrintable(what + QStringLiteral(" covers its small body or ends far from it")));
                    const QPointF fromOnPicture((from.x() - box.left()) / twipsPerPixel, (from.y() - box.top()) / twipsPerPixel);
                    const double aim = QLineF(fromOnPicture, onPicture).angleTo(QLineF(fromOnPicture, disc.centre));
                    QVERIFY2(std::min(aim, 360 - aim) < 5, qPrintable(what + QStringLiteral(" does not point at its small body")));
                    ++lines;
                    continue;
                }
                // Well inside: a fifth of the radius, or ten pixels of the page for a large body.
                QVERIFY2(box.contains(to) && fromCentre < disc.radius - std::min(disc.radius * 0.2, 150 / twipsPerPixel),
                         qPrintable(what + QStringLiteral(" ends beside its body or on its rim")));
                // The layout's disc is round; a flattened globe or one drawn smaller leaves sky
                // inside it, so the end must also lie on the body in the picture itself.
                int lit = 0;
                for (int dy = -2; dy <= 2; ++dy)
                    for (int dx = -2; dx <= 2; ++dx) {
                        const QPoint at = onPicture.toPoint() + QPoint(dx, dy);
                        const QRgb c = drawn.rect().contains(at) ? drawn.pixel(at) : 0;
                        lit += qRed(c) + qGreen(c) + qBlue(c) > 40 ? 1 : 0; // the sky is near black
                    }
                QVERIFY2(lit >= 20, qPrintable(QStringLiteral("%1.%2 from \"%3\" ends on sky at %4,%5 in the picture")
                                                   .arg(name, line.name, label->json.value(QStringLiteral("text")).toString())
                                                   .arg(onPicture.x()).arg(onPicture.y())));
                ++lines;
            }
            QVERIFY2(lines == 2, qPrintable(name + ": two lines, one for each body"));
        }
        QCOMPARE(sheets, 9);
    }

    void sizeComparisonsDrawTrueSizes_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("body");
        for (const QHash<QString, QString> &entry : catalogueLines(QStringLiteral("compare")))
            if (entry.value(QStringLiteral("body")) != QLatin1String("sun")) // its edge lies outside the picture
                QTest::newRow(qPrintable(entry.value(QStringLiteral("path")))) << entry.value(QStringLiteral("path"))
                                                                            << entry.value(QStringLiteral("body"));
    }
    // A size comparison draws the other body's globe as wide as the layout's disc, the size
    // that is true beside the Earth's: measured along the equator from the middle to the
    // lit edge, where Saturn's rings leave a strip of sky before their inner edge.
    void sizeComparisonsDrawTrueSizes()
    {
        QFETCH(QString, path);
        QFETCH(QString, body);
        const QImage image = QImage(distPath(path)).convertToFormat(QImage::Format_RGB32);
        QVERIFY2(!image.isNull(), qPrintable("cannot read " + path));
        const ComparisonLayout::Disc disc = ComparisonLayout::place(body, image.size()).other;
        const auto level = [&](int x, int y) {
            const QRgb p = image.pixel(x, y);
            return qMax(qMax(qRed(p), qGreen(p)), qBlue(p));
        };
        const int y = qRound(disc.centre.y());
        const auto reach = [&](int step) {
            int last = 0, dark = 0;
            for (int d = 1; dark < 4; ++d) {
                const int x = qRound(disc.centre.x()) + step * d;
                if (x < 0 || x >= image.width())
                    break;
                int darkest = 255;
                for (int dy = -1; dy <= 1; ++dy)
                    darkest = std::min(darkest, level(x, y + dy));
                if (darkest > 30) {
                    last = d;
                    dark = 0;
                } else {
                    ++dark;
                }
            }
            return last;
        };
        const double measured = std::max(reach(-1), reach(1)) + 0.5;
        QVERIFY2(std::abs(measured / disc.radius - 1) < 0.03,
                 qPrintable(QStringLiteral("%1 drawn %2 px wide from its middle, its true size beside the Earth is %3 px")
                                .arg(body)
                                .arg(measured, 0, 'f', 1)
                                .arg(disc.radius, 0, 'f', 1)));
    }

    void darkSpotIsAsWideAsTheEarth_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("withEarth");
        for (const QHash<QString, QString> &entry : catalogueLines(QStringLiteral("stormcompare")))
            if (entry.value(QStringLiteral("body")) == QLatin1String("neptune"))
                QTest::newRow(qPrintable(entry.value(QStringLiteral("path"))))
                    << entry.value(QStringLiteral("path")) << (entry.value(QStringLiteral("earth")) != QLatin1String("no"));
    }
    // Neptune's Great Dark Spot was about as wide as the Earth: the dark oval measured along
    // its middle is that wide at the picture's scale, and the Earth beside it is whole.
    void darkSpotIsAsWideAsTheEarth()
    {
        QFETCH(QString, path);
        QFETCH(bool, withEarth);
        const QImage image = QImage(distPath(path)).convertToFormat(QImage::Format_RGB32);
        QVERIFY2(!image.isNull(), qPrintable("cannot read " + path));
        const ComparisonLayout::DarkSpot place = ComparisonLayout::darkSpot(image.size(), withEarth);
        const double earth = place.planetRadius * BodyTable::radiusKm(QStringLiteral("earth")) / BodyTable::radiusKm(QStringLiteral("neptune"));
        const int y = qRound(place.spot.y());
        const auto reach = [&](int step) {
            int d = 0;
            for (int x = qRound(place.spot.x()); x >= 0 && x < image.width() && qBlue(image.pixel(x, y)) < 170; x += step)
                ++d;
            return d;
        };
        const double width = reach(-1) + reach(1) - 1;
        QVERIFY2(std::abs(width / (2 * earth) - 1) < 0.08,
                 qPrintable(QStringLiteral("the storm is %1 px wide, the Earth %2 px").arg(width).arg(2 * earth, 0, 'f', 0)));
        if (withEarth) {
            const QRectF disc(place.earth.centre - QPointF(place.earth.radius, place.earth.radius),
                              QSizeF(2 * place.earth.radius, 2 * place.earth.radius));
            QVERIFY2(QRectF(image.rect()).contains(disc), "the whole Earth is on the picture");
            QVERIFY2(std::abs(place.earth.radius / earth - 1) < 0.01, "the Earth at Neptune's scale");
        }
    }

    void differentPagesShowDifferentScenes_data()
    {
        QTest::addColumn<QString>("one");
        QTest::addColumn<QString>("other");
        QTest::newRow("mountains and craters, the landscape with the Earth") << QStringLiteral("Beeld3/maan09.jpg")
                                                                             << QStringLiteral("Beeld3/maan10.jpg");
    }
    // Two pages about different things do not show the same scene redrawn: shrunk to a
    // small grey thumbnail, the two pictures differ by 30 grey levels on average.
    void differentPagesShowDifferentScenes()
    {
        QFETCH(QString, one);
        QFETCH(QString, other);
        const auto thumbnail = [](const QString &path) {
            return QImage(distPath(path)).convertToFormat(QImage::Format_RGB32).scaled(32, 32, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        };
        const QImage a = thumbnail(one), b = thumbnail(other);
        QVERIFY2(!a.isNull() && !b.isNull(), "both pictures are made");
        double difference = 0;
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x)
                difference += std::abs(qGray(a.pixel(x, y)) - qGray(b.pixel(x, y))) / 1024.0;
        QVERIFY2(difference >= 30, qPrintable(QStringLiteral("%1 and %2 differ by only %3 grey levels").arg(one, other).arg(difference, 0, 'f', 1)));
    }

    // A group picture draws every body the body table knows at its true size against the
    // others, or it says on itself that it is not to scale.
    void groupPicturesKeepTrueSizesOrSaySo()
    {
        QStringList problems;
        int groups = 0;
        for (const QHash<QString, QString> &entry : catalogueLines(QStringLiteral("group"))) {
            const QString path = entry.value(QStringLiteral("path"));
            const QSize picture = QImageReader(distPath(path)).size();
            QVERIFY2(picture.isValid(), qPrintable("cannot read " + path));
            QStringList names;
            QList<double> perKm;
            for (const BodyPlaces::Body &body : BodyPlaces::groupItems(entry.value(QStringLiteral("items")), picture)) {
                if (!BodyTable::knows(body.name))
                    continue;
                names << BodyTable::canonical(body.name);
                perKm << BodyTable::globeRadius(body.name, body.outer) / BodyTable::radiusKm(body.name);
            }
            if (perKm.size() < 2)
                continue;
            ++groups;
            const auto [least, most] = std::minmax_element(perKm.cbegin(), perKm.cend());
            if (*most / *least > 1.1 && !BodyTable::markedNotToScale(path))
                problems << QStringLiteral("%1 (%2): sizes %3 times off, no \"niet op schaal\"")
                                .arg(path, names.join(QLatin1Char(' ')))
                                .arg(*most / *least, 0, 'f', 1);
        }
        // The small moons on their paths round a planet, against the planet's own size.
        for (const QHash<QString, QString> &entry : catalogueLines(QStringLiteral("innermoons"))) {
            const QString path = entry.value(QStringLiteral("path"));
            const QSize picture = QImageReader(distPath(path)).size();
            QVERIFY2(picture.isValid(), qPrintable("cannot read " + path));
            const QString planet = entry.value(QStringLiteral("body"));
            const double planetPerKm = BodyPlaces::innerMoonsPlanet(planet) * std::min(picture.width(), picture.height()) / 2
                                       / BodyTable::radiusKm(planet);
            double most = 1;
            for (const BodyPlaces::OrbitingMoon &moon : BodyPlaces::innerMoons(planet))
                if (BodyTable::knows(moon.name))
                    most = std::max(most, BodyPlaces::orbitingMoon(moon, picture).outer / BodyTable::radiusKm(moon.name) / planetPerKm);
            ++groups;
            if (most > 1.1 && !BodyTable::markedNotToScale(path))
                problems << QStringLiteral("%1: moons drawn %2 times too large, no mark").arg(path).arg(most, 0, 'f', 0);
        }
        QVERIFY(groups >= 12);
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
    }

    // Small moons drawn as rocks have the table's colour, in the groups, on their paths
    // round the planet and in their close-ups alike: Phobos and Deimos are dark.
    void namedRocksHaveTheirColour()
    {
        int rocks = 0;
        QList<QHash<QString, QString>> entries = catalogueLines(QStringLiteral("group"));
        for (QHash<QString, QString> closeUp : catalogueLines(QStringLiteral("globe"))) {
            closeUp.insert(QStringLiteral("items"), closeUp.value(QStringLiteral("body")));
            entries << closeUp;
        }
        for (QHash<QString, QString> paths : catalogueLines(QStringLiteral("innermoons"))) {
            QStringList ids;
            for (const BodyPlaces::OrbitingMoon &moon : BodyPlaces::innerMoons(paths.value(QStringLiteral("body"))))
                ids << moon.name;
            paths.insert(QStringLiteral("items"), ids.join(QLatin1Char(';')));
            entries << paths;
        }
        for (const QHash<QString, QString> &entry : entries) {
            for (const QString &item : entry.value(QStringLiteral("items")).split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
                const QString id = item.section(QLatin1Char('@'), 0, 0);
                if (!id.contains(QLatin1String("rock-")) || !BodyTable::knows(id))
                    continue;
                ++rocks;
                const QColor drawn(QLatin1Char('#') + id.section(QLatin1Char('-'), 2, 2));
                const QColor table = BodyTable::look(id).colour;
                QVERIFY2(std::abs(drawn.lightness() - table.lightness()) < 25,
                         qPrintable(QStringLiteral("%1 in %2: lightness %3, the table says %4")
                                        .arg(id, entry.value(QStringLiteral("path")))
                                        .arg(drawn.lightness())
                                        .arg(table.lightness())));
            }
        }
        QVERIFY(rocks >= 20);
    }

    // A close-up of a small moon that writes a name on itself names the moon it shows.
    void closeUpsNameTheirMoon()
    {
        int named = 0;
        for (const QHash<QString, QString> &closeUp : catalogueLines(QStringLiteral("globe"))) {
            for (const BodyTable::Caption &caption : BodyTable::captionsOf(closeUp.value(QStringLiteral("path")))) {
                const QString name = bodyOfName(caption.text);
                if (!BodyTable::looks().contains(name))
                    continue;
                ++named;
                QVERIFY2(BodyTable::canonical(closeUp.value(QStringLiteral("body"))) == name,
                         qPrintable(QStringLiteral("%1 is named %2 but shows %3")
                                        .arg(closeUp.value(QStringLiteral("path")), caption.text, closeUp.value(QStringLiteral("body")))));
            }
        }
        QVERIFY(named >= 5);
    }

    // The chooser's overview cannot keep the true ratios: it keeps the order of sizes,
    // measured on the drawing, draws each body at the layout's size, and says so.
    void overviewKeepsTheOrderOfSizes()
    {
        const QString path = QStringLiteral("Beeld/9planeten.jpg");
        const QImage image(distPath(path));
        QVERIFY2(!image.isNull(), "the overview is made");
        QVERIFY2(BodyTable::markedNotToScale(path), "the overview says it is not to scale");
        const QStringList bodies = OverviewLayout::bodies();
        QList<double> measured;
        for (int i = 0; i < bodies.size(); ++i) {
            const double expected = OverviewLayout::radius(bodies[i], image.size());
            if (bodies[i] == QLatin1String("saturn")) {
                // Its tilted rings reach past the globe every way: it keeps the layout's size.
                measured << expected;
                continue;
            }
            const double r = measuredRadius(image, OverviewLayout::centre(i, image.size()),
                                            OverviewLayout::spotOnPicture(i + 1, image.size()).top() + 3);
            measured << r;
            // A dark limb (the Earth's oceans in shade) shortens the chord a little.
            QVERIFY2(std::abs(r / expected - 1) < 0.2,
                     qPrintable(QStringLiteral("%1 drawn at radius %2 px, the layout says %3").arg(bodies[i]).arg(r, 0, 'f', 1).arg(expected, 0, 'f', 1)));
        }
        for (int a = 0; a < bodies.size(); ++a)
            for (int b = 0; b < bodies.size(); ++b)
                if (BodyTable::radiusKm(bodies[a]) > 1.1 * BodyTable::radiusKm(bodies[b]))
                    QVERIFY2(measured[a] > measured[b],
                             qPrintable(QStringLiteral("%1 is drawn no bigger than %2").arg(bodies[a], bodies[b])));
    }

    // Every caption and mark the generator writes on a picture is there, in white letters
    // ringed with black, and at least 12 pixels high on every page that shows the picture.
    void picturesCaptionsAreReadable()
    {
        ContentStore content;
        QHash<QString, QList<QRect>> shownIn; // picture path -> boxes (twips) of the pages
        for (const QString &name : content.screenNames())
            for (const ControlDefinition &control : content.screen(name).controls)
                if (stretched(control)) {
                    QString path = control.json.value(QStringLiteral("file")).toString().mid(1);
                    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
                    shownIn[path].append(control.rect);
                }
        QStringList problems;
        for (const BodyTable::Caption &caption : BodyTable::captions()) {
            const QImage image = QImage(distPath(caption.asset)).convertToFormat(QImage::Format_RGB32);
            QVERIFY2(!image.isNull(), qPrintable("cannot read " + caption.asset));
            QVERIFY2(shownIn.contains(caption.asset), qPrintable(caption.asset + " is on no page"));
            for (const QRect &box : shownIn.value(caption.asset)) {
                const double onScreen = caption.height * box.height() / 15.0;
                if (onScreen < 12)
                    problems << QStringLiteral("%1 \"%2\": %3 px high on the page").arg(caption.asset, caption.text).arg(onScreen, 0, 'f', 1);
            }
            // The letters: white and black pixels both cover a fair share of the text's box.
            const QRectF textBox = captionBox(caption, image.size());
            const QRect inside = textBox.toAlignedRect() & image.rect();
            int white = 0, black = 0;
            for (int y = inside.top(); y <= inside.bottom(); ++y)
                for (int x = inside.left(); x <= inside.right(); ++x) {
                    const QRgb p = image.pixel(x, y);
                    white += qRed(p) > 225 && qGreen(p) > 225 && qBlue(p) > 225;
                    black += qRed(p) < 40 && qGreen(p) < 40 && qBlue(p) < 40;
                }
            const double area = std::max(1, inside.width() * inside.height());
            if (textBox.toAlignedRect() != inside)
                problems << QStringLiteral("%1 \"%2\" runs off the picture").arg(caption.asset, caption.text);
            if (white / area < 0.08 || black / area < 0.08)
                problems << QStringLiteral("%1 \"%2\" is not written on the picture (%3% white, %4% black)")
                                .arg(caption.asset, caption.text)
                                .arg(qRound(100 * white / area))
                                .arg(qRound(100 * black / area));
        }
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
    }

    void namesStandBesideTheirBodies_data()
    {
        QTest::addColumn<QString>("asset");
        QTest::addColumn<QString>("language"); // empty: Dutch
        QSet<QString> assets;
        for (const BodyTable::Caption &caption : BodyTable::captions()) {
            const QHash<QString, QString> entry = catalogueEntry(QLatin1Char('/') + caption.asset);
            const QList<BodyPlaces::Body> bodies = bodiesOf(entry, QImageReader(distPath(caption.asset)).size());
            const bool names = std::any_of(bodies.cbegin(), bodies.cend(), [&](const BodyPlaces::Body &b) {
                return BodyTable::canonical(b.name) == bodyOfName(caption.text);
            });
            if (names && !assets.contains(caption.asset)) {
                assets.insert(caption.asset);
                QTest::newRow(qPrintable(caption.asset)) << caption.asset << QString();
                for (const QString &language : captionsInOtherLanguages(caption.asset).keys())
                    QTest::newRow(qPrintable(caption.asset + QLatin1Char(' ') + language)) << caption.asset << language;
            }
        }
    }
    // A name the generator writes on a picture stands just beside the body it names, nearer
    // to it than to any other body, covers no other body and no other name. Round a planet
    // seen from above its pole a moon's name stands outside the moon's path, clear of the
    // crowded paths nearer the planet. The same holds for the names in every language.
    void namesStandBesideTheirBodies()
    {
        QFETCH(QString, asset);
        QFETCH(QString, language);
        const QHash<QString, QString> words = captionsInOtherLanguages(asset).value(language);
        const QSize picture = QImageReader(distPath(asset)).size();
        QVERIFY2(picture.isValid(), qPrintable("cannot read " + asset));
        const QHash<QString, QString> entry = catalogueEntry(QLatin1Char('/') + asset);
        const QList<BodyPlaces::Body> bodies = bodiesOf(entry, picture);
        const bool paths = entry.value(QStringLiteral("recipe")) == QLatin1String("innermoons");
        const QPointF middle(picture.width() / 2.0, picture.height() / 2.0);
        QStringList problems;
        QList<std::pair<QString, QRectF>> written;
        for (const BodyTable::Caption &caption : BodyTable::captionsOf(asset)) {
            const QString name = bodyOfName(caption.text);
            const auto own = std::find_if(bodies.cbegin(), bodies.cend(), [&](const BodyPlaces::Body &b) {
                return BodyTable::canonical(b.name) == name;
            });
            if (own == bodies.cend())
                continue;
            const QPointF at(caption.at.x() * picture.width(), caption.at.y() * picture.height());
            const double letters = caption.height * picture.height();
            QFont font(QStringLiteral("Liberation Sans"));
            font.setPixelSize(qRound(letters));
            font.setBold(true);
            const QString text = words.value(caption.text, caption.text);
            const double width = QFontMetricsF(font).horizontalAdvance(text);
            const QRectF box(at.x() - width / 2, at.y() - letters * 0.6, width, letters * 1.2);
            // How far the words stand from a body's edge.
            const auto gapTo = [&](QPointF centre, double radius) {
                const QPointF nearest(std::clamp(centre.x(), box.left(), box.right()), std::clamp(centre.y(), box.top(), box.bottom()));
                return QLineF(nearest, centre).length() - radius;
            };
            const double gap = gapTo(own->centre, own->outer);
            if (gap > letters)
                problems << QStringLiteral("\"%1\" stands %2 px from its body").arg(text).arg(gap, 0, 'f', 0);
            for (const auto &[otherText, other] : written)
                if (other.intersects(box))
                    problems << QStringLiteral("\"%1\" runs into \"%2\"").arg(text, otherText);
            written.append({text, box});
            if (paths && gapTo(middle, 0) < QLineF(middle, own->centre).length())
                problems << QStringLiteral("\"%1\" stands inside its moon's path").arg(text);
            for (const BodyPlaces::Body &other : bodies) {
                if (BodyTable::canonical(other.name) == name)
                    continue;
                // A ringed planet's rings may run under a name: the globe may not.
                const double otherGap = gapTo(other.centre, BodyTable::globeRadius(other.name, other.outer));
                if (otherGap < 0)
                    problems << QStringLiteral("\"%1\" covers %2").arg(text, other.name);
                else if (otherGap < gap)
                    problems << QStringLiteral("\"%1\" stands nearer to %2").arg(text, other.name);
            }
        }
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
    }

    void placesShowWhatTheyName_data()
    {
        QTest::addColumn<QString>("asset");
        QTest::addColumn<QString>("place");
        QTest::addColumn<QString>("looks"); // "white", "ocean", or "darker than <place>"
        const QString earth = BodyPlaces::earthWaterView(), moon = BodyPlaces::fullMoonView();
        QTest::newRow("polar ice") << earth << QStringLiteral("ijs") << QStringLiteral("white");
        QTest::newRow("cloud") << earth << QStringLiteral("wolk") << QStringLiteral("white");
        QTest::newRow("ocean") << earth << QStringLiteral("oceaan") << QStringLiteral("ocean");
        QTest::newRow("a sea on the Moon") << moon << QStringLiteral("zee") << QStringLiteral("darker than hoogland");
        QTest::newRow("Sea of Tranquillity") << moon << QStringLiteral("zeederrust") << QStringLiteral("darker than hoogland");
        QTest::newRow("a sea beside a highland, close by") << BodyPlaces::moonSeaView() << QStringLiteral("zee") << QStringLiteral("darker than hoogland");
    }
    // The places the pages' lines end on show what their labels name, on the pictures as
    // rendered from their maps: white ice and cloud, blue ocean, dark seas on the Moon
    // beside its bright highlands.
    void placesShowWhatTheyName()
    {
        QFETCH(QString, asset);
        QFETCH(QString, place);
        QFETCH(QString, looks);
        const QImage image = QImage(distPath(asset)).convertToFormat(QImage::Format_RGB32);
        QVERIFY2(!image.isNull(), qPrintable("cannot read " + asset));
        const QList<BodyPlaces::Body> places = bodiesOf(catalogueEntry(QLatin1Char('/') + asset), image.size());
        const auto meanOf = [&](const QString &name) {
            double r = 0, g = 0, b = 0;
            int n = 0;
            for (const BodyPlaces::Body &body : places) {
                if (body.name != name)
                    continue;
                for (int y = 0; y < image.height(); ++y)
                    for (int x = 0; x < image.width(); ++x)
                        if (body.contains(QPointF(x + 0.5, y + 0.5), 0)) {
                            const QRgb p = image.pixel(x, y);
                            r += qRed(p);
                            g += qGreen(p);
                            b += qBlue(p);
                            ++n;
                        }
            }
            return n > 10 ? QColor(int(r / n), int(g / n), int(b / n)) : QColor();
        };
        const QColor mean = meanOf(place);
        QVERIFY2(mean.isValid(), "the place is on the picture");
        bool right = false;
        if (looks == QLatin1String("white")) {
            right = std::min({mean.red(), mean.green(), mean.blue()}) > 120;
        } else if (looks == QLatin1String("ocean")) {
            right = mean.blue() > mean.red() + 25 && mean.value() < 130;
        } else {
            const QColor other = meanOf(looks.section(QLatin1Char(' '), 2));
            QVERIFY(other.isValid());
            right = mean.lightness() < other.lightness() - 25;
        }
        QVERIFY2(right, qPrintable(QStringLiteral("%1 is %2").arg(place, mean.name())));
    }

    // The new Moon's night side shows only against the Sun: on a daylit sky it is as bright
    // as the sky, so in the eclipse frames with a blue sky every dark pixel above the hills
    // lies on the Sun's disc.
    void newMoonUnseenOnADaylitSky()
    {
        int daylit = 0;
        QStringList problems;
        for (const QHash<QString, QString> &entry : catalogueLines(QStringLiteral("eclipseframe"))) {
            const QString path = entry.value(QStringLiteral("path"));
            const QImage image = QImage(distPath(path)).convertToFormat(QImage::Format_RGB32);
            QVERIFY2(!image.isNull(), qPrintable("cannot read " + path));
            const QRgb corner = image.pixel(2, 2);
            if (qBlue(corner) < 100)
                continue; // the sky has darkened: the Moon's silhouette may show
            ++daylit;
            const EclipseLayout::Disc sun = EclipseLayout::frameSun(image.size());
            for (int y = 0; y < image.height() * 75 / 100; ++y)
                for (int x = 0; x < image.width(); ++x) {
                    const QRgb p = image.pixel(x, y);
                    if (std::max({qRed(p), qGreen(p), qBlue(p)}) < 50
                        && QLineF(QPointF(x + 0.5, y + 0.5), sun.centre).length() > sun.radius + 2) {
                        problems << QStringLiteral("%1: a dark Moon on the sky at %2,%3").arg(path).arg(x).arg(y);
                        y = image.height();
                        break;
                    }
                }
        }
        QVERIFY(daylit >= 4);
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
    }

    // The stages of a solar eclipse seen from the ground show the Sun and the Moon whole,
    // on a dark sky to the picture's edges: at totality the corona fades into it.
    void eclipseStagesShowWholeDiscsOnADarkSky()
    {
        QStringList problems;
        int stages = 0;
        for (const QHash<QString, QString> &entry : catalogueLines(QStringLiteral("eclipsesky"))) {
            const QString stage = entry.value(QStringLiteral("stage"), QStringLiteral("total"));
            if (stage == QLatin1String("cover"))
                continue; // the Sun and the Moon side by side
            ++stages;
            const QString path = entry.value(QStringLiteral("path"));
            const QImage image = QImage(distPath(path)).convertToFormat(QImage::Format_RGB32);
            QVERIFY2(!image.isNull(), qPrintable("cannot read " + path));
            const EclipseLayout::Disc sun = EclipseLayout::stageSun(image.size(), entry.value(QStringLiteral("r"), QStringLiteral("0.26")).toDouble());
            const QPointF moon = sun.centre + EclipseLayout::stageOffset(stage) * sun.radius;
            const QRectF inside = QRectF(image.rect()).adjusted(2, 2, -2, -2);
            for (const auto &[name, centre, radius] : {std::tuple{QStringLiteral("Sun"), sun.centre, sun.radius},
                                                       std::tuple{QStringLiteral("Moon"), moon, sun.radius * EclipseLayout::stageMoonScale}})
                if (!inside.adjusted(radius, radius, -radius, -radius).contains(centre))
                    problems << QStringLiteral("%1: the %2 is cut off by the picture's edge").arg(path, name);
            // The sky along the picture's edges, four pixels deep.
            double sum = 0;
            int n = 0;
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x)
                    if (x < 4 || y < 4 || x >= image.width() - 4 || y >= image.height() - 4) {
                        const QRgb p = image.pixel(x, y);
                        sum += std::max({qRed(p), qGreen(p), qBlue(p)});
                        ++n;
                    }
            if (sum / n > 20)
                problems << QStringLiteral("%1: the sky at the edges is pale (%2)").arg(path).arg(sum / n, 0, 'f', 0);
        }
        QVERIFY(stages >= 6);
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
    }

    // The Earth and the Moon of the eclipse line-ups stand out from black space (their lit
    // sides bright), and no star shines on or just beside them.
    void eclipseBodiesStandOutFromSpace()
    {
        QStringList problems;
        for (const QHash<QString, QString> &entry : catalogueLines(QStringLiteral("eclipsegeometry"))) {
            const QString path = entry.value(QStringLiteral("path"));
            const QImage image = QImage(distPath(path)).convertToFormat(QImage::Format_RGB32);
            QVERIFY2(!image.isNull(), qPrintable("cannot read " + path));
            for (const BodyPlaces::Body &body : bodiesOf(entry, image.size())) {
                if (body.name == QLatin1String("sun"))
                    continue;
                QList<int> levels;
                bool star = false;
                for (int y = 1; y + 1 < image.height(); ++y)
                    for (int x = 1; x + 1 < image.width(); ++x) {
                        const double d = QLineF(QPointF(x + 0.5, y + 0.5), body.centre).length();
                        if (d < body.outer * 0.9) {
                            const QRgb p = image.pixel(x, y);
                            levels.append(std::max({qRed(p), qGreen(p), qBlue(p)}));
                        } else if (d > body.outer * 1.08 + 1 && d < body.outer * 1.4 && !star) {
                            int bright = 0;
                            for (int dy = -1; dy <= 1; ++dy)
                                for (int dx = -1; dx <= 1; ++dx) {
                                    const QRgb p = image.pixel(x + dx, y + dy);
                                    bright += qMin(qMin(qRed(p), qGreen(p)), qBlue(p)) > 150;
                                }
                            star = bright >= 4;
                        }
                    }
                // The lit side: the brightest tenth of the disc.
                std::sort(levels.begin(), levels.end());
                const int lit = levels.isEmpty() ? 0 : levels.at(levels.size() * 9 / 10);
                if (lit < 65)
                    problems << QStringLiteral("%1: the %2 at %3,%4 is dark on black (%5)").arg(path, body.name).arg(body.centre.x()).arg(body.centre.y()).arg(lit);
                if (star)
                    problems << QStringLiteral("%1: a star beside the %2 at %3,%4").arg(path, body.name).arg(body.centre.x()).arg(body.centre.y());
            }
        }
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
    }

    // The core shadow (umbra) is the darkest part of every eclipse line-up, darker than
    // the half shadow (penumbra) around it: there the Sun is hidden whole. Measured inside
    // the shadows where the generator drew them, clear of their edges and of the bodies.
    void umbraIsDarkerThanPenumbra()
    {
        QStringList problems;
        int rows = 0;
        for (const QHash<QString, QString> &entry : catalogueLines(QStringLiteral("eclipsegeometry"))) {
            const QString path = entry.value(QStringLiteral("path"));
            const QImage image = QImage(distPath(path)).convertToFormat(QImage::Format_RGB32);
            QVERIFY2(!image.isNull(), qPrintable("cannot read " + path));
            for (const auto &[kind, row] : EclipseLayout::rows(entry.value(QStringLiteral("kind")), image.size())) {
                const EclipseLayout::Bodies bodies = EclipseLayout::place(kind, row.size());
                const EclipseLayout::Shadows shadows = kind == QLatin1String("lunar")
                    ? EclipseLayout::earthShadows(bodies, row.size())
                    : EclipseLayout::moonShadows(bodies, row.size());
                const auto deepIn = [](const QPolygonF &polygon, QPointF at) {
                    for (const QPointF &step : {QPointF(0, 0), QPointF(3, 0), QPointF(-3, 0), QPointF(0, 3), QPointF(0, -3)})
                        if (!polygon.containsPoint(at + step, Qt::OddEvenFill))
                            return false;
                    return true;
                };
                const auto clearOfBodies = [&](QPointF at) {
                    for (const EclipseLayout::Disc &disc : {bodies.moon, bodies.earth})
                        if (QLineF(at, disc.centre).length() < disc.radius * 1.15 + 3)
                            return false;
                    return true;
                };
                QList<int> umbra, penumbra;
                for (int y = 0; y < int(row.height()); ++y)
                    for (int x = 0; x < int(row.width()); ++x) {
                        const QPointF at(x + 0.5, y + 0.5);
                        if (!clearOfBodies(at))
                            continue;
                        const QRgb px = image.pixel(x, int(row.top()) + y);
                        const int level = std::max({qRed(px), qGreen(px), qBlue(px)});
                        if (deepIn(shadows.umbra, at))
                            umbra.append(level);
                        else if (deepIn(shadows.penumbra, at) && !shadows.umbra.containsPoint(at, Qt::OddEvenFill)
                                 && QLineF(at, shadows.umbra.at(1)).length() > 4)
                            penumbra.append(level);
                    }
                ++rows;
                if (umbra.size() < 40 || penumbra.size() < 40) {
                    problems << QStringLiteral("%1 (%2): only %3 core and %4 half-shadow pixels to measure")
                                    .arg(path, kind).arg(umbra.size()).arg(penumbra.size());
                    continue;
                }
                std::sort(umbra.begin(), umbra.end());
                std::sort(penumbra.begin(), penumbra.end());
                const int core = umbra.at(umbra.size() / 2), half = penumbra.at(penumbra.size() / 2);
                if (core > 40 || half < core + 40)
                    problems << QStringLiteral("%1 (%2): core shadow %3, half shadow %4").arg(path, kind).arg(core).arg(half);
            }
        }
        QVERIFY2(rows >= 4, "the solar, sizes and both line-ups are measured");
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
    }

    // Why the eclipsed Moon is red: a dark gap between the Sun and the Earth; the red light
    // starts in the lit rim of air, never on the Earth's dark disc, and reaches the Moon.
    void redLightBendsInTheEarthsAir()
    {
        const QString path = QStringLiteral("Beeld5/eclips16.jpg");
        QCOMPARE(catalogueEntry(QLatin1Char('/') + path).value(QStringLiteral("stage")), QStringLiteral("why"));
        const QImage image = QImage(distPath(path)).convertToFormat(QImage::Format_RGB32);
        QVERIFY2(!image.isNull(), "the picture is made");
        const EclipseLayout::Bodies bodies = EclipseLayout::why(image.size());
        const double gap = (bodies.earth.centre.x() - bodies.earth.radius * EclipseLayout::airRim)
            - (bodies.sun.centre.x() + bodies.sun.radius);
        QVERIFY2(gap > bodies.earth.radius * 0.4, qPrintable(QStringLiteral("%1 px between the Sun and the Earth").arg(gap)));
        const auto red = [](QRgb p) { return qRed(p) > 170 && qGreen(p) < 110 && qBlue(p) < 90; };
        int onEarth = 0, onRim = 0, nearMoon = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                if (!red(image.pixel(x, y)))
                    continue;
                const QPointF at(x + 0.5, y + 0.5);
                const double fromEarth = QLineF(at, bodies.earth.centre).length() / bodies.earth.radius;
                onEarth += fromEarth < 0.93;
                onRim += fromEarth > 0.97 && fromEarth < 1.12;
                nearMoon += QLineF(at, bodies.moon.centre).length() < bodies.moon.radius * 1.5 && x < bodies.moon.centre.x();
            }
        QVERIFY2(onEarth < 20, qPrintable(QStringLiteral("%1 red pixels on the Earth's disc").arg(onEarth)));
        QVERIFY2(onRim > 30, qPrintable(QStringLiteral("%1 red pixels in the rim of air").arg(onRim)));
        QVERIFY2(nearMoon > 30, qPrintable(QStringLiteral("%1 red pixels reach the Moon").arg(nearMoon)));
    }

    void labelsLeaveTheBodiesClear_data()
    {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QString>("labels"); // the start of the names of the labels
        // The years beside Uranus on its path: the globes show which pole faces the Sun.
        QTest::newRow("frmUranus3b2 years") << QStringLiteral("frmUranus3b2") << QStringLiteral("lblJaar");
    }
    // Labels laid over a picture to say when or what lie beside the bodies, not over them.
    void labelsLeaveTheBodiesClear()
    {
        QFETCH(QString, screen);
        QFETCH(QString, labels);
        ContentStore content;
        const ScreenDefinition &definition = content.screen(screen);
        int checked = 0;
        QStringList problems;
        for (const ControlDefinition &label : definition.controls) {
            if (label.type != QLatin1String("label") || !label.name.startsWith(labels))
                continue;
            ++checked;
            for (const ControlDefinition &slot : definition.controls) {
                if (slot.type != QLatin1String("picture") || !slot.json.contains(QStringLiteral("file")))
                    continue;
                const QString file = slot.json.value(QStringLiteral("file")).toString();
                const QSize picture = QImageReader(distPath(file)).size();
                for (const BodyPlaces::Body &body : bodiesOf(catalogueEntry(file), picture)) {
                    const QRectF box(onPicture(label.rect.topLeft(), slot.rect, picture),
                                     onPicture(label.rect.bottomRight(), slot.rect, picture));
                    const QPointF nearest(std::clamp(body.centre.x(), box.left(), box.right()), std::clamp(body.centre.y(), box.top(), box.bottom()));
                    if (QLineF(nearest, body.centre).length() < body.outer)
                        problems << QStringLiteral("%1 covers %2 at %3,%4").arg(label.name, body.name).arg(body.centre.x()).arg(body.centre.y());
                }
            }
        }
        QVERIFY2(checked > 0, "the labels are on the page");
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
    }

    void bodiesStandApart_data()
    {
        QTest::addColumn<QString>("asset");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::addColumn<double>("gap"); // the least gap between their edges, in radii of the first
        // Both turn round a point between them, far outside Pluto.
        QTest::newRow("Pluto and Charon") << QStringLiteral("Beeld3/pluto13.jpg") << QStringLiteral("pluto") << QStringLiteral("charon") << 1.0;
        // Two bodies of nearly one size are compared side by side, not one over the other.
        QTest::newRow("Earth and Venus") << QStringLiteral("Beeld/aarde-venus.jpg") << QStringLiteral("earth") << QStringLiteral("venus") << 0.1;
        QTest::newRow("Earth and Mars") << QStringLiteral("Beeld/aarde-mars.jpg") << QStringLiteral("earth") << QStringLiteral("mars") << 0.1;
    }
    // Bodies that a page says are far apart, or that it compares, are drawn whole and apart.
    void bodiesStandApart()
    {
        QFETCH(QString, asset);
        QFETCH(QString, first);
        QFETCH(QString, second);
        QFETCH(double, gap);
        const QSize picture = QImageReader(distPath(asset)).size();
        QVERIFY2(picture.isValid(), qPrintable("cannot read " + asset));
        const QList<BodyPlaces::Body> bodies = bodiesOf(catalogueEntry(QLatin1Char('/') + asset), picture);
        const auto find = [&](const QString &name) {
            return std::find_if(bodies.cbegin(), bodies.cend(), [&](const BodyPlaces::Body &b) { return b.name == name; });
        };
        const auto a = find(first), b = find(second);
        QVERIFY2(a != bodies.cend() && b != bodies.cend(), "both bodies are drawn");
        const double between = QLineF(a->centre, b->centre).length() - a->outer - b->outer;
        QVERIFY2(between >= gap * a->outer,
                 qPrintable(QStringLiteral("%1 px between their edges, %2 asked").arg(between, 0, 'f', 0).arg(gap * a->outer, 0, 'f', 0)));
        for (const auto &body : {*a, *b})
            QVERIFY2(QRectF(QPointF(0, 0), QSizeF(picture)).adjusted(body.outer, body.outer, -body.outer, -body.outer).contains(body.centre),
                     qPrintable(body.name + " is cut off by the picture's edge"));
    }

    void ringsShowTheirLitFace_data()
    {
        QTest::addColumn<int>("view"); // which of the three views, from the left
        QTest::newRow("from below") << 0;
        QTest::newRow("from above") << 2;
    }
    // From the Earth we see Saturn's rings on nearly the side the Sun lights: on the strip
    // of the rings' tilt over the years they shine, from below as from above. Measured on
    // the middle row of each view, on the outer rings where they reach furthest out: inwards
    // from the first pixel brighter than the sky, counted from the view's edge.
    void ringsShowTheirLitFace()
    {
        QFETCH(int, view);
        const QImage image = QImage(distPath(QStringLiteral("Beeld4/saturnus15.jpg"))).convertToFormat(QImage::Format_RGB32);
        QVERIFY2(!image.isNull(), "the strip is made");
        const int views = 3, slot = image.width() / views;
        const int y = image.height() / 2, middle = view * slot + slot / 2;
        const auto level = [&](int x) {
            const QRgb p = image.pixel(x, y);
            return std::max({qRed(p), qGreen(p), qBlue(p)});
        };
        for (const int step : {-1, 1}) {
            int edge = middle + step * (slot / 2 - 1);
            while (edge != middle && level(edge) <= 40)
                edge -= step;
            QVERIFY2(std::abs(edge - middle) > slot / 4, "the rings reach out beside the globe");
            // The brightest band of the outer rings (a faint outermost ring and a gap may come
            // first), short of the globe.
            double brightest = 0;
            for (int d = 0; d < slot / 7; ++d)
                brightest = std::max(brightest, (level(edge - step * d) + level(edge - step * (d + 1)) + level(edge - step * (d + 2))) / 3.0);
            QVERIFY2(brightest > 100, qPrintable(QStringLiteral("the rings are dark: at most %1 inside x %2").arg(brightest, 0, 'f', 0).arg(edge)));
        }
    }

    // No black holes on a globe: no run of three or more near-black pixels on the well-lit
    // ground of any picture of the Moon or a planet (gaps in the Moon's map; a moon the
    // renderer drew black in front of its planet), nor away from the poles of the Moon's
    // globe texture; and the Earth's great lakes are water, not black (its deep oceans are
    // too dark for the first check).
    void globesShowNoBlackHoles()
    {
        const auto dark = [](QRgb p) { return qMax(qMax(qRed(p), qGreen(p)), qBlue(p)) < 16; };
        QStringList problems;
        int pictures = 0;
        // One picture: a globe at centre with the given radius, lit as "sun=" says.
        const auto look = [&](const QString &path, QPointF centre, double radius, const QString &sunSetting) {
            const QImage image = QImage(distPath(path)).convertToFormat(QImage::Format_RGB32);
            if (image.isNull()) {
                problems << QStringLiteral("cannot read %1").arg(path);
                return;
            }
            const QStringList sun = sunSetting.split(QLatin1Char(','));
            const double phase = qDegreesToRadians(sun.value(0).toDouble()), from = qDegreesToRadians(sun.value(1).toDouble());
            const double lx = std::sin(phase) * std::cos(from), ly = std::sin(phase) * std::sin(from), lz = std::cos(phase);
            ++pictures;
            for (int y = 0; y < image.height(); ++y) {
                int run = 0;
                for (int x = 0; x < image.width(); ++x) {
                    const double nx = (x + 0.5 - centre.x()) / radius, ny = (centre.y() - y - 0.5) / radius;
                    const double rr = nx * nx + ny * ny;
                    const bool lit = rr < 0.81 && nx * lx + ny * ly + std::sqrt(1 - rr) * lz > 0.4;
                    run = lit && dark(image.pixel(x, y)) ? run + 1 : 0;
                    if (run == 3) {
                        problems << QStringLiteral("%1: black gap at %2,%3").arg(path).arg(x).arg(y);
                        y = image.height();
                        break;
                    }
                }
            }
        };
        for (const QHash<QString, QString> &entry : catalogueLines(QStringLiteral("globe"))) {
            static const QStringList mapped{QStringLiteral("moon"), QStringLiteral("mercury"), QStringLiteral("venus"),
                                            QStringLiteral("mars"), QStringLiteral("jupiter"), QStringLiteral("saturn"),
                                            QStringLiteral("uranus"), QStringLiteral("neptune")};
            if (!mapped.contains(entry.value(QStringLiteral("body"))))
                continue;
            const QString path = entry.value(QStringLiteral("path"));
            const BodyPlaces::Body disc = bodiesOf(entry, QImageReader(distPath(path)).size()).first();
            look(path, disc.centre, disc.outer, entry.value(QStringLiteral("sun"), QStringLiteral("0,180")));
        }
        // Uranus lying on its side: its globe in the middle, a quarter of the width across,
        // lit from the upper left.
        const QSize tilt = QImageReader(distPath(QStringLiteral("Beeld4/uranus07.jpg"))).size();
        look(QStringLiteral("Beeld4/uranus07.jpg"), QPointF(tilt.width() / 2.0, tilt.height() / 2.0), tilt.width() * 0.25,
             QStringLiteral("35,160"));
        QVERIFY(pictures >= 20);
        const QImage band = QImage(distPath(QStringLiteral("Beeld/maan-band.bmp"))).convertToFormat(QImage::Format_RGB32);
        QVERIFY2(!band.isNull(), "the Moon's globe texture is made");
        for (int y = band.height() * 15 / 100; y < band.height() * 85 / 100; ++y) {
            int run = 0;
            for (int x = 0; x < band.width(); ++x) {
                run = dark(band.pixel(x, y)) ? run + 1 : 0;
                if (run == 3) {
                    problems << QStringLiteral("maan-band.bmp: black gap at %1,%2").arg(x).arg(y);
                    y = band.height();
                    break;
                }
            }
        }
        // Lake Victoria (33 degrees east, 1 degree south) on the Earth's globe texture.
        const QImage earth = QImage(distPath(QStringLiteral("Beeld/aarde-band.bmp"))).convertToFormat(QImage::Format_RGB32);
        QVERIFY2(!earth.isNull(), "the Earth's globe texture is made");
        const QRgb lake = earth.pixel(int(earth.width() * (33 + 180) / 360.0), int(earth.height() * (90 + 1) / 180.0));
        if (qBlue(lake) < 50 || qBlue(lake) < qRed(lake) + 20)
            problems << QStringLiteral("aarde-band.bmp: Lake Victoria is %1, not water").arg(QColor(lake).name());
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
    }

    // The 3D globe of the page on Uranus lying on its side turns about Uranus's real
    // axis: 98 degrees from the upright turn of the other globes, in the picture's plane
    // as the tilt picture beside it draws it.
    // Pluto's bright plain is a heart, as the pages say: light over the whole of the heart
    // curve, and dark in the notch between its two lobes and around it, on every globe
    // picture that turns the heart towards us.
    void plutosHeartHasItsShape()
    {
        int pictures = 0;
        for (const QHash<QString, QString> &entry : catalogueLines(QStringLiteral("globe"))) {
            if (entry.value(QStringLiteral("body")) != QLatin1String("pluto"))
                continue;
            const double viewLon = entry.value(QStringLiteral("lon")).toDouble(), viewLat = entry.value(QStringLiteral("lat")).toDouble();
            if (std::abs(std::remainder(viewLon - PlutoHeart::kLon, 360.0)) > 20)
                continue;
            const QString path = entry.value(QStringLiteral("path"));
            const QImage image = QImage(distPath(path)).convertToFormat(QImage::Format_RGB32);
            QVERIFY2(!image.isNull(), qPrintable("cannot read " + path));
            const BodyPlaces::Body disc = bodiesOf(entry, image.size()).first();
            QList<int> inside, notch, around;
            for (int y = 0; y < image.height(); ++y) {
                for (int x = 0; x < image.width(); ++x) {
                    // Off the limb, where the shading alone darkens the globe.
                    const QPointF pixel(x + 0.5, y + 0.5);
                    double lon = 0, lat = 0, u = 0, v = 0;
                    if (QLineF(pixel, disc.centre).length() > disc.outer * 0.85
                        || !BodyPlaces::unproject(pixel, disc.centre, disc.outer, viewLon, viewLat, &lon, &lat))
                        continue;
                    PlutoHeart::toCurve(lon, lat, &u, &v);
                    const double curve = PlutoHeart::curve(u, v);
                    const int lightness = QColor(image.pixel(x, y)).lightness();
                    if (curve < -0.15)
                        inside << lightness;
                    else if (std::abs(u) < 0.12 && v > 1.1 && v < 1.3)
                        notch << lightness;
                    else if (curve > 0.5 && std::abs(u) < 1.8 && v > -1.6 && v < 1.8)
                        around << lightness;
                }
            }
            QVERIFY2(inside.size() > 100 && notch.size() > 10 && around.size() > 100, qPrintable(path + ": the heart faces us"));
            const auto mean = [](const QList<int> &values) { return std::accumulate(values.cbegin(), values.cend(), 0.0) / values.size(); };
            const double light = mean(inside);
            const auto darkShare = [&](const QList<int> &values) {
                return double(std::count_if(values.cbegin(), values.cend(), [&](int l) { return l < light - 35; })) / values.size();
            };
            const double lightInside = double(std::count_if(inside.cbegin(), inside.cend(), [&](int l) { return l > mean(around) + 35; })) / inside.size();
            QVERIFY2(lightInside > 0.85, qPrintable(QStringLiteral("%1: only %2% of the heart is light").arg(path).arg(lightInside * 100, 0, 'f', 0)));
            QVERIFY2(darkShare(notch) > 0.8, qPrintable(QStringLiteral("%1: the notch is light").arg(path)));
            QVERIFY2(darkShare(around) > 0.8, qPrintable(QStringLiteral("%1: light around the heart").arg(path)));
            ++pictures;
        }
        QVERIFY(pictures >= 2);
    }
    // Hyperion looks like a sponge: on the lit part of its globe the dark floors of its
    // deep craters cover a large share, where an ordinary cratered rock shows mostly
    // plain ground.
    void hyperionLooksLikeASponge()
    {
        const QString path = QStringLiteral("Beeld4/saturnus27.jpg");
        const QHash<QString, QString> entry = catalogueEntry(QLatin1Char('/') + path);
        QCOMPARE(entry.value(QStringLiteral("body")), QStringLiteral("hyperion"));
        const QImage image = QImage(distPath(path)).convertToFormat(QImage::Format_RGB32);
        QVERIFY2(!image.isNull(), qPrintable("cannot read " + path));
        const BodyPlaces::Body disc = bodiesOf(entry, image.size()).first();
        // The Sun shines from the left: the left half of the middle of the globe is lit.
        QList<int> lightness;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < int(disc.centre.x()); ++x)
                if (QLineF(QPointF(x + 0.5, y + 0.5), disc.centre).length() < disc.outer * 0.6)
                    lightness << QColor(image.pixel(x, y)).lightness();
        QVERIFY(lightness.size() > 1000);
        std::sort(lightness.begin(), lightness.end());
        const int bright = lightness.at(lightness.size() * 9 / 10);
        const double pits = double(std::count_if(lightness.cbegin(), lightness.cend(), [&](int l) { return l < bright * 0.55; }))
                            / lightness.size();
        QVERIFY2(pits > 0.25, qPrintable(QStringLiteral("dark pits cover only %1% of the lit side").arg(pits * 100, 0, 'f', 0)));
    }
    // The storms a picture's settings put on a planet show there: a dark spot darker and a
    // bright cloud lighter than the cloud tops around it.
    void stormsShowOnTheirPlanet()
    {
        int storms = 0;
        for (const QHash<QString, QString> &entry : catalogueLines(QStringLiteral("globe"))) {
            if (!entry.contains(QStringLiteral("storms")))
                continue;
            const QString path = entry.value(QStringLiteral("path"));
            const QImage image = QImage(distPath(path)).convertToFormat(QImage::Format_RGB32);
            QVERIFY2(!image.isNull(), qPrintable("cannot read " + path));
            const BodyPlaces::Body disc = bodiesOf(entry, image.size()).first();
            const double viewLon = entry.value(QStringLiteral("lon")).toDouble(), viewLat = entry.value(QStringLiteral("lat")).toDouble();
            for (const StormSpots::Storm &storm : StormSpots::parse(entry.value(QStringLiteral("storms")))) {
                StormSpots::Storm surroundings = storm;
                surroundings.width *= 2.5;
                surroundings.height *= 2.5;
                double inside = 0, around = 0;
                int in = 0, out = 0;
                for (int y = 0; y < image.height(); ++y) {
                    for (int x = 0; x < image.width(); ++x) {
                        double lon = 0, lat = 0;
                        if (!BodyPlaces::unproject(QPointF(x + 0.5, y + 0.5), disc.centre, disc.outer, viewLon, viewLat, &lon, &lat))
                            continue;
                        const int lightness = QColor(image.pixel(x, y)).lightness();
                        if (storm.cover(lon, lat) > 0.8) {
                            inside += lightness;
                            ++in;
                        } else if (storm.cover(lon, lat) == 0 && surroundings.cover(lon, lat) > 0) {
                            around += lightness;
                            ++out;
                        }
                    }
                }
                QVERIFY2(in > 5 && out > 20, qPrintable(QStringLiteral("%1: a storm at %2,%3 faces us").arg(path).arg(storm.lon).arg(storm.lat)));
                const double difference = inside / in - around / out;
                QVERIFY2(storm.dark ? difference < -25 : difference > 25,
                         qPrintable(QStringLiteral("%1: the storm at %2,%3 differs by only %4").arg(path).arg(storm.lon).arg(storm.lat).arg(difference)));
                ++storms;
            }
        }
        QVERIFY(storms >= 2);
    }
    void uranusGlobeTurnsAboutItsRealAxis()
    {
        ContentStore content;
        const ControlDefinition *globe = content.screen(QStringLiteral("frmUranus3b")).control(QStringLiteral("RM"));
        QVERIFY2(globe && globe->type == QLatin1String("canvas3d"), "the page has its 3D globe");
        const QJsonArray axis = globe->json.value(QStringLiteral("axis")).toArray();
        QCOMPARE(axis.size(), 3);
        const QVector3D turn(float(axis[0].toDouble()), float(axis[1].toDouble()), float(axis[2].toDouble()));
        const double tilt = qRadiansToDegrees(std::acos(QVector3D::dotProduct(turn.normalized(), QVector3D(0, -1, 0))));
        QVERIFY2(std::abs(tilt - 98) < 1.5, qPrintable(QStringLiteral("the axis is %1 degrees from upright").arg(tilt)));
        QVERIFY2(std::abs(turn.normalized().z()) < 0.05, "the axis lies in the picture's plane");
    }

    // Mercury is grey beside the Earth as on its own pictures, not the brown of the
    // packaged map.
    void mercuryIsGreyBesideTheEarth()
    {
        const QImage image = QImage(distPath(QStringLiteral("Beeld/aarde-mercurius.jpg"))).convertToFormat(QImage::Format_RGB32);
        QVERIFY2(!image.isNull(), "the comparison is made");
        const ComparisonLayout::Disc mercury = ComparisonLayout::place(QStringLiteral("mercury"), image.size()).other;
        double r = 0, g = 0, b = 0;
        int n = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (QLineF(QPointF(x + 0.5, y + 0.5), mercury.centre).length() < mercury.radius * 0.6) {
                    const QRgb p = image.pixel(x, y);
                    r += qRed(p);
                    g += qGreen(p);
                    b += qBlue(p);
                    ++n;
                }
        QVERIFY(n > 20);
        const QColor mean(int(r / n), int(g / n), int(b / n));
        QVERIFY2(mean.hsvSaturation() < 50, qPrintable(QStringLiteral("Mercury is %1").arg(mean.name())));
    }

    // Neptune is the pale blue the eye would see, a little bluer than Uranus, on every
    // picture of it and on its 3D globe's texture: not the deep blue of old processed photos.
    void neptuneIsPaleBlue_data()
    {
        QTest::addColumn<QString>("path");
        for (const QHash<QString, QString> &entry : catalogueLines(QStringLiteral("globe")))
            if (entry.value(QStringLiteral("body")) == QLatin1String("neptune"))
                QTest::newRow(qPrintable(entry.value(QStringLiteral("path")))) << entry.value(QStringLiteral("path"));
        QTest::newRow("3D globe texture") << QStringLiteral("Beeld/neptunus-band.bmp");
    }
    void neptuneIsPaleBlue()
    {
        QFETCH(QString, path);
        const QImage image = QImage(distPath(path)).convertToFormat(QImage::Format_RGB32);
        QVERIFY2(!image.isNull(), qPrintable("cannot read " + path));
        // The lit part of the planet: every pixel well above the black of space.
        double r = 0, g = 0, b = 0;
        int n = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (const QRgb p = image.pixel(x, y); qBlue(p) > 90) {
                    r += qRed(p), g += qGreen(p), b += qBlue(p);
                    ++n;
                }
        QVERIFY(n > 1000);
        const QColor mean(int(r / n), int(g / n), int(b / n));
        QVERIFY2(mean.hsvSaturation() < 140 && mean.hsvHue() > 185 && mean.hsvHue() < 218,
                 qPrintable(QStringLiteral("Neptune is %1").arg(mean.name())));
    }

    // No bright star shines right beside a body on its own picture: a point of light there
    // reads as a moon it does not have.
    void noBrightStarBesideABody()
    {
        QStringList problems;
        int pictures = 0;
        for (const QHash<QString, QString> &entry : catalogueLines(QStringLiteral("globe"))) {
            if (entry.contains(QStringLiteral("bg")) || entry.value(QStringLiteral("body")) == QLatin1String("sun")
                || entry.contains(QStringLiteral("halo")) || entry.contains(QStringLiteral("irregular"))
                || !BodyTable::captionsOf(entry.value(QStringLiteral("path"))).isEmpty())
                continue; // the Sun's glow, an atmosphere, a lumpy outline or a caption lie beside the disc
            const QString path = entry.value(QStringLiteral("path"));
            const QImage image = QImage(distPath(path)).convertToFormat(QImage::Format_RGB32);
            QVERIFY2(!image.isNull(), qPrintable("cannot read " + path));
            const BodyPlaces::Body disc = bodiesOf(entry, image.size()).first();
            if (disc.outer > std::min(image.width(), image.height()) * 0.6)
                continue; // a close view: the body fills the picture
            ++pictures;
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x) {
                    const double d = QLineF(QPointF(x + 0.5, y + 0.5), disc.centre).length() / disc.outer;
                    // Just outside the disc's edge (its soft rim left alone) out to half a radius.
                    if (d < 1.03 + 3 / disc.outer || d > 1.5 || x == 0 || y == 0 || x + 1 == image.width() || y + 1 == image.height())
                        continue;
                    // A star, not a lone bright pixel: most of a 3 x 3 patch is bright.
                    int bright = 0;
                    for (int dy = -1; dy <= 1; ++dy)
                        for (int dx = -1; dx <= 1; ++dx) {
                            const QRgb p = image.pixel(x + dx, y + dy);
                            bright += qMin(qMin(qRed(p), qGreen(p)), qBlue(p)) > 150;
                        }
                    if (bright >= 4) {
                        problems << QStringLiteral("%1: a bright star at %2,%3").arg(path).arg(x).arg(y);
                        y = image.height();
                        break;
                    }
                }
        }
        QVERIFY(pictures > 20);
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
    }

    // Every line of every page is checked: it is a drawn mark, joins a close-up to its
    // globe, belongs to a cut-away or a size comparison (checked above), or ends on the
    // body its label names. Every label that names a drawn body has a line or lies on it.
    void everyLineEndsOnWhatItsLabelNames()
    {
        ContentStore content;
        QStringList problems;
        int lines = 0;
        for (const QString &screen : content.screenNames()) {
            const ScreenDefinition &definition = content.screen(screen);
            QSet<QString> labelsWithLines;
            for (const ControlDefinition &line : definition.controls) {
                if (line.type != QLatin1String("line"))
                    continue;
                ++lines;
                const QString where = screen + QLatin1Char('.') + line.name;
                if (isMark(screen, line.name))
                    continue;
                QPointF near = twips(line.json.value(QStringLiteral("from")));
                QPointF far = twips(line.json.value(QStringLiteral("to")));

                if (const QString globe = locatorGlobe(screen); !globe.isEmpty()) {
                    const ControlDefinition *slot = definition.control(globe);
                    QVERIFY(slot);
                    if (!QRectF(slot->rect).contains(far))
                        std::swap(near, far);
                    const QString file = slot->json.value(QStringLiteral("file")).toString();
                    const QSize picture = QImageReader(distPath(file)).size();
                    const QList<BodyPlaces::Body> bodies = bodiesOf(catalogueEntry(file), picture);
                    const bool onGlobe = !bodies.isEmpty() && bodies.first().contains(onPicture(far, slot->rect, picture));
                    // The close-up the line starts from shows a place that faces us on the
                    // globe, and the line ends there.
                    const ControlDefinition *photo = nullptr;
                    for (const ControlDefinition &c : definition.controls)
                        if (c.type == QLatin1String("picture") && &c != slot
                            && (!photo || distanceTo(c.rect, near) < distanceTo(photo->rect, near)))
                            photo = &c;
                    if (!onGlobe || !photo || distanceTo(photo->rect, near) > 60) {
                        problems << where + QStringLiteral(" does not join a close-up to the globe");
                        continue;
                    }
                    const QHash<QString, QString> globeEntry = catalogueEntry(file);
                    const QHash<QString, QString> photoEntry = catalogueEntry(photo->json.value(QStringLiteral("file")).toString());
                    const auto [place, facing] = projected(photoEntry.value(QStringLiteral("lon")).toDouble(), photoEntry.value(QStringLiteral("lat")).toDouble(),
                                                           globeEntry.value(QStringLiteral("lon")).toDouble(), globeEntry.value(QStringLiteral("lat")).toDouble());
                    const BodyPlaces::Body &globeDisc = bodies.first();
                    const QPointF expected = globeDisc.centre + place * globeDisc.outer;
                    if (!facing || QLineF(expected, onPicture(far, slot->rect, picture)).length() > 0.08 * globeDisc.outer)
                        problems << where + QStringLiteral(" ends away from the place its close-up shows");
                    continue;
                }

                // The label: the nearest to either end; the other end lies in a picture.
                const auto nearestLabel = [&](QPointF point) {
                    const ControlDefinition *nearest = nullptr;
                    for (const ControlDefinition &control : definition.controls)
                        if (control.type == QLatin1String("label")
                            && (!nearest || distanceTo(control.rect, point) < distanceTo(nearest->rect, point)))
                            nearest = &control;
                    return nearest;
                };
                const ControlDefinition *label = nearestLabel(near);
                const ControlDefinition *labelAtOtherEnd = nearestLabel(far);
                if (labelAtOtherEnd && (!label || distanceTo(labelAtOtherEnd->rect, far) < distanceTo(label->rect, near))) {
                    std::swap(near, far);
                    label = labelAtOtherEnd;
                }
                const ControlDefinition *slot = nullptr;
                for (const ControlDefinition &control : definition.controls)
                    if (control.type == QLatin1String("picture") && QRectF(control.rect).contains(far))
                        slot = &control;
                if (!label || distanceTo(label->rect, near) > 240 || !slot) {
                    problems << where + QStringLiteral(" does not join a label to a picture");
                    continue;
                }
                labelsWithLines.insert(label->name);
                const QString file = slot->json.value(QStringLiteral("file")).toString();
                const QHash<QString, QString> entry = catalogueEntry(file);
                const QString recipe = entry.value(QStringLiteral("recipe"));
                if (recipe == QLatin1String("compare"))
                    continue; // sizeComparisonLinesEndOnTheirBody
                if (recipe == QLatin1String("section")) {
                    const bool listed = std::any_of(sectionRows().cbegin(), sectionRows().cend(), [&](const SectionRow &row) {
                        return screen == QLatin1String(row.screen) && label->name == QLatin1String(row.label);
                    });
                    if (!listed)
                        problems << where + QStringLiteral(" points into a cut-away from a label with no part");
                    continue; // connectorLinesEndInTheirPart
                }
                const QString body = bodyNamed(label->json.value(QStringLiteral("text")).toString());
                const QSize picture = QImageReader(distPath(file)).size();
                const QList<BodyPlaces::Body> bodies = bodiesOf(entry, picture);
                if (body.isEmpty() || bodies.isEmpty()) {
                    problems << where + QStringLiteral(" from \"%1\" into %2: no known body").arg(label->json.value(QStringLiteral("text")).toString(), file);
                    continue;
                }
                const QPointF end = onPicture(far, slot->rect, picture);
                const bool onBody = std::any_of(bodies.cbegin(), bodies.cend(), [&](const BodyPlaces::Body &b) {
                    return b.name == body && b.contains(end);
                });
                if (!onBody)
                    problems << where + QStringLiteral(" from \"%1\" ends beside its body").arg(label->json.value(QStringLiteral("text")).toString());
            }

            // A label naming a body drawn on the page points at it or is written on it.
            for (const ControlDefinition &label : definition.controls) {
                const QString body = bodyNamed(label.json.value(QStringLiteral("text")).toString());
                if (label.type != QLatin1String("label") || body.isEmpty() || labelsWithLines.contains(label.name))
                    continue;
                for (const ControlDefinition &slot : definition.controls) {
                    if (slot.type != QLatin1String("picture") || !slot.json.contains(QStringLiteral("file")))
                        continue;
                    const QString file = slot.json.value(QStringLiteral("file")).toString();
                    const QSize picture = QImageReader(distPath(file)).size();
                    const QList<BodyPlaces::Body> bodies = bodiesOf(catalogueEntry(file), picture);
                    const bool drawn = std::any_of(bodies.cbegin(), bodies.cend(), [&](const BodyPlaces::Body &b) { return b.name == body; });
                    if (!drawn || body == QLatin1String("surface"))
                        continue;
                    const QPointF centre = onPicture(label.rect.center(), slot.rect, picture);
                    const bool writtenOn = std::any_of(bodies.cbegin(), bodies.cend(), [&](const BodyPlaces::Body &b) {
                        return b.name == body && b.contains(centre);
                    });
                    if (!writtenOn)
                        problems << screen + QLatin1Char('.') + label.name + QStringLiteral(" names a body it has no line to");
                    else if (!QRect(slot.rect).contains(label.rect))
                        problems << screen + QLatin1Char('.') + label.name + QStringLiteral(" hangs past the edge of the picture it is written on");
                }
            }

            // No label lies over a caption the generator writes on a picture, in any language.
            for (const ControlDefinition &slot : definition.controls) {
                if (!stretched(slot))
                    continue;
                QString asset = slot.json.value(QStringLiteral("file")).toString().mid(1);
                asset.replace(QLatin1Char('\\'), QLatin1Char('/'));
                const QSize picture = QImageReader(distPath(asset)).size();
                QList<BodyTable::Caption> captions = BodyTable::captionsOf(asset);
                const QHash<QString, QHash<QString, QString>> languages = captionsInOtherLanguages(asset);
                for (const QHash<QString, QString> &words : languages)
                    for (BodyTable::Caption caption : BodyTable::captionsOf(asset)) {
                        caption.text = words.value(caption.text, caption.text);
                        captions.append(caption);
                    }
                for (const BodyTable::Caption &caption : std::as_const(captions)) {
                    const QRectF box = captionBox(caption, picture);
                    const QRectF onPage(slot.rect.left() + box.left() * slot.rect.width() / picture.width(),
                                        slot.rect.top() + box.top() * slot.rect.height() / picture.height(),
                                        box.width() * slot.rect.width() / picture.width(), box.height() * slot.rect.height() / picture.height());
                    for (const ControlDefinition &label : definition.controls)
                        if (label.type == QLatin1String("label") && onPage.intersects(QRectF(label.rect)))
                            problems << QStringLiteral("%1.%2 lies over \"%3\"").arg(screen, label.name, caption.text);
                }
            }
        }
        QVERIFY(lines > 70);
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
    }
};

KORVALINDE_OFFSCREEN_TEST_MAIN(TestDiagrams)
#include "tst_diagrams.moc"
