#pragma once

#include "framework/animationpause.h"
#include "framework/screen.h"
#include "globeplace.h"
#include "orbitcounter.h"

#include <memory>

// An orbit screen: a cycle of nine globe pictures turning over a coloured disc, with the
// day, hour and year counters that each turn advances, and a small turning 3D globe.
// The definition's "orbit" block says how the screen counts.
class OrbitScreen : public Screen
{
    Q_OBJECT
public:
    OrbitScreen(const ScreenDefinition &definition, ScreenContext &context);
    ~OrbitScreen() override;

    const OrbitCounter &counter() const { return m_counter; }
    GlobePlace &globe() { return *m_globe; }
    const AnimationPause &pause() const { return *m_pause; }

    // Reads the "orbit" block of a definition; throws DefinitionError when it cannot be used.
    static OrbitCounting countingOf(const ScreenDefinition &definition);

protected:
    void loadStep() override;
    void timerTicked(const QString &timer) override;

private:
    void showNextFrame();
    void showCaptions();
    void keepRightEdge(const QString &label);

    QString m_frames; // the frame files' path up to the frame number
    OrbitCounter m_counter;
    bool m_countsRotationDays; // lblDagen2 shows the rotation-day figure instead of the unit
    QString m_dayUnit;         // the label that says "dag" or "dagen"
    std::unique_ptr<GlobePlace> m_globe;
    AnimationPause *m_pause; // the pictures, the counters and the globe stop while unseen
    bool m_frameMissingReported = false;
    QHash<QString, int> m_numberRightEdges; // pixels, of the number labels
};
