#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "cellcoord.h"
#include "exitcodes.h"
#include "path.h"
#include "run.h"
#include "silentview.h"
#include "wave.h"
#include "waverecord.h"

// Drives the engine without a window: the wave run as Process Wave or Next Step runs it, the
// path traced as Hilight Path traces it, and the result as facts, the numbered field's rows
// and JSON: data, never words, which the caller forms. Each function works on the run it is
// given, by that run's rule; without one, on the program's own run (ProgramRun).

// Puts the wave back to before its start: no wave, an empty queue, no path shown.
void ResetWave(WaveRun& run);
void ResetWave();

// Seeds the wave and runs it until it completes, as Process Wave does when no one pauses it.
// Needs a fresh wave (ResetWave) and both points inside the field.
void RunWave(WaveRun& run, WaveView& view);
void RunWave(WaveView& view);

// What steps + 1 presses of Next Step leave: the first seeds the wave, every later one takes
// one step. Needs a fresh wave and both points inside the field.
void StepWave(WaveRun& run, WaveView& view, int64_t steps);
void StepWave(WaveView& view, int64_t steps);

// The wave run to its end over the current field and the path traced, from the start to the
// end; empty when the trace finds none.
std::vector<CellCoord> Solve(WaveRun& run);
std::vector<CellCoord> Solve();

// The first cell of the traced Path, from the end, that the current run did not number: a
// number the field file gave, which the trace followed as if the wave had given it. Path is
// then no path from the start to the end. Nothing when every cell of Path is the run's.
struct FileNumber {
    CellCoord cell;
    int32_t value;
};
std::optional<FileNumber> FileNumberOnPath(const WaveRun& run);
std::optional<FileNumber> FileNumberOnPath();

// The field's values one row a line: each cell's wave number, '#' for a wall and '.' for a
// free cell, right-aligned to the widest of the field and separated by one blank.
std::string NumberedFieldText(const WaveRun& run);
std::string NumberedFieldText();

// The field's size, start, end, values, path and length as one JSON object; the path and
// the length are null when there is none.
std::string SolutionJson(const WaveRun& run, const std::vector<CellCoord>& path);
std::string SolutionJson(const std::vector<CellCoord>& path);

// The run's steps as JSON: a list, one object per step from the seeding to the step that
// found the queue empty, with the cell taken, its number and what each neighbour was found to
// be ("refused" for a free one the rule did not let it enter). From both ends, `run` tells
// which wave took a cell: the seeding has "alsoQueued" (the end), a step of the end's wave
// "fromEnd", the step in which the waves first met "met", and a neighbour of the other wave
// "otherWave". Keys and values are the program's interface, not words: they are never
// translated.
std::string StepsJson(const std::vector<WaveStepFacts>& steps);
std::string StepsJson(const WaveRun& run, const std::vector<WaveStepFacts>& steps);

// Every step of the run's record, from the seeding on.
std::vector<WaveStepFacts> RecordedSteps(const WaveRun& run);
std::vector<WaveStepFacts> RecordedSteps();

// What `ripplewalk --solve` answers, as facts the caller words, and the code it ends with.
struct SolveOutcome {
    int code = 0;
    // The answer as JSON, when it was asked for; empty otherwise and for a refused field.
    std::string json;
    // Set when the field is refused because the trace met a number of the file's own.
    std::optional<FileNumber> fileNumber;
    // Set when the start or the end lies outside the field.
    bool pointsNotSet = false;
    // Asked for with the steps: every step of the run, and the trace's choice at each cell of
    // the path from the end (none without a path).
    std::vector<WaveStepFacts> steps;
    std::vector<TraceChoice> trace;
    // The path, from the start to the end; empty without one.
    std::vector<CellCoord> path;
};

// Solves the field already read into `run` by the run's rule: 0 with a path, 1 without one, 2
// when the start or the end lies outside the field or the trace met a number of the file's
// own. With `json`, the outcome holds the answer as JSON; with `steps`, the run's steps and
// the trace's choices, and the JSON has "steps" after "length". `run` is left solved.
SolveOutcome SolveLoaded(WaveRun& run, bool json, bool steps = false);
SolveOutcome SolveLoaded(bool json, bool steps = false);
