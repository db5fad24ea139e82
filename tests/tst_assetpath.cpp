#include "base/assetpath.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

Q_DECLARE_METATYPE(Language)

class TestAssetPath : public QObject
{
    Q_OBJECT

private slots:
    void join_data()
    {
        QTest::addColumn<QString>("root");
        QTest::addColumn<QStringList>("pieces");
        QTest::addColumn<QString>("expected");
        QTest::newRow("folder and file") << "/opt/korvalinde" << QStringList{"\\Beeld3", "\\mars11.jpg"} << "/opt/korvalinde/Beeld3/mars11.jpg";
        QTest::newRow("folder piece ending in a backslash") << "/opt/k" << QStringList{"\\Data\\", "wereldbol.X"} << "/opt/k/Data/wereldbol.X";
        QTest::newRow("root folder") << "/" << QStringList{"\\Beeld2", "\\sterren01.gif"} << "/Beeld2/sterren01.gif";
        QTest::newRow("root folder, piece without leading backslash") << "/" << QStringList{"Beeld2\\", "sterren01.gif"} << "/Beeld2/sterren01.gif";
        QTest::newRow("one piece with several folders") << "/a" << QStringList{"\\Beeld2\\eclips-", "7", ".jpg"} << "/a/Beeld2/eclips-7.jpg";
    }
    void join()
    {
        QFETCH(QString, root);
        QFETCH(QStringList, pieces);
        QFETCH(QString, expected);
        QCOMPARE(AssetPaths::join(root, pieces), expected);
    }

    void roots()
    {
        const AssetPaths paths(QStringLiteral("/opt/korvalinde"));
        QCOMPARE(paths.underProgram({"\\Beeld", "\\menu2.jpg"}), QStringLiteral("/opt/korvalinde/Beeld/menu2.jpg"));
        // The current directory is read at the moment of use.
        const QString before = QDir::currentPath();
        QDir::setCurrent(QDir::tempPath());
        QCOMPARE(AssetPaths::underCurrent({"\\Geluid", "\\cooleys.mid"}), QDir::tempPath() + "/Geluid/cooleys.mid");
        QDir::setCurrent(before);
    }

    // A language's own version of a file comes first; every other file is the Dutch one, and
    // Dutch never looks into another language's folder.
    void languageVersionsFirst_data()
    {
        QTest::addColumn<Language>("language");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("expected");
        QTest::newRow("French picture with words") << Language::French << "\\mars07.jpg" << "fr/Beeld3/mars07.jpg";
        QTest::newRow("French, no version of its own") << Language::French << "\\mars11.jpg" << "Beeld3/mars11.jpg";
        QTest::newRow("English, only French has one") << Language::English << "\\mars07.jpg" << "Beeld3/mars07.jpg";
        QTest::newRow("Dutch beside a French version") << Language::Dutch << "\\mars07.jpg" << "Beeld3/mars07.jpg";
        QTest::newRow("missing everywhere") << Language::French << "\\geen.jpg" << "Beeld3/geen.jpg";
    }
    void languageVersionsFirst()
    {
        QFETCH(Language, language);
        QFETCH(QString, file);
        QFETCH(QString, expected);
        QTemporaryDir root;
        QDir top(root.path());
        top.mkpath("Beeld3");
        top.mkpath("fr/Beeld3");
        for (const QString &name : {"Beeld3/mars07.jpg", "Beeld3/mars11.jpg", "fr/Beeld3/mars07.jpg"}) {
            QFile made(top.filePath(name));
            QVERIFY(made.open(QIODevice::WriteOnly));
        }
        AssetPaths paths(root.path());
        paths.setLanguage(language);
        QCOMPARE(paths.underProgram({"\\Beeld3", file}), top.filePath(expected));
        // The files under the current directory (the word list, the film) the same way.
        const QString before = QDir::currentPath();
        QDir::setCurrent(root.path());
        QCOMPARE(paths.inCurrent({"\\Beeld3", file}), QDir::current().filePath(expected));
        QDir::setCurrent(before);
    }

    // A build keeps the pictures beside the executable; an installed program finds them in
    // the shared data folder; with neither, the executable's folder stays the program's folder.
    void programFolderOfABuildAndAnInstall()
    {
        QTemporaryDir root;
        QDir top(root.path());
        top.mkpath("dist/Beeld");
        top.mkpath("usr/libexec/korvalinde");
        top.mkpath("usr/share/korvalinde/Beeld");
        top.mkpath("elsewhere");
        QCOMPARE(AssetPaths::programFolderOf(top.filePath("dist")), top.filePath("dist"));
        QCOMPARE(AssetPaths::programFolderOf(top.filePath("usr/libexec/korvalinde")), top.filePath("usr/share/korvalinde"));
        QCOMPARE(AssetPaths::programFolderOf(top.filePath("elsewhere")), top.filePath("elsewhere"));
    }
};

QTEST_GUILESS_MAIN(TestAssetPath)
#include "tst_assetpath.moc"
