/*
 * Runs the wave over a field without a window and turns the result into text, JSON and an exit
 * code. The functions work on a WaveRun passed in, and the overloads without one use ProgramRun.
 * SolveLoaded ties them together: it checks the points, solves, looks for a number from the file
 * on the path, and only then builds the JSON and the recorded steps. A run must be reset before it
 * is run or stepped, since both assert that it has not started.
 */
#include "solve.h"

#include <algorithm>
#include <cassert>

#include "path.h"
#include "queue.h"
#include "waverecord.h"

namespace {

std::string CellToken(int32_t value) {
    if (value == -1) {
        return "#";
    }
    if (value == 0) {
        return ".";
    }
    return std::to_string(value);
}

std::string JsonPoint(CellCoord c) {
    return "[" + std::to_string(c.x) + ", " + std::to_string(c.y) + "]";
}

}  // namespace

void ResetWave(WaveRun& run) {
    run.queue.reset();
    run.clearFlags();
}

void ResetWave() {
    ResetWave(ProgramRun);
}

void RunWave(WaveRun& run, WaveView& view) {
    assert(run.board.pointsInside() && !run.started);
    run.running = true;
    // Each tick of the timer is one step; the one that finds the queue empty completes it.
    run.complete(view);
}

void RunWave(WaveView& view) {
    RunWave(ProgramRun, view);
}

// Seeding happens on every call, so a count of 0 still leaves the wave seeded with no step taken.
// A count larger than the wave needs ends early, once the run is done.
void StepWave(WaveRun& run, WaveView& view, int64_t steps) {
    assert(run.board.pointsInside() && !run.started);
    run.seed(view);
    // Once the wave has completed, a further press changes nothing that is drawn.
    for (int64_t step = 0; step < steps && !run.done; ++step) {
        run.step(view);
    }
}

void StepWave(WaveView& view, int64_t steps) {
    StepWave(ProgramRun, view, steps);
}

// Resets first because RunWave asserts a run that has not started, and traces last because the
// trace reads the finished numbers. An empty result means that no path is shown.
std::vector<CellCoord> Solve(WaveRun& run) {
    SilentView view;
    ResetWave(run);
    RunWave(run, view);
    run.trace(view);
    if (!run.pathShown) {
        return {};
    }
    // The trace goes from the end back to the start, so the cells are reversed here for callers,
    // while run.path keeps its own order.
    return {run.path.rbegin(), run.path.rend()};
}

std::vector<CellCoord> Solve() {
    return Solve(ProgramRun);
}

// Gives the first such cell in the trace's order, from the end, or nothing when no path is shown
// or the run itself numbered each cell on it.
std::optional<FileNumber> FileNumberOnPath(const WaveRun& run) {
    if (!run.pathShown) {
        return std::nullopt;
    }
    // A cell the run numbered has a neighbour the run numbered one less, back to the start;
    // only a number from the file can lead the trace astray, and it does so at that cell.
    for (const CellCoord c : run.path) {
        if (run.numberingStep(c.x, c.y) == NotNumbered) {
            // The path may name a cell outside the board; it is reported with the value 0 instead
            // of being used as an index.
            const int32_t value = run.board.inside(c) ? run.board.cells[c.x][c.y] : 0;
            return FileNumber{c, value};
        }
    }
    return std::nullopt;
}

std::optional<FileNumber> FileNumberOnPath() {
    return FileNumberOnPath(ProgramRun);
}

// Columns are right-aligned to the widest token. With 12 as the widest, a wall becomes " #" and a
// 7 becomes " 7", with one more space between columns.
std::string NumberedFieldText(const WaveRun& run) {
    const Board& board = run.board;
    assert(board.sizesAgree());
    std::size_t width = 1;
    for (const int32_t v : board.cells.cells) {
        width = std::max(width, CellToken(v).size());
    }
    std::string text;
    // Cells are indexed column first, so the rows have to be the outer loop to come out as lines
    // of text.
    for (int32_t y = 0; y < board.height; ++y) {
        for (int32_t x = 0; x < board.width; ++x) {
            const std::string token = CellToken(board.cells[x][y]);
            if (x > 0) {
                text += ' ';
            }
            // The subtraction is unsigned but cannot wrap, since width is the maximum over the
            // tokens of the same cells.
            text.append(width - token.size(), ' ');
            text += token;
        }
        text += '\n';
    }
    return text;
}

std::string NumberedFieldText() {
    return NumberedFieldText(ProgramRun);
}

std::string SolutionJson(const WaveRun& run, const std::vector<CellCoord>& path) {
    const Board& board = run.board;
    assert(board.sizesAgree());
    std::string json = "{\n";
    json += "  \"width\": " + std::to_string(board.width) + ",\n";
    json += "  \"height\": " + std::to_string(board.height) + ",\n";
    json += "  \"start\": " + JsonPoint(board.start) + ",\n";
    json += "  \"end\": " + JsonPoint(board.end) + ",\n";
    json += "  \"numbers\": [\n";
    for (int32_t y = 0; y < board.height; ++y) {
        json += "    [";
        for (int32_t x = 0; x < board.width; ++x) {
            json += (x > 0 ? ", " : "") + std::to_string(board.cells[x][y]);
        }
        json += y + 1 < board.height ? "],\n" : "]\n";
    }
    json += "  ],\n";
    // An empty path means none was found and gives null for both members. This return also keeps
    // path.size() - 1 below from wrapping.
    if (path.empty()) {
        return json + "  \"path\": null,\n  \"length\": null\n}\n";
    }
    json += "  \"path\": [";
    for (std::size_t i = 0; i < path.size(); ++i) {
        json += (i > 0 ? ", " : "") + JsonPoint(path[i]);
    }
    // The length counts moves, not cells: a path of 5 cells has length 4.
    return json + "],\n  \"length\": " + std::to_string(path.size() - 1) + "\n}\n";
}

