// The pictures with words and the film in the other languages, as the asset generator
// recorded them in the program's folder (.assetgen-labels.json): every label it writes is
// in the template the translators work from, every language has its own version of each
// picture whose words it changes and none of the others, no label is left in Dutch, and
// nothing but the words differs from the Dutch picture. The generator's own check that a
// label keeps to its room comes first.

#include "labelroom.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSet>
#include <QtTest>

namespace {

QString distPath(const QString &path)
{
    return QStringLiteral(KORVALINDE_DIST_DIR "/") + path;
}

// path -> language -> {own, labels, areas}
QJsonObject record()
{
    QFile file(distPath(QStringLiteral(".assetgen-labels.json")));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QJsonDocument::fromJson(file.readAll()).object();
}

// The languages that translate the pictures: every po/<language>/pictures.po.
QStringList pictureLanguages()
{
    const QDir po(QStringLiteral(KORVALINDE_SOURCE_DIR "/po"));
    QStringList languages;
    for (const QString &language : po.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name))
        if (QFile::exists(po.filePath(language + QStringLiteral("/pictures.po"))))
            languages.append(language);
    return languages;
}

bool hasLetter(const QString &text)
{
    return std::any_of(text.cbegin(), text.cend(), [](QChar c) { return c.isLetter(); });
}

// "context|dutch" of every entry of po/templates/pictures.pot.
QSet<QString> templateEntries()
{
    QFile file(QStringLiteral(KORVALINDE_SOURCE_DIR "/po/templates/pictures.pot"));
    QSet<QString> entries;
    if (!file.open(QIODevice::ReadOnly))
        return entries;
    const QString text = QString::fromUtf8(file.readAll());
    static const QRegularExpression entry(QStringLiteral("msgctxt \"([^\"|]*)\\|\"\\nmsgid ((?:\"(?:[^\"\\\\]|\\\\.)*\"\\n)+)"));
    static const QRegularExpression piece(QStringLiteral("\"((?:[^\"\\\\]|\\\\.)*)\""));
    for (auto m = entry.globalMatch(text); m.hasNext();) {
        const QRegularExpressionMatch found = m.next();
        QString source;
        for (auto p = piece.globalMatch(found.captured(2)); p.hasNext();)
            source += p.next().captured(1);
        source.replace(QLatin1String("\\n"), QLatin1String("\n")).replace(QLatin1String("\\\""), QLatin1String("\""));
        entries.insert(found.captured(1) + QLatin1Char('|') + source);
    }
    return entries;
}

} // namespace

Q_DECLARE_METATYPE(LabelRoom::Placement)

