#pragma once

#include "framework/animationpause.h"
#include "framework/screen.h"
#include "moonpath.h"

// The Moon circling the Earth: at every tick of its timer the Moon picture moves 3 degrees
// further on its path and turns with it, keeping one face towards the Earth; a button shows
// or hides the dotted orbit.
class MoonOrbitScreen : public Screen
{
    Q_OBJECT
public:
    MoonOrbitScreen(const ScreenDefinition &definition, ScreenContext &context);

    const MoonPath &path() const { return m_path; }
    // The Moon picture's top-left corner in twips.
    QPoint moonPlace() const { return m_moonPlace; }
    const AnimationPause &pause() const { return *m_pause; }

    // Places the Moon picture for the current angle.
    void rotatiePlaneet1();

protected:
    void clicked(const QString &control) override;
    void timerTicked(const QString &timer) override;
    void languageChanged() override;

private:
    MoonPath m_path;
    QPoint m_moonPlace;
    QString m_showCaption;
    QString m_hideCaption;
    AnimationPause *m_pause; // the Moon stops while unseen
};
