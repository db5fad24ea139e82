#include "framework/filmplayer.h"
#include "support/fakemediaplayer.h"
#include "support/testmain.h"
#include "support/testruntime.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QMap>
#include <QRandomGenerator>
#include <QWidget>

#include <iterator>

// A child let loose on the program: from a fixed seed, thousands of random clicks, pointer
// moves, keys, typing and clock steps on the screen in front. After every event the program
// still runs, and the menu keeps the name, level and tune the child last chose.
// KORVALINDE_SOAK_EVENTS sets the number of events (the long soak: 100000),
// KORVALINDE_SOAK_SEED the seed.
class TestSoak : public QObject
{
    Q_OBJECT

    // A film that starts and stops at once, so that the soak needs no media framework.
    class InstantFilm : public FilmPlayer
    {
    public:
        void setFileName(const QString &) override {}
        void start() override
        {
            m_state = Playing;
            emit playStateChanged(m_state);
        }
        void halt() override
        {
            m_state = Stopped;
            emit playStateChanged(m_state);
        }
        int playState() const override { return m_state; }
        QWidget *view() const override { return nullptr; }

    private:
        int m_state = Stopped;
    };

    // One run of the program from its splash screen, with a fake music player and film.
    struct Run
    {
        Run()
        {
            run.runtime.context().makeMusicPlayer = [] {
                return std::make_unique<FakeMediaPlayer>(std::make_shared<FakeMediaPlayer::Record>());
            };
            run.runtime.context().makeFilmPlayer = [](QWidget *) { return std::make_unique<InstantFilm>(); };
            QObject::connect(&run.navigator(), &Navigator::lastScreenClosed, [this] { ended = true; });
            run.runtime.start();
        }
        TestRuntime run{QStringLiteral(KORVALINDE_DIST_DIR)};
        bool ended = false;
    };

    static inline const QStringList MenuFields{QStringLiteral("txtNaam"), QStringLiteral("txtOnderwijs"),
                                               QStringLiteral("txtMuziek")};

    static QStringList menuFields(TestRuntime &run)
    {
        Screen *menu = run.navigator().loadedSharedInstance(QStringLiteral("frmMenu"));
        if (!menu)
            return {};
        QStringList values;
        for (const QString &field : MenuFields)
            values << (menu->controlAs<QLineEdit>(field) ? menu->controlAs<QLineEdit>(field)->text() : QString());
        return values;
    }

    static int eventCount(int fallback)
    {
        bool ok = false;
        const int events = qEnvironmentVariableIntValue("KORVALINDE_SOAK_EVENTS", &ok);
        return ok && events > 0 ? events : fallback;
    }

    // The controls of the screen that a child can see and use.
    static QStringList usableControls(Screen *screen)
    {
        QStringList names;
        for (const ControlDefinition &definition : screen->definition().controls)
            if (QWidget *widget = screen->control(definition.name); widget && widget->isVisible() && widget->isEnabled())
                names << definition.name;
        return names;
    }