std::string SolutionJson(const std::vector<CellCoord>& path) {
    return SolutionJson(ProgramRun, path);
}

std::vector<WaveStepFacts> RecordedSteps(const WaveRun& run) {
    std::vector<WaveStepFacts> steps;
    const int32_t count = run.recordedStepCount();
    steps.reserve(static_cast<std::size_t>(count));
    for (int32_t k = 0; k < count; ++k) {
        steps.push_back(run.recordedStep(k));
    }
    return steps;
}

std::vector<WaveStepFacts> RecordedSteps() {
    return RecordedSteps(ProgramRun);
}

namespace {

// `run` tells which wave took a cell, for a run from both ends; none for the program's run.
std::string StepsJsonOf(const WaveRun* run, const std::vector<WaveStepFacts>& steps) {
    // Without a run, bothEnds is false, and the check below stops before it dereferences the null
    // pointer.
    const bool bothEnds = run != nullptr && run->rule.fromBothEnds;
    std::string json = "[";
    for (std::size_t k = 0; k < steps.size(); ++k) {
        const WaveStepFacts& step = steps[k];
        json += k > 0 ? ",\n    " : "\n    ";
        const std::string met = step.met ? R"(, "met": true)" : "";
        switch (step.kind) {
            case WaveStepFacts::Kind::Seeding:
                json += R"({"taken": null, "number": 1, "queued": )" + JsonPoint(step.cell);
                if (step.alsoSeeded.x >= 0) {
                    json += R"(, "alsoQueued": )" + JsonPoint(step.alsoSeeded);
                }
                json += met + R"(, "neighbours": []})";
                // Inside the switch, continue moves on to the next step of the loop; only a Took
                // step breaks out to the code below.
                continue;
            case WaveStepFacts::Kind::Took:
                break;
            case WaveStepFacts::Kind::Emptied:
            case WaveStepFacts::Kind::None:
                json += R"({"taken": null, "number": null, "neighbours": []})";
                continue;
        }
        json += R"({"taken": )" + JsonPoint(step.cell) + R"(, "number": )" +
                std::to_string(step.number);
        if (bothEnds && run->fromEnd(step.cell.x, step.cell.y)) {
            json += R"(, "fromEnd": true)";
        }
        json += met + R"(, "neighbours": [)";
        const char* separator = "";
        for (const NeighbourFact& n : step.looked()) {
            json += separator + std::string(R"({"cell": )") + JsonPoint(n.cell) + R"(, "found": )";
            // Set before the refused case skips ahead, so that the entry after a refused neighbour
            // still gets its comma.
            separator = ", ";
            // Tested before n.found, so a refused neighbour is written as refused whatever else
            // was recorded for it.
            if (n.refused) {
                json += R"("refused"})";
                continue;
            }
            switch (n.found) {
                case NeighbourFound::Outside:
                    json += R"("outside"})";
                    break;
                case NeighbourFound::Wall:
                    json += R"("wall"})";
                    break;
                case NeighbourFound::Numbered:
                    json += n.otherWave ? R"("numbered", "otherWave": true})" : R"("numbered"})";
                    break;
                case NeighbourFound::Queued:
                    json += R"("queued", "number": )" + std::to_string(n.value) + "}";
                    break;
            }
        }
        json += "]}";
    }
    return json + (steps.empty() ? "]" : "\n  ]");
}

}  // namespace

std::string StepsJson(const std::vector<WaveStepFacts>& steps) {
    return StepsJsonOf(nullptr, steps);
}

std::string StepsJson(const WaveRun& run, const std::vector<WaveStepFacts>& steps) {
    return StepsJsonOf(&run, steps);
}

// Points outside the board are turned away first, because Solve reaches RunWave, which asserts
// that they are inside. RefusedExit stands for two cases, told apart by pointsNotSet and
// fileNumber.
SolveOutcome SolveLoaded(WaveRun& run, bool json, bool steps) {
    SolveOutcome outcome;
    if (!run.board.pointsInside()) {
        outcome.pointsNotSet = true;
        outcome.code = RefusedExit;
        return outcome;
    }
    outcome.path = Solve(run);
    if (const std::optional<FileNumber> misled = FileNumberOnPath(run)) {
        outcome.code = RefusedExit;
        outcome.fileNumber = misled;
        // The path found relies on a number from the file, so it is dropped, and the return leaves
        // the JSON and steps unfilled.
        outcome.path.clear();
        return outcome;
    }
    outcome.code = outcome.path.empty() ? NoPathExit : SolvedExit;
    if (json) {
        outcome.json = SolutionJson(run, outcome.path);
    }
    if (steps) {
        outcome.steps = RecordedSteps(run);
        if (!outcome.path.empty()) {
            outcome.trace = run.pathChoices();
        }
        if (json) {
            // The object's closing line gives way to one more member.
            assert(outcome.json.ends_with("\n}\n"));
            // The three characters removed are the newline, the brace and the last newline. The
            // text then ends in the length member, ready for a comma and the steps, after which
            // the same ending is put back.
            outcome.json.resize(outcome.json.size() - 3);
            outcome.json += ",\n  \"steps\": " + StepsJson(run, outcome.steps) + "\n}\n";
        }
    }
    return outcome;
}

SolveOutcome SolveLoaded(bool json, bool steps) {
    return SolveLoaded(ProgramRun, json, steps);
}
