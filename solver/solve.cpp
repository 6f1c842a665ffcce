#include "solve.h"

#include <algorithm>
#include <cassert>

#include "field.h"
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

void ResetWave() {
    QueueReset();
    ClearRunFlags();
}

void RunWave(WaveView& view) {
    assert(PointsInsideField() && !WaveStarted);
    WaveRunning = true;
    // Each tick of the timer is one step; the one that finds the queue empty completes it.
    ProgramRun.complete(view);
}

void StepWave(WaveView& view, int64_t steps) {
    assert(PointsInsideField() && !WaveStarted);
    SeedWave(view);
    // Once the wave has completed, a further press changes nothing that is drawn.
    for (int64_t step = 0; step < steps && !WaveDone; ++step) {
        doTheWave(view);
    }
}

std::vector<CellCoord> Solve() {
    SilentView view;
    ResetWave();
    RunWave(view);
    TracePath(view);
    if (!PathShown) {
        return {};
    }
    return {Path.rbegin(), Path.rend()};
}

std::optional<FileNumber> FileNumberOnPath() {
    if (!PathShown) {
        return std::nullopt;
    }
    // A cell the run numbered has a neighbour the run numbered one less, back to the start;
    // only a number from the file can lead the trace astray, and it does so at that cell.
    for (const CellCoord c : Path) {
        if (NumberingStep(c.x, c.y) == NotNumbered) {
            const int32_t value = areValidCoords(c.x, c.y) ? Field[c.x][c.y] : 0;
            return FileNumber{c, value};
        }
    }
    return std::nullopt;
}

std::string NumberedFieldText() {
    assert(FieldSizesAgree());
    std::size_t width = 1;
    for (const int32_t v : Field.cells) {
        width = std::max(width, CellToken(v).size());
    }
    std::string text;
    for (int32_t y = 0; y < FieldHeight; ++y) {
        for (int32_t x = 0; x < FieldWidth; ++x) {
            const std::string token = CellToken(Field[x][y]);
            if (x > 0) {
                text += ' ';
            }
            text.append(width - token.size(), ' ');
            text += token;
        }
        text += '\n';
    }
    return text;
}

std::string SolutionJson(const std::vector<CellCoord>& path) {
    assert(FieldSizesAgree());
    std::string json = "{\n";
    json += "  \"width\": " + std::to_string(FieldWidth) + ",\n";
    json += "  \"height\": " + std::to_string(FieldHeight) + ",\n";
    json += "  \"start\": " + JsonPoint(StartPoint) + ",\n";
    json += "  \"end\": " + JsonPoint(EndPoint) + ",\n";
    json += "  \"numbers\": [\n";
    for (int32_t y = 0; y < FieldHeight; ++y) {
        json += "    [";
        for (int32_t x = 0; x < FieldWidth; ++x) {
            json += (x > 0 ? ", " : "") + std::to_string(Field[x][y]);
        }
        json += y + 1 < FieldHeight ? "],\n" : "]\n";
    }
    json += "  ],\n";
    if (path.empty()) {
        return json + "  \"path\": null,\n  \"length\": null\n}\n";
    }
    json += "  \"path\": [";
    for (std::size_t i = 0; i < path.size(); ++i) {
        json += (i > 0 ? ", " : "") + JsonPoint(path[i]);
    }
    return json + "],\n  \"length\": " + std::to_string(path.size() - 1) + "\n}\n";
}

std::vector<WaveStepFacts> RecordedSteps() {
    std::vector<WaveStepFacts> steps;
    const int32_t count = RecordedStepCount();
    steps.reserve(static_cast<std::size_t>(count));
    for (int32_t k = 0; k < count; ++k) {
        steps.push_back(RecordedStep(k));
    }
    return steps;
}

std::string StepsJson(const std::vector<WaveStepFacts>& steps) {
    std::string json = "[";
    for (std::size_t k = 0; k < steps.size(); ++k) {
        const WaveStepFacts& step = steps[k];
        json += k > 0 ? ",\n    " : "\n    ";
        switch (step.kind) {
            case WaveStepFacts::Kind::Seeding:
                json += R"({"taken": null, "number": 1, "queued": )" + JsonPoint(step.cell) +
                        R"(, "neighbours": []})";
                continue;
            case WaveStepFacts::Kind::Took:
                break;
            case WaveStepFacts::Kind::Emptied:
            case WaveStepFacts::Kind::None:
                json += R"({"taken": null, "number": null, "neighbours": []})";
                continue;
        }
        json += R"({"taken": )" + JsonPoint(step.cell) + R"(, "number": )" +
                std::to_string(step.number) + R"(, "neighbours": [)";
        const char* separator = "";
        for (const NeighbourFact& n : step.looked()) {
            json += separator + std::string(R"({"cell": )") + JsonPoint(n.cell) + R"(, "found": )";
            switch (n.found) {
                case NeighbourFound::Outside:
                    json += R"("outside"})";
                    break;
                case NeighbourFound::Wall:
                    json += R"("wall"})";
                    break;
                case NeighbourFound::Numbered:
                    json += R"("numbered"})";
                    break;
                case NeighbourFound::Queued:
                    json += R"("queued", "number": )" + std::to_string(n.value) + "}";
                    break;
            }
            separator = ", ";
        }
        json += "]}";
    }
    return json + (steps.empty() ? "]" : "\n  ]");
}

SolveOutcome SolveLoaded(bool json, bool steps) {
    SolveOutcome outcome;
    if (!PointsInsideField()) {
        outcome.pointsNotSet = true;
        outcome.code = RefusedExit;
        return outcome;
    }
    outcome.path = Solve();
    if (const std::optional<FileNumber> misled = FileNumberOnPath()) {
        outcome.code = RefusedExit;
        outcome.fileNumber = misled;
        outcome.path.clear();
        return outcome;
    }
    outcome.code = outcome.path.empty() ? NoPathExit : SolvedExit;
    if (json) {
        outcome.json = SolutionJson(outcome.path);
    }
    if (steps) {
        outcome.steps = RecordedSteps();
        if (!outcome.path.empty()) {
            outcome.trace = PathChoices();
        }
        if (json) {
            // The object's closing line gives way to one more member.
            assert(outcome.json.ends_with("\n}\n"));
            outcome.json.resize(outcome.json.size() - 3);
            outcome.json += ",\n  \"steps\": " + StepsJson(outcome.steps) + "\n}\n";
        }
    }
    return outcome;
}
