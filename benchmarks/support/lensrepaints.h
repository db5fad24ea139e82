/*
 * Opens the magnifier's screen and replaces its pointer source by one the loop steers. Each step
 * places the pointer, then times the clock's advance together with an immediate repaint of the
 * lens. The runtime must have been built with a ManualClock, because its clock is cast to one
 * without a check.
 */
#pragma once

// The magnifier's lens repainted 300 times over Jupiter's photo as the pointer moves: each
// repaint renders the page around the pointer and stretches it into the lens.

#include "app/runtime.h"
#include "base/clock.h"
#include "explorer/lensview.h"
#include "explorer/magnifierscreen.h"
#include "framework/navigator.h"
#include "support/figures.h"

#include <QApplication>
#include <memory>

class MovingPointer : public PointerSource
{
public:
    QPoint position() const override { return m_position; }
    QPoint m_position;
};

inline Figures lensRepaints(Runtime &runtime)
{
    Figures figures;
    auto *magnifier = qobject_cast<MagnifierScreen *>(runtime.navigator().openFresh(QStringLiteral("frmJupiter1")));
    auto pointer = std::make_unique<MovingPointer>();
    // The screen takes over the pointer source; this plain pointer is only for steering it while
    // the screen is open.
    MovingPointer *moving = pointer.get();
    magnifier->setPointerSource(std::move(pointer));
    QApplication::processEvents();
    QWidget *photo = magnifier->control(QStringLiteral("imgForm"));
    auto &clock = static_cast<ManualClock &>(runtime.clock());
    for (int step = 0; step < 300; ++step) {
        // Step 250 gives (150, 206). The periods 200 and 97 share no factor, so no position
        // repeats within 300 steps.
        const QPoint inPhoto(100 + step % 200, 150 + step % 97);
        moving->m_position = photo->mapToGlobal(inPhoto);
        magnifier->movePointerOver(QStringLiteral("imgForm"), inPhoto);
        QElapsedTimer timer;
        timer.start();
        clock.advance(100);
        magnifier->lensView()->repaint();
        figures.ms.append(timer.nsecsElapsed() / 1e6);
    }
    runtime.navigator().close(magnifier);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return figures;
}
