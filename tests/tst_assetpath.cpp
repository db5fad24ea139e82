#include "base/assetpath.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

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
