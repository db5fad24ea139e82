// The pictures as the pages show them: a stretched picture keeps its proportions (so a
// round body stays round), and every connector line of every page ends in the part or
// on the body its label names.

#include "shell/contentstore.h"
#include "support/diagramregions.h"
#include "support/testmain.h"

#include <QFile>
#include <QImageReader>
#include <QLineF>
#include <QRegularExpression>
#include <QSet>
#include <QtMath>

#include "../tools/assetgen/pictures/bodyplaces.h"
#include "../tools/assetgen/pictures/comparisonlayout.h"
#include "../tools/assetgen/pictures/eclipselayout.h"
#include "../tools/assetgen/pictures/sectionlayers.h"


namespace {

QString distPath(const QString &piece)
{
    QString path = piece;
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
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
        QHash<QString, QString> entry{{QStringLiteral("recipe"), words[1]}};
        for (const QString &word : words.mid(2))
            entry.insert(word.section(QLatin1Char('='), 0, 0), word.section(QLatin1Char('='), 1));
        return entry;
    }
    return {};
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

// A point of the page as a pixel of the picture stretched into the box.
QPointF onPicture(QPointF twipsPoint, const QRectF &box, QSize picture)
{
    return QPointF((twipsPoint.x() - box.left()) * picture.width() / box.width(),
                   (twipsPoint.y() - box.top()) * picture.height() / box.height());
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
            const QPointF onPicture((far.x() - box.left()) * picture.width() / box.width(),
                                    (far.y() - box.top()) * picture.height() / box.height());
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
            const QSize picture = QImageReader(distPath(file)).size();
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
                QVERIFY2(box.contains(to) && QLineF(onPicture, disc.centre).length() < disc.radius - 1,
                         qPrintable(QStringLiteral("%1.%2 from \"%3\" ends beside its body").arg(name, line.name, label->json.value(QStringLiteral("text")).toString())));
                ++lines;
            }
            QVERIFY2(lines == 2, qPrintable(name + ": two lines, one for each body"));
        }
        QCOMPARE(sheets, 9);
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
                }
            }
        }
        QVERIFY(lines > 70);
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
    }
};

KORVALINDE_OFFSCREEN_TEST_MAIN(TestDiagrams)
#include "tst_diagrams.moc"