class TestPictureLanguages : public QObject
{
    Q_OBJECT

private slots:
    void labelsKeepToTheirRoom_data()
    {
        QTest::addColumn<QList<LabelRoom::Placement>>("labels");
        QTest::addColumn<QSize>("picture");
        QTest::addColumn<QString>("problem"); // the start of the message, or empty
        const QSize picture(200, 100);
        const LabelRoom::Placement moon{QStringLiteral("Lune"), QRectF(20, 20, 60, 20)};
        QTest::newRow("inside") << QList<LabelRoom::Placement>{moon} << picture << QString();
        QTest::newRow("half a pixel over the edge")
            << QList<LabelRoom::Placement>{{QStringLiteral("Soleil"), QRectF(-0.4, 0, 80, 20)}} << picture << QString();
        QTest::newRow("off the left edge")
            << QList<LabelRoom::Placement>{{QStringLiteral("moitié nord"), QRectF(-4, 10, 100, 40)}} << picture
            << QStringLiteral("\"moitié nord\" runs off the picture");
        QTest::newRow("off the bottom")
            << QList<LabelRoom::Placement>{{QStringLiteral("chaud"), QRectF(150, 85, 40, 20)}} << picture
            << QStringLiteral("\"chaud\" runs off");
        QTest::newRow("out of its room")
            << QList<LabelRoom::Placement>{{QStringLiteral("lumière du Soleil"), QRectF(30, 5, 120, 20), QRectF(40, 0, 100, 30)}}
            << picture << QStringLiteral("\"lumière du Soleil\" runs out of its room");
        QTest::newRow("into another label")
            << QList<LabelRoom::Placement>{moon, {QStringLiteral("Terre"), QRectF(75, 30, 60, 20)}} << picture
            << QStringLiteral("\"Terre\" runs into \"Lune\"");
        QTest::newRow("touching another label")
            << QList<LabelRoom::Placement>{moon, {QStringLiteral("Terre"), QRectF(79, 20, 60, 20)}} << picture << QString();
        QTest::newRow("captions shown one after the other")
            << QList<LabelRoom::Placement>{{QStringLiteral("Pleine lune"), QRectF(10, 70, 180, 25), QRectF(5, 65, 190, 30), true},
                                           {QStringLiteral("La Lune quitte"), QRectF(20, 70, 160, 25), QRectF(5, 65, 190, 30), true}}
            << picture << QString();
        QTest::newRow("a film caption that wraps past its box")
            << QList<LabelRoom::Placement>{{QStringLiteral("Éclipse totale"), QRectF(10, 60, 180, 40), QRectF(5, 65, 190, 30), true}}
            << QSize() << QStringLiteral("\"Éclipse totale\" runs out of its room");
    }
    void labelsKeepToTheirRoom()
    {
        QFETCH(QList<LabelRoom::Placement>, labels);
        QFETCH(QSize, picture);
        QFETCH(QString, problem);
        LabelRoom room;
        for (const LabelRoom::Placement &label : labels)
            room.place(label);
        const QString found = room.problem(picture);
        QVERIFY2(problem.isEmpty() ? found.isEmpty() : found.startsWith(problem), qPrintable(found));
    }

