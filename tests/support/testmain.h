#pragma once

#include <QApplication>
#include <QTest>

// Like QTEST_MAIN, on the offscreen platform: for units that need widgets but no real display.
#define KORVALINDE_OFFSCREEN_TEST_MAIN(TestObject) \
    int main(int argc, char *argv[]) \
    { \
        qputenv("QT_QPA_PLATFORM", "offscreen"); \
        QApplication application(argc, argv); \
        application.setAttribute(Qt::AA_Use96Dpi, true); \
        TestObject test; \
        QTEST_SET_MAIN_SOURCE_PATH \
        return QTest::qExec(&test, argc, argv); \
    }
