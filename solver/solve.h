#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "cellcoord.h"
#include "exitcodes.h"
#include "path.h"
#include "wave.h"
#include "waverecord.h"

// Drives the engine without a window: the wave run as Process Wave or Next Step runs it, the
// path traced as Hilight Path traces it, and the result written out as text or JSON.

// A WaveView for a run nobody watches: it keeps only the messages the engine shows.
class SilentView : public WaveView {
  public:
    std::vector<std::string> messages;

    void pushQueueCell(int32_t, int32_t) override {}
    void popQueueCell() override {}
    void RepaintField() override {}
    void WaveCompleted() override {}
    void ShowModalMessage(const std::string& text) override { messages.push_back(text); }
};

// Puts the wave back to before its start: no wave, an empty queue, no path shown.
void ResetWave();

// Seeds the wave and runs it until it completes, as Process Wave does when no one pauses it.
// Needs a fresh wave (ResetWave) and PointsInsideField().
void RunWave(WaveView& view);

// What steps + 1 presses of Next Step leave: the first seeds the wave, every later one takes
// one step. Needs a fresh wave and PointsInsideField().
void StepWave(WaveView& view, int64_t steps);

// The wave run to its end over the current field and the path traced, from the start to the
// end; empty when the end holds no wave number.
std::vector<CellCoord> Solve();

// The field's values one row a line: each cell's wave number, '#' for a wall and '.' for a
// free cell, right-aligned to the widest of the field and separated by one blank.
std::string NumberedFieldText();

// The numbered field, an empty line, then the path and its length, or the engine's message.
std::string SolutionText(const std::vector<CellCoord>& path);

// The field's size, start, end, values, path and length as one JSON object; the path and
// the length are null when there is none.
std::string SolutionJson(const std::vector<CellCoord>& path);

// The run's steps as JSON: a list, one object per step from the seeding to the step that
// found the queue empty, with the cell taken, its number and what each neighbour was found to
// be. Keys and values are the program's interface, not words: they are never translated.
std::string StepsJson(const std::vector<WaveStepFacts>& steps);

// Every step of the current run's record, from the seeding on.
std::vector<WaveStepFacts> RecordedSteps();

// What `ripplewalk --solve` prints and the code it ends with.
struct SolveOutcome {
    int code = 0;
    std::string out;
    std::string err;
    // Asked for with the steps: every step of the run, and the trace's choice at each cell of
    // the path from the end (none without a path). The caller words them.
    std::vector<WaveStepFacts> steps;
    std::vector<TraceChoice> trace;
    // The path, from the start to the end; empty without one.
    std::vector<CellCoord> path;
};

// The message of a start or an end outside the field, which no wave can start from.
inline constexpr const char* PointsNotSetText = "Start and/or End points not set";

// Reads the field file `name` (its bytes as the file system has them) as Open reads it, all
// or nothing. Returns nothing when it was read, else the text of Open's error box.
std::optional<std::string> LoadFieldFile(const std::string& name);

// Reads the field file `name` (its bytes as the file system has them) as Open reads it,
// solves it and words the answer: 0 with a path, 1 without one, 2 when the file is refused
// or the start or the end lies outside the field, with the message on standard error and
// nothing on standard output.
// With `steps`, the outcome holds the run's steps and the trace's choices, and the JSON has
// "steps" after "length".
SolveOutcome SolveFile(const std::string& name, bool json, bool steps = false);
// SolveFile's output printed; returns its code.
int PrintSolution(const std::string& name, bool json, bool steps = false);
