#pragma once

#include "framework/animationpause.h"
#include "framework/screen.h"
#include "globeplace.h"

#include <memory>

// The large turning Earth: a button reverses the direction of turning (after a message that
// tells which bodies turn which way) and the arrow keys tilt the globe by 5 degrees.
class EarthRotationScreen : public Screen
{
    Q_OBJECT
public:
    EarthRotationScreen(const ScreenDefinition &definition, ScreenContext &context);
    ~EarthRotationScreen() override;

    bool turnsEastward() const { return m_eastward; }
    GlobePlace &globe() { return *m_globe; }
    const AnimationPause &pause() const { return *m_pause; }

    // The canvas's key event: the arrow keys (37 to 40) tilt the globe, other keys do nothing.
    void canvasKey(int keyCode);

protected:
    void loadStep() override;
    void clicked(const QString &control) override;
    void timerTicked(const QString &timer) override;
    void languageChanged() override;

private:
    void reverse();

    std::unique_ptr<GlobePlace> m_globe;
    AnimationPause *m_pause; // the globe stops while unseen
    bool m_eastward = true; // oostwaarts: turning the common way, about (0, -1, 0)
    QString m_messageTitle;
    QString m_westwardMessage;
    QString m_eastwardMessage;
};