    // Sends one random event to the front screen; returns what it was, for failure reports.
    static QString randomEvent(TestRuntime &run, QRandomGenerator &random)
    {
        Screen *screen = run.front();
        const int roll = int(random.bounded(100));
        if (!screen || roll < 15) {
            static const int steps[] = {16, 100, 250, 1000, 3000};
            const int ms = random.bounded(4) == 0 ? int(random.bounded(1, 60001)) : steps[random.bounded(5)];
            run.clock().advance(ms);
            return QStringLiteral("clock +%1 ms").arg(ms);
        }
        const QString where = screen->screenName() + QLatin1Char(' ');
        const QStringList controls = usableControls(screen);
        QWidget *area = screen->area();
        const QPoint place(int(random.bounded(qMax(1, area->width()))), int(random.bounded(qMax(1, area->height()))));
        if (roll < 50 && !controls.isEmpty()) {
            const QString name = controls[random.bounded(int(controls.size()))];
            screen->clickControl(name);
            return where + QStringLiteral("click ") + name;
        }
        if (roll < 60) {
            QWidget *target = area->childAt(place) ? area->childAt(place) : area;
            QTest::mouseClick(target, Qt::LeftButton, {}, target->mapFrom(area, place));
            return where + QStringLiteral("click at %1,%2").arg(place.x()).arg(place.y());
        }
        if (roll < 72) {
            const QString name = controls.isEmpty() || random.bounded(3) == 0 ? QString() : controls[random.bounded(int(controls.size()))];
            screen->movePointerOver(name, place);
            return where + QStringLiteral("pointer over '%1'").arg(name);
        }
        if (roll < 84) {
            static const Qt::Key keys[] = {Qt::Key_Tab, Qt::Key_Backtab, Qt::Key_Return, Qt::Key_Space, Qt::Key_Escape,
                                           Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down, Qt::Key_A, Qt::Key_F1};
            const Qt::Key key = keys[random.bounded(int(std::size(keys)))];
            QWidget *target = QApplication::focusWidget() && QApplication::focusWidget()->window() == screen
                                  ? QApplication::focusWidget() : screen;
            QTest::keyClick(target, key);
            return where + QStringLiteral("key %1").arg(int(key));
        }
        if (roll < 94) {
            QList<QLineEdit *> boxes;
            for (QLineEdit *box : screen->findChildren<QLineEdit *>())
                if (box->isVisible() && box->isEnabled() && !box->isReadOnly())
                    boxes << box;
            if (!boxes.isEmpty()) {
                QLineEdit *box = boxes[random.bounded(int(boxes.size()))];
                static const QString letters = QStringLiteral("abcXYZ éëñ 0189-_'\"\\/");
                QString text;
                for (int i = int(random.bounded(1, 12)); i > 0; --i)
                    text += letters[random.bounded(int(letters.size()))];
                // Typed as key events that carry their text: QTest's own typing knows ASCII only.
                for (const QChar character : text) {
                    QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(character));
                    QCoreApplication::sendEvent(box, &press);
                }
                return where + QStringLiteral("typed in ") + box->objectName();
            }
            return where + QStringLiteral("nothing to type in");
        }
        screen->close();
        return where + QStringLiteral("close button");
    }

private slots:
    void randomChild()
    {
        const int events = eventCount(1500);
        bool ok = false;
        const int seedValue = qEnvironmentVariableIntValue("KORVALINDE_SOAK_SEED", &ok);
        QRandomGenerator random(ok ? quint32(seedValue) : 16u);

        auto current = std::make_unique<Run>();
        QStringList chosen = menuFields(current->run);
        int runs = 1;
        QStringList recent;
        int unseen = 0; // events in a row without any screen shown
        QMap<QString, int> kinds; // how many events of each kind were sent, for the report
        for (int event = 0; event < events; ++event) {
            Screen *front = current->run.front();
            const bool onMenu = front && front == current->run.navigator().loadedSharedInstance(QStringLiteral("frmMenu"));
            const QString what = randomEvent(current->run, random);
            TestRuntime::settle();
            recent << what;
            ++kinds[what.startsWith(QLatin1String("clock")) ? QStringLiteral("clock") : what.section(QLatin1Char(' '), 1, 1)];
            if (recent.size() > 12)
                recent.removeFirst();
            const QString trail = QStringLiteral("event %1 of run %2:\n").arg(event).arg(runs) + recent.join('\n');

            if (current->ended) {
                current = std::make_unique<Run>();
                chosen = menuFields(current->run);
                ++runs;
                continue;
            }
            QVERIFY2(!current->run.navigator().loadedScreens().isEmpty(), qPrintable("no screen left after " + trail));
            if (current->run.navigator().visibleScreens().isEmpty())
                ++unseen;
            else
                unseen = 0;
            // Something is always on the display: a window's close button says goodbye instead
            // of leaving the program running with hidden screens only.
            QVERIFY2(unseen < 5, qPrintable("nothing shown for 5 events after " + trail));
            const QStringList fields = menuFields(current->run);
            // Only the child, acting on the menu itself, changes what it holds.
            if (onMenu || chosen.isEmpty())
                chosen = fields;
            else
                QVERIFY2(fields == chosen, qPrintable(QStringLiteral("the menu forgot: %1 instead of %2 after ")
                                                          .arg(fields.join('|'), chosen.join('|'))
                                                      + trail));
            current->run.messages().clear();
        }
        QStringList counts;
        for (auto it = kinds.cbegin(); it != kinds.cend(); ++it)
            counts << QStringLiteral("%1 %2").arg(it.value()).arg(it.key());
        qInfo("%d events in %d runs of the program: %s", events, runs,
              qPrintable(counts.join(QStringLiteral(", "))));
    }
};

KORVALINDE_OFFSCREEN_TEST_MAIN(TestSoak)
#include "tst_soak.moc"