    // A label the generator writes but lupdate did not find (or the template was not made
    // anew) could never be translated.
    void everyLabelIsInTheTemplate()
    {
        const QSet<QString> entries = templateEntries();
        QVERIFY2(entries.size() > 100, "po/templates/pictures.pot holds the labels");
        const QJsonObject files = record();
        QVERIFY2(!files.isEmpty(), "the generator records the pictures with words");
        QStringList missing;
        for (auto f = files.begin(); f != files.end(); ++f)
            for (const QJsonValue language : f.value().toObject())
                for (const QJsonValue label : language.toObject().value(QStringLiteral("labels")).toArray()) {
                    const QString key = label[QStringLiteral("context")].toString() + QLatin1Char('|')
                                        + label[QStringLiteral("dutch")].toString();
                    if (hasLetter(key.section(QLatin1Char('|'), 1)) && !entries.contains(key))
                        missing << f.key() + QStringLiteral(": ") + key;
                }
        missing.removeDuplicates();
        QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QLatin1Char('\n'))));
    }

    void picturesWithWordsPerLanguage_data()
    {
        QTest::addColumn<QString>("language");
        if (pictureLanguages().isEmpty())
            QSKIP("no language translates the pictures");
        for (const QString &language : pictureLanguages())
            QTest::newRow(qPrintable(language)) << language;
    }
    // Every picture with words has its language's version where the language changes a
    // word, and only there; every label with letters comes from the language's catalogue.
    void picturesWithWordsPerLanguage()
    {
        QFETCH(QString, language);
        const QJsonObject files = record();
        QStringList problems;
        int own = 0;
        for (auto f = files.begin(); f != files.end(); ++f) {
            const QJsonObject version = f.value().toObject().value(language).toObject();
            if (version.isEmpty()) {
                problems << f.key() + QStringLiteral(" was not made in ") + language;
                continue;
            }
            bool changed = false;
            for (const QJsonValue label : version.value(QStringLiteral("labels")).toArray()) {
                const QString dutch = label[QStringLiteral("dutch")].toString();
                changed = changed || label[QStringLiteral("written")].toString() != dutch;
                if (hasLetter(dutch) && !label[QStringLiteral("translated")].toBool())
                    problems << QStringLiteral("%1: \"%2\" is still Dutch").arg(f.key(), dutch);
            }
            const QString overlay = distPath(language + QLatin1Char('/') + f.key());
            if (version.value(QStringLiteral("labels")).toArray().isEmpty()) {
                // A file without labels (the word list): its own version, if any, is not the Dutch.
                QFile mine(overlay), dutch(distPath(f.key()));
                if (mine.open(QIODevice::ReadOnly) && dutch.open(QIODevice::ReadOnly) && mine.readAll() == dutch.readAll())
                    problems << f.key() + QStringLiteral(" has a version of its own like the Dutch");
                continue;
            }
            if (changed != QFile::exists(overlay)) {
                problems << f.key() + (changed ? QStringLiteral(" has no version of its own")
                                               : QStringLiteral(" has a version of its own like the Dutch"));
                continue;
            }
            own += changed;
            if (!changed || f.key().endsWith(QLatin1String(".mpeg")) || f.key().endsWith(QLatin1String(".txt")))
                continue;
            const QImage mine(overlay), dutch(distPath(f.key()));
            if (mine.isNull() || mine.size() != dutch.size())
                problems << f.key() + QStringLiteral(" does not decode at the Dutch picture's size");
        }
        QVERIFY2(own > 40, qPrintable(QStringLiteral("%1 pictures of its own").arg(own)));
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
    }

    void onlyTheWordsChange_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("path");
        const QJsonObject files = record();
        for (auto f = files.begin(); f != files.end(); ++f)
            for (const QString &language : pictureLanguages())
                if (f.value()[language][QStringLiteral("own")].toBool() && !f.key().endsWith(QLatin1String(".mpeg"))
                    && !f.key().endsWith(QLatin1String(".txt")))
                    QTest::newRow(qPrintable(language + QLatin1Char(' ') + f.key())) << language << f.key();
        if (files.isEmpty())
            QSKIP("the generator recorded no pictures with words (see everyLabelIsInTheTemplate)");
    }
    // The drawing itself is the Dutch one: bodies, parts and lines stand where they stand
    // in Dutch (so the page's connector lines still end on their part), and the picture
    // differs only where the words of either language are written.
    void onlyTheWordsChange()
    {
        QFETCH(QString, language);
        QFETCH(QString, path);
        const QImage mine = QImage(distPath(language + QLatin1Char('/') + path)).convertToFormat(QImage::Format_RGB32);
        const QImage dutch = QImage(distPath(path)).convertToFormat(QImage::Format_RGB32);
        QVERIFY2(!mine.isNull() && mine.size() == dutch.size(), "both pictures decode, at one size");
        QList<QRectF> words;
        for (const QJsonValue area : record()[path][language][QStringLiteral("areas")].toArray())
            // JPEG codes the picture in blocks of 16 pixels: a changed word changes its blocks.
            words.append(QRectF(area[0].toDouble(), area[1].toDouble(), area[2].toDouble(), area[3].toDouble())
                             .adjusted(-20, -20, 20, 20));
        // A GIF's 256 colours are chosen anew for each picture: its other colours may shift
        // a little, as a moved part would not.
        const int noise = path.endsWith(QLatin1String(".gif")) ? 72 : 24;
        int changed = 0, outside = 0, most = 0;
        for (int y = 0; y < dutch.height(); ++y)
            for (int x = 0; x < dutch.width(); ++x) {
                const QRgb a = mine.pixel(x, y), b = dutch.pixel(x, y);
                const int d = std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                                        std::abs(qBlue(a) - qBlue(b))});
                if (d <= noise)
                    continue;
                ++changed;
                const QPointF at(x + 0.5, y + 0.5);
                if (std::none_of(words.cbegin(), words.cend(), [&](const QRectF &r) { return r.contains(at); })) {
                    ++outside;
                    most = std::max(most, d);
                }
            }
        QVERIFY2(changed > 0, "the words differ");
        QVERIFY2(outside == 0, qPrintable(QStringLiteral("%1 pixels differ away from the words, by up to %2")
                                              .arg(outside)
                                              .arg(most)));
    }
};

QTEST_GUILESS_MAIN(TestPictureLanguages)
#include "tst_picturelanguages.moc"
