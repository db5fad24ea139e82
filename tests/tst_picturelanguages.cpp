// The pictures with words and the film in the other languages, as the asset generator
// recorded them in the program's folder (.assetgen-labels.json): every label it writes is
// in the template the translators work from, every language has its own version of each
// picture whose words it changes and none of the others, no label is left in Dutch, and
// nothing but the words differs from the Dutch picture.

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

class TestPictureLanguages : public QObject
{
    Q_OBJECT

private slots:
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
