#pragma once

#include "framework/animationpause.h"
#include "framework/screen.h"
#include "helpmessage.h"
#include "magnifierlens.h"
#include "pointersource.h"

#include <memory>

class LensView;

// A body's magnifier: while the pointer moves over the photo, the lens at the top right
// shows the part of the display around the pointer enlarged. The lens follows the pointer
// on its timer, not on every pointer move, and only when the pointer has moved.
class MagnifierScreen : public Screen
{
    Q_OBJECT
public:
    MagnifierScreen(const ScreenDefinition &definition, ScreenContext &context);
    ~MagnifierScreen() override;

    // Reads the pointer from this source from now on (tests drive the lens with their own).
    void setPointerSource(std::unique_ptr<PointerSource> source);

    const MagnifierLens &lens() const { return m_lens; }
    LensView *lensView() const { return m_lensView; }

protected:
    void loadStep() override;
    void pointerMoved(const QString &control, QPoint position) override;
    void timerTicked(const QString &timer) override;
    void help() override;
    void languageChanged() override { m_help = HelpMessage(definition()); }

private:
    void setShowing(bool showing);
    void paintLens(QPoint pointer);

    MagnifierLens m_lens;
    std::unique_ptr<PointerSource> m_pointer;
    LensView *m_lensView = nullptr;
    HelpMessage m_help;
    AnimationPause *m_pause; // the lens stops following while unseen
};
