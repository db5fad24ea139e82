// Each described picture of a page shows what its description says. Any existing file would
// pass the asset checks, so a picture file name typed wrong (a globe where the page describes
// a sunrise) is caught here: the table tests/data/pagepictures.tsv says what each page's
// picture shows, and the asset generator's catalogue says what each file draws.

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>
#include <QRegularExpression>
#include <QtTest>

namespace {

// What the generator draws into one file: its recipe and the recipe's settings.
struct Drawing
{
    QString recipe;
    QMap<QString, QString> settings;
};

QString sourcePath(const QString &name)
{
    return QStringLiteral(KORVALINDE_SOURCE_DIR "/") + name;
}

QStringList lines(const QString &name)
{
    QFile file(sourcePath(name));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
}

// The catalogue, by lower-case path: "<path> <recipe> key=value ...", "#" after a blank
// starting a comment.
QMap<QString, Drawing> catalogue()
{
    QMap<QString, Drawing> drawings;
    static const QRegularExpression comment(QStringLiteral("(^|\\s)#.*$"));
    for (QString line : lines(QStringLiteral("tools/assetgen/catalogue.txt"))) {
        const QStringList words = line.remove(comment).split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (words.size() < 2)
            continue;
        Drawing drawing{words.at(1), {}};
        for (const QString &word : words.mid(2))
            if (const qsizetype equals = word.indexOf(QLatin1Char('=')); equals > 0)
                drawing.settings.insert(word.left(equals), word.mid(equals + 1));
        drawings.insert(words.at(0).toLower(), drawing);
    }
    return drawings;
}

// Every picture of every definition that carries a description, as "page control" to the
// lower-case path of its file under the program's folder.
QMap<QString, QString> describedPictures()
{
    QMap<QString, QString> pictures;
    const QDir folder(sourcePath(QStringLiteral("content/screens")));
    for (const QString &name : folder.entryList({QStringLiteral("*.json")}, QDir::Files)) {
        QFile file(folder.filePath(name));
        if (!file.open(QIODevice::ReadOnly))
            continue;
        const QJsonObject screen = QJsonDocument::fromJson(file.readAll()).object();
        for (const QJsonValue &value : screen.value(QStringLiteral("controls")).toArray()) {
            const QJsonObject control = value.toObject();
            const QString path = control.value(QStringLiteral("file")).toString();
            if (path.isEmpty() || control.value(QStringLiteral("description")).toString().isEmpty())
                continue;
            const QString key = QFileInfo(name).completeBaseName() + QLatin1Char(' ') + control.value(QStringLiteral("name")).toString();
            pictures.insert(key, QString(path).replace(QLatin1Char('\\'), QLatin1Char('/')).remove(QRegularExpression(QStringLiteral("^/+"))).toLower());
        }
    }
    return pictures;
}

// The rows of the table: page, control, recipe, facts.
QList<QStringList> tableRows()
{
    QList<QStringList> rows;
    for (const QString &line : lines(QStringLiteral("tests/data/pagepictures.tsv")))
        if (!line.trimmed().isEmpty() && !line.startsWith(QLatin1Char('#')))
            rows << line.split(QLatin1Char('\t'));
    return rows;
}

// Whether the drawing holds the fact ("body=mars", "sun>44", "items~io", "items#5"); if
// not, what it has instead.
bool holds(const Drawing &drawing, const QString &fact, QString *instead)
{
    static const QRegularExpression form(QStringLiteral("^(\\w+)([=<>~#])(.+)$"));
    const QRegularExpressionMatch parts = form.match(fact);
    if (!parts.hasMatch()) {
        *instead = QStringLiteral("a fact the table cannot state");
        return false;
    }
    const QString key = parts.captured(1), relation = parts.captured(2), value = parts.captured(3);
    const QString setting = drawing.settings.value(key);
    *instead = setting.isEmpty() ? QStringLiteral("no %1").arg(key) : key + QLatin1Char('=') + setting;
    if (setting.isEmpty())
        return false;
    if (relation == QLatin1String("="))
        return setting == value;
    const QStringList items = setting.split(QLatin1Char(';'));
    if (relation == QLatin1String("#"))
        return items.size() == value.toInt();
    if (relation == QLatin1String("~"))
        return std::any_of(items.cbegin(), items.cend(), [&value](const QString &item) { return item.section(QLatin1Char('@'), 0, 0) == value; });
    bool number = false;
    const double first = setting.section(QLatin1Char(','), 0, 0).toDouble(&number);
    return number && (relation == QLatin1String("<") ? first < value.toDouble() : first > value.toDouble());
}

} // namespace

class TestPagePictures : public QObject
{
    Q_OBJECT

private slots:
    void pictureShowsWhatItsDescriptionSays_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("recipe");
        QTest::addColumn<QStringList>("facts");
        const QList<QStringList> rows = tableRows();
        QVERIFY2(rows.size() > 200, "the table of page pictures is missing or short");
        for (const QStringList &row : rows) {
            QVERIFY2(row.size() >= 3, qPrintable(row.join(QLatin1Char(' '))));
            QTest::addRow("%s %s", qPrintable(row.at(0)), qPrintable(row.at(1)))
                << row.at(0) << row.at(1) << row.at(2) << row.value(3).split(QLatin1Char(' '), Qt::SkipEmptyParts);
        }
    }
    void pictureShowsWhatItsDescriptionSays()
    {
        QFETCH(QString, page);
        QFETCH(QString, control);
        QFETCH(QString, recipe);
        QFETCH(QStringList, facts);
        static const QMap<QString, QString> pictures = describedPictures();
        static const QMap<QString, Drawing> drawings = catalogue();
        const QString path = pictures.value(page + QLatin1Char(' ') + control);
        QVERIFY2(!path.isEmpty(), "the page has this described picture");
        QVERIFY2(drawings.contains(path), qPrintable(path + QStringLiteral(" is not made by the asset generator")));
        const Drawing &drawing = drawings[path];
        QVERIFY2(drawing.recipe == recipe,
                 qPrintable(QStringLiteral("%1 is drawn as %2, the description says %3").arg(path, drawing.recipe, recipe)));
        for (const QString &fact : facts) {
            QString instead;
            QVERIFY2(holds(drawing, fact, &instead),
                     qPrintable(QStringLiteral("%1: the description says %2, the picture has %3").arg(path, fact, instead)));
        }
    }

    // A new described picture gets its row, so that what it shows is checked too.
    void everyDescribedPictureIsInTheTable()
    {
        QStringList listed;
        for (const QStringList &row : tableRows())
            listed << row.value(0) + QLatin1Char(' ') + row.value(1);
        QStringList missing;
        for (const QString &picture : describedPictures().keys())
            if (!listed.contains(picture))
                missing << picture;
        QVERIFY2(missing.isEmpty(), qPrintable(QStringLiteral("not in tests/data/pagepictures.tsv: ") + missing.join(QStringLiteral(", "))));
        QCOMPARE(listed.size(), QSet<QString>(listed.cbegin(), listed.cend()).size());
    }
};

QTEST_GUILESS_MAIN(TestPagePictures)
#include "tst_pagepictures.moc"
