#pragma once

#include "app/runtime.h"
#include "framework/screen.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimeZone>

// A run of the program with a manual clock and recorded messages.
struct TestRuntime
{
    // translations: the folder of the compiled translations, <language>/<part>.qm.
    explicit TestRuntime(const QString &programFolder, const QString &translations = QStringLiteral(":/i18n"))
        : runtime(std::make_unique<ManualClock>(), std::make_unique<RecordedMessages>(), AssetPaths(programFolder),
                  QStringLiteral(":/content"), translations)
    {
        // Every test run sees the same day, so that the sky screens show the same sky.
        runtime.context().now = [] { return QDateTime(QDate(2027, 1, 4), QTime(17, 0), QTimeZone::utc()); };
    }

    ManualClock &clock() { return static_cast<ManualClock &>(runtime.clock()); }
    RecordedMessages &messages() { return static_cast<RecordedMessages &>(runtime.messages()); }
    Navigator &navigator() { return runtime.navigator(); }

    // The screen in front: the one shown last of those still visible.
    Screen *front() const
    {
        const QList<Screen *> visible = runtime.navigator().visibleScreens();
        return visible.isEmpty() ? nullptr : visible.last();
    }
    QString frontName() const { return front() ? front()->screenName() : QString(); }

    // Every message so far, one a line, for failure reports.
    QString messageLog()
    {
        QStringList lines;
        for (const auto &message : messages().all())
            lines << message.text;
        return lines.join(QLatin1Char('\n'));
    }

    // Lets closed screens go, as the event loop would.
    static void settle() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    mutable Runtime runtime;
};
