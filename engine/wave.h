#pragma once

#include <array>
#include <cstdint>

#include "cellcoord.h"
#include "rule.h"

// What the engine tells the user in a box, as a fact; the words are the view's.
enum class Notice : uint8_t {
    NoValidPath,   // the end holds no wave number
    PointsNotSet,  // a start or an end outside the field, which no wave can start from
};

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
    // Tell the user a notice in a modal box with an OK button; return once it is closed.
    virtual void ShowNotice(Notice notice) = 0;

    // Made by a step back, which undoes what pushQueueCell and popQueueCell did, and by a
    // run whose rule takes the newest cell; a view that lists the queue must override both
    // (and count QueueViewCount as those two do), since the default leaves the list as it is.
    // Remove the last entry of the queue view.
    virtual void popBackQueueCell() {}
    // Put (x, y) in front of the first entry of the queue view.
    virtual void pushFrontQueueCell(int32_t /*x*/, int32_t /*y*/) {}
};

// The program's own run (run.h) under its established names: each of these is that run's
// member of the same purpose.

// Numbers the start cell 1 and queues it. The caller has checked that the wave has not
// started and that StartPoint and EndPoint lie inside the field.
void SeedWave(WaveView& view);

// One wave step: takes the oldest queued cell and numbers and queues its free neighbours.
// The call after the one that took the last cell completes the wave, and so does every
// call while WaveDone stays true.
void doTheWave(WaveView& view);

// What StepWaveBack changed, beyond the calls it made to the view.
struct WaveStepBack {
    // False when there was no step to take back: nothing changed and no view call was made.
    bool steppedBack = false;
    // The wave had completed and no longer has: WaveDone is false and WaveStarted true again,
    // so the window sets the controls of a paused wave.
    bool completionUndone = false;
    // PathShown was true and is false now: the path may no longer lead anywhere.
    bool pathHidden = false;
    // The cell that the step had taken, waiting again at the head of the queue (at its end,
    // for a rule that takes the newest).
    CellCoord taken{-1, -1};
    // The cells the step had numbered and queued, newest first (a step numbers at most
    // one per neighbour): the first `unnumbered` entries. They are free and out of the queue
    // again.
    std::array<CellCoord, MaxNeighbours> unnumberedCells{};
    int32_t unnumbered = 0;
};

// Takes back the last wave step that took a cell, and from a completed wave the completing
// step with it: the wave numbers, the cell queue and the record are then exactly what that
// step found, as if the wave had been stepped there with doTheWave. It never goes back past
// the seeding (the start numbered 1 and waiting alone in the queue), and does nothing when
// no wave has been seeded.
//
// The view hears, in this order: popBackQueueCell() once for each cell that loses its number,
// newest first; pushFrontQueueCell(x, y) for the cell the step had taken; RepaintField().
// The changed cells are those that lost their number, and the path when it was shown.
// WaveRunning is left alone: the window refuses a step back during a timed run.
WaveStepBack StepWaveBack(WaveView& view);
