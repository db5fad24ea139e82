#pragma once

// The counter of the solar eclipse animation: which frame each tick of its timer shows and
// when a run is over. A run shows frames 0 to 19, one a tick; the next tick ends it.
class EclipseAnimation
{
public:
    // The counter value at which a run ends: frames 0 up to one below it are shown.
    static constexpr int RunLength = 20;

    struct Step
    {
        int frame = -1;        // the frame to show now, or -1 when the run has ended
        bool finished = false; // the picture empties and the animation stops
    };

    // One tick: shows the frame the counter points at and moves on, or ends the run and
    // sets the counter back to 0.
    Step tick();
    // Starts the next run at frame 0.
    void rewind() { m_counter = 0; }
    int counter() const { return m_counter; }

private:
    int m_counter = 0;
};
