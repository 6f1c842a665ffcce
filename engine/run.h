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

// Where the two waves of a run from both ends met: a cell numbered by the start's wave and its
// neighbour numbered by the end's. Both (-1, -1) until they meet.
struct WaveMeeting {
    CellCoord startSide{-1, -1};
    CellCoord endSide{-1, -1};

    bool met() const { return startSide.x >= 0; }
    friend bool operator==(const WaveMeeting&, const WaveMeeting&) = default;
};

// A wave over a board by a rule: it seeds, steps, steps back, completes and traces, and keeps
// the record of what each step found. The program's own run is ProgramRun, whose members the
// established names (Field, StartPoint, CellQueue, WaveDone, doTheWave, TracePath, ...) are;
// any other run is a value of its own beside it, and nothing it does touches that one.
class WaveRun {
  public:
    WaveRun() = default;
    explicit WaveRun(Board b, const WaveRule& r = EightNeighbours) : board(std::move(b)), rule(r) {}

    // Numbers the start 1 and queues it. A rule from both ends numbers the end 1 as well and
    // queues it after the start (one cell when the start is the end), if the end is free: an
    // end on a wall or on a file's value, which the start's wave would never enter, starts
    // no wave either, and there is no path. The caller has checked that the wave has not
    // started and that the start and the end lie inside the board.
    void seed(WaveView& view);
    // One wave step: takes the oldest queued cell (the newest, for a rule that takes the
    // newest) and numbers and queues the free neighbours that the rule lets it enter. The call
    // after the one that took the last cell completes the wave, and so does every call while
    // `done` stays true.
    //
    // From both ends, each cell belongs to the wave that numbered it, and the cells it numbers
    // to the same one. A neighbour numbered by the other wave is a meeting; once the waves have
    // met, the steps go on until every waiting cell with the number of the cell taken when they
    // first met is taken (a level of the wave), and the next call completes the run with cells
    // still waiting. `meeting` is then the shortest of the meetings found, the first of equals,
    // so that the path through it is a shortest one. The view hears popBackQueueCell() instead
    // of popQueueCell() for a take of the newest.
    void step(WaveView& view);
    // The same without the calls a silent view would ignore, for the runs that many
    // exercises are measured by.
    void step(SilentView& view);
    // Takes back the last step that took a cell (see StepWaveBack). For a rule that takes the
    // newest, the cell taken goes back to the end of the queue, and the view hears
    // pushQueueCell(x, y) for it instead of pushFrontQueueCell.
    WaveStepBack stepBack(WaveView& view);
    // Seeds the wave when it has not started, and steps it until it completes.
    void complete(WaveView& view);
    // Traces `path` from the end back through ever smaller numbers (see TracePath), each step
    // one the rule allows. From both ends the path goes through `meeting`: from its start side
    // down to the start and from its end side down to the end, end cell first as ever; there
    // is no path (Notice::NoValidPath) until the waves have met.
    void trace(WaveView& view);

    // The record, as the functions of waverecord.h describe them.
    void clearRecord();
    void startRecord();
    bool recordFits() const {
        return stepOf.cells.size() == board.cells.cells.size() && stepOf.rows == board.height;
    }
    int32_t stepsTaken() const {
        return rule.take == WaveRule::Take::Newest ? static_cast<int32_t>(queue.taken.size())
                                                   : queue.head;
    }
    CellCoord stepCell(int32_t step) const;
    int32_t numberingStep(int32_t x, int32_t y) const;
    CellCoord numberedFrom(int32_t x, int32_t y) const { return stepCell(numberingStep(x, y)); }
    int32_t recordedStepCount() const;
    WaveStepFacts recordedStep(int32_t step) const;
    int32_t currentRecordedStep() const { return recordedStepCount() - 1; }
    int32_t wholeRunStepCount() const;
    // The cells the queue holds waiting, oldest first, are items[head] to items[tail - 1].
    int32_t waiting() const { return queue.tail - queue.head; }
    // The cell the next step takes, or (-1, -1) when none waits.
    CellCoord nextTaken() const {
        if (queue.isEmpty()) {
            return CellCoord{-1, -1};
        }
        return rule.take == WaveRule::Take::Newest ? queue.items[queue.tail - 1]
                                                   : queue.items[queue.head];
    }
    // The most cells that have waited in the queue right after any step so far, the seeding
    // included; 0 before a seeding.
    int32_t longestWaiting() const;
    // The cell (x, y) was numbered by the wave that started at the end: only from both ends,
    // where that wave's numbers count from 1 at the end.
    bool fromEnd(int32_t x, int32_t y) const;

    // The trace, as the functions of path.h describe them. From both ends the choices are
    // the ones the trace makes, in its order: from the meeting's start side down to the
    // start, then from its end side down to the end; the step across the meeting is no
    // choice, so a path of N cells has N - 2.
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
    // From both ends: where the waves met (the shortest meeting so far), and the step that
    // found their first meeting (0 for a start that is the end, -1 before they meet).
    WaveMeeting meeting;
    int32_t firstMeetingStep = -1;
    // From both ends, for each cell: which wave numbered it (a Side), addressed as stepOf.
    CellGrid sideOf;
    enum Side : int32_t { NoSide = 0, StartSide = 1, EndSide = 2 };

  private:
    bool seeded() const;
    bool sidesFit() const { return sideOf.cells.size() == board.cells.cells.size(); }
    // The waves have met and the level they met in is taken: the next step completes.
    bool meetingLevelTaken() const;
    // Finds `meeting` again from the record, as the steps since the first meeting found it.
    void findMeetingAgain();
    template <bool BothEnds, typename View>
    void stepIn(View& view);
};

// The program's own run: the one the windows show and the command line solves.
extern WaveRun ProgramRun;
