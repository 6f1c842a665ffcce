#pragma once

#include <cstdint>
#include <optional>

class WaveRun;

// A run's figures so far, as facts to set beside other runs'. The figures at the end are
// those of a copy of the run completed with a SilentView.
struct RunFigures {
    // The steps that have taken a cell.
    int32_t steps = 0;
    // The cells the run has numbered, the seeding's included.
    int32_t numbered = 0;
    // The most cells that have waited in the queue after any step so far; a step back
    // takes back what its step added.
    int32_t longestQueue = 0;
    // The end's number as a one-way wave gives it; from both ends, the length through the
    // meeting once the waves have met. None while the run has not numbered the end (a
    // number a field file gave is no run's).
    std::optional<int32_t> endNumber;
    // The cells of the path that the trace gives now; none without one.
    std::optional<int32_t> pathLength;

    friend bool operator==(const RunFigures&, const RunFigures&) = default;
};

RunFigures FiguresOf(const WaveRun& run);
