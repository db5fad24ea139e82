#pragma once

#include "framework/screen.h"
#include "media/animgifloader.h"
#include "media/picturearray.h"

#include <memory>

// The animated star intro: splits the star animation into frame pictures, plays them,
// each for its own delay, and after three seconds opens the menu.
class IntroScreen : public Screen
{
    Q_OBJECT
public:
    IntroScreen(const ScreenDefinition &definition, ScreenContext &context);
    ~IntroScreen() override;

    int currentFrame() const { return m_currentFrame; }
    PictureArray &frames() { return *m_frames; }

protected:
    void loadStep() override;
    void timerTicked(const QString &timer) override;

private:
    void showNextFrame();
    void setElementsVisible(bool visible);

    std::unique_ptr<PictureArray> m_frames;
    AnimGifLoader m_loader;
    int m_currentFrame = 0; // HuidigFrame
    bool m_leaveWhenLoaded = false;
};
