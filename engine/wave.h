#pragma once

#include <cstdint>
#include <string>

#include "cellcoord.h"

// How the engine reaches the user interface. The main window implements it; what the
// engine leaves in the field, the queue, Path and the flags never depends on it.
class WaveView {
  public:
    virtual ~WaveView() = default;
    // Append (x, y) to the end of the queue view.
    virtual void pushQueueCell(int32_t x, int32_t y) = 0;
    // Remove the first entry of the queue view.
    virtual void popQueueCell() = 0;
    // Redraw the field view at once from the current state.
    virtual void RepaintField() = 0;
    // The wave has completed: end the timed run and update the controls.
    virtual void WaveCompleted() = 0;
    // Show text in a modal box with an OK button; return once it is closed.
    virtual void ShowModalMessage(const std::string& text) = 0;
};

// The eight neighbours in the one order that the wave and the trace share:
// the column to the left top to bottom, then above and below, then the column to the right.
inline constexpr CellCoord NeighbourOffsets[8] = {
    {-1, -1}, {-1, 0}, {-1, 1}, {0, -1}, {0, 1}, {1, -1}, {1, 0}, {1, 1},
};

// Numbers the start cell 1 and queues it. The caller has checked that the wave has not
// started and that StartPoint and EndPoint lie inside the field.
void SeedWave(WaveView& view);

// One wave step: takes the oldest queued cell and numbers and queues its free neighbours.
// The call after the one that took the last cell completes the wave, and so does every
// call while WaveDone stays true.
void doTheWave(WaveView& view);
