#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "board.h"
#include "cellcoord.h"
#include "path.h"
#include "queue.h"
#include "rule.h"
#include "wave.h"
#include "waverecord.h"

class SilentView;

// Which run flags clearFlags clears.
enum class RunFlags : uint8_t {
    All,             // started, running, done and pathShown
    AllButWaveDone,  // a finished wave stays finished: view mode and start-up keep done
};

// A wave over a board by a rule: it seeds, steps, steps back, completes and traces, and keeps
// the record of what each step found. The program's own run is ProgramRun, whose members the
// established names (Field, StartPoint, CellQueue, WaveDone, doTheWave, TracePath, ...) are;
// any other run is a value of its own beside it, and nothing it does touches that one.
class WaveRun {
  public:
    WaveRun() = default;
    explicit WaveRun(Board b, const WaveRule& r = EightNeighbours) : board(std::move(b)), rule(r) {}

    // Numbers the start 1 and queues it. The caller has checked that the wave has not
    // started and that the start and the end lie inside the board.
    void seed(WaveView& view);
    // One wave step: takes the oldest queued cell and numbers and queues the free neighbours
    // that the rule lets it enter. The call after the one that took the last cell completes
    // the wave, and so does every call while `done` stays true.
    void step(WaveView& view);
    // The same without the calls a silent view would ignore, for the runs that many
    // exercises are measured by.
    void step(SilentView& view);
    // Takes back the last step that took a cell (see StepWaveBack).
    WaveStepBack stepBack(WaveView& view);
    // Seeds the wave when it has not started, and steps it until it completes.
    void complete(WaveView& view);
    // Traces `path` from the end back through ever smaller numbers (see TracePath).
    void trace(WaveView& view);

    // The record, as the functions of waverecord.h describe them.
    void clearRecord();
    void startRecord();
    bool recordFits() const {
        return stepOf.cells.size() == board.cells.cells.size() && stepOf.rows == board.height;
    }
    int32_t stepsTaken() const { return queue.head; }
    CellCoord stepCell(int32_t step) const;
    int32_t numberingStep(int32_t x, int32_t y) const;
    CellCoord numberedFrom(int32_t x, int32_t y) const { return stepCell(numberingStep(x, y)); }
    int32_t recordedStepCount() const;
    WaveStepFacts recordedStep(int32_t step) const;
    int32_t currentRecordedStep() const { return recordedStepCount() - 1; }
    int32_t wholeRunStepCount() const;
    // The cells the queue holds waiting, oldest first, are items[head] to items[tail - 1].
    int32_t waiting() const { return queue.tail - queue.head; }

    // The trace, as the functions of path.h describe them.
    TraceChoice traceChoiceAt(CellCoord from) const;
    std::vector<TraceChoice> pathChoices() const;

    // Ends the run's flags.
    void clearFlags(RunFlags which = RunFlags::All);

    Board board;
    WaveRule rule = EightNeighbours;
    CellQueueState queue;
    // For each cell, the wave step that numbered it (waverecord.h's WaveStepOf).
    CellGrid stepOf;
    // The last traced path, end cell first. Only trace resizes it; no reset empties it.
    std::vector<CellCoord> path;
    bool running = false;
    bool started = false;
    bool done = false;
    bool pathShown = false;

  private:
    bool seeded() const;
    template <typename View>
    void stepIn(View& view);
};

// The program's own run: the one the windows show and the command line solves.
extern WaveRun ProgramRun;
