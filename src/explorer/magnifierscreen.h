#pragma once

#include "framework/animationpause.h"
#include "framework/screen.h"
#include "helpmessage.h"
#include "magnifierlens.h"
#include "pointersource.h"

#include <memory>
#include <optional>

class LensView;

// A body's magnifier: while the pointer moves over the photo, the lens at the top right
// shows the part of the display around the pointer enlarged. The lens follows the pointer
// on its timer, not on every pointer move, and only when the pointer has moved. With the
// photo chosen by Tab, the arrow keys move the lens over it instead of the pointer.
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
    bool eventFilter(QObject *watched, QEvent *event) override;
    void languageChanged() override { m_help = HelpMessage(definition()); }

private:
    void setShowing(bool showing);
    void paintLens(QPoint pointer);
    // Moves the keys' place over the photo by a step in a direction; false for another key.
    bool moveByKey(int key);
    QPoint lensPlace() const;

    MagnifierLens m_lens;
    std::unique_ptr<PointerSource> m_pointer;
    LensView *m_lensView = nullptr;
    std::optional<QPoint> m_keyPlace; // where the keys put the lens, in the photo's pixels
    HelpMessage m_help;
    AnimationPause *m_pause; // the lens stops following while unseen
};
