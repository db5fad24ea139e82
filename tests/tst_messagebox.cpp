// Message boxes on screens of a school laptop's sizes: every line of the longest messages
// stays whole, wrapped between its words where the screen is too narrow for it.
#include "base/contentstore.h"
#include "base/messages.h"

#include <QApplication>
#include <QFile>
#include <QJsonObject>
#include <QLabel>
#include <QMessageBox>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace {
const char *const ScreenNames[] = {"laptop", "small", "large"};
}

class TestMessageBox : public QObject
{
    Q_OBJECT

private slots:
    void linesStayWhole_data()
    {
        QTest::addColumn<int>("screen");
        QTest::addColumn<QString>("text");
        ContentStore content;
        const QJsonObject directions = content.screen(QStringLiteral("frmRoteren1")).json.value(QStringLiteral("earthRotation")).toObject();
        const QStringList sizes{"1366 x 768", "1024 x 768", "1920 x 1080"};
        for (int screen = 0; screen < sizes.size(); ++screen)
            for (const QString direction : {"westward", "eastward"})
                QTest::addRow("%s, %s", qPrintable(sizes.at(screen)), qPrintable(direction))
                    << screen << directions.value(direction).toString();
    }
    void linesStayWhole()
    {
        QFETCH(int, screen);
        QFETCH(QString, text);
        QScreen *display = nullptr;
        for (QScreen *candidate : QGuiApplication::screens())
            if (candidate->name() == ScreenNames[screen])
                display = candidate;
        QVERIFY(display);
        // The box belongs to the window in front, on that screen.
        QWidget front;
        front.setScreen(display);
        front.setGeometry(display->availableGeometry());
        front.show();
        front.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&front));
        QCursor::setPos(display->geometry().center());

        QRect boxArea, labelArea;
        int neededHeight = 0, widestWord = 0;
        QTimer::singleShot(0, [&] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            auto *label = box ? box->findChild<QLabel *>(QStringLiteral("qt_msgbox_label")) : nullptr;
            if (!label)
                return;
            boxArea = box->geometry();
            labelArea = label->geometry();
            neededHeight = label->heightForWidth(label->width());
            for (const QString &word : label->text().split(QRegularExpression(QStringLiteral("\\s+"))))
                widestWord = std::max(widestWord, label->fontMetrics().horizontalAdvance(word));
            box->accept();
        });
        MessageBoxes().show(Messages::Icon::Information, QStringLiteral("WIST JE DAT ...."), text);
        QVERIFY2(!boxArea.isEmpty(), "the box was shown");
        const QString sizes = QStringLiteral("box %1 px wide on a screen of %2, text %3 px wide at %4 in the box")
                                  .arg(boxArea.width()).arg(display->availableGeometry().width())
                                  .arg(labelArea.width()).arg(labelArea.x());
        QVERIFY2(boxArea.width() <= display->availableGeometry().width(), qPrintable(sizes));
        QVERIFY2(labelArea.x() >= 0 && labelArea.right() < boxArea.width(), qPrintable(sizes));
        QVERIFY2(labelArea.width() >= widestWord, "no word is broken");
        QVERIFY2(neededHeight <= 0 || labelArea.height() >= neededHeight,
                 qPrintable(QStringLiteral("every line shows: %1 px high for %2").arg(labelArea.height()).arg(neededHeight)));
    }
};

int main(int argc, char *argv[])
{
    // Three screens of the offscreen platform side by side, at the sizes the boxes must fit
    // (in the program's own pixels, as with KORVALINDE_SCALE=1).
    QTemporaryDir folder;
    QFile configuration(folder.filePath(QStringLiteral("screens.json")));
    if (!configuration.open(QIODevice::WriteOnly))
        return 1;
    configuration.write(R"({"screens": [
        {"name": "laptop", "x": 0, "y": 0, "width": 1366, "height": 768, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1},
        {"name": "small", "x": 1366, "y": 0, "width": 1024, "height": 768, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1},
        {"name": "large", "x": 2390, "y": 0, "width": 1920, "height": 1080, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
    configuration.close();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + configuration.fileName().toLocal8Bit());
    QApplication application(argc, argv);
    application.setAttribute(Qt::AA_Use96Dpi, true);
    // A large desktop font, as a child who sees less well may choose, makes the longest line
    // wider than a box may be on the smaller screens.
    QFont font = QApplication::font();
    font.setPointSize(14);
    QApplication::setFont(font);
    if (QGuiApplication::screens().size() != 3) {
        qWarning("the offscreen platform did not make the three screens");
        return 1;
    }
    TestMessageBox test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_messagebox.moc"
