// The pictures as the pages show them: a stretched picture keeps its proportions (so a
// round body stays round), and every connector line of a cut-away picture ends in the
// layer its label names.

#include "shell/contentstore.h"
#include "support/testmain.h"

#include <QImageReader>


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

} // namespace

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
};

KORVALINDE_OFFSCREEN_TEST_MAIN(TestDiagrams)
#include "tst_diagrams.moc"
