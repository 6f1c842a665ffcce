#include "solve.h"

#include <algorithm>
#include <cassert>
#include <cstdio>
#include <exception>

#include "field.h"
#include "fielderror.h"
#include "fieldfile.h"
#include "path.h"
#include "queue.h"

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

std::string Point(CellCoord c) {
    return "(" + std::to_string(c.x) + ", " + std::to_string(c.y) + ")";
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
    SeedWave(view);
    // Each tick of the timer is one step; the one that finds the queue empty completes it.
    while (!WaveDone) {
        doTheWave(view);
    }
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

std::string SolutionText(const std::vector<CellCoord>& path) {
    std::string text = NumberedFieldText() + "\n";
    if (path.empty()) {
        return text + NoValidPathMessage + "\n";
    }
    text += "path:";
    for (const CellCoord c : path) {
        text += " " + Point(c);
    }
    return text + "\nlength: " + std::to_string(path.size() - 1) + "\n";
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
        for (std::size_t i = 0; i < step.neighbours.size(); ++i) {
            const NeighbourFact& n = step.neighbours[i];
            json += (i > 0 ? ", " : "") + std::string(R"({"cell": )") + JsonPoint(n.cell) +
                    R"(, "found": )";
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
        }
        json += "]}";
    }
    return json + (steps.empty() ? "]" : "\n  ]");
}

std::optional<std::string> LoadFieldFile(const std::string& name) {
    try {
        ReadFieldFile(name);
        return std::nullopt;
    } catch (const std::exception& e) {
        return ErrorBoxText(e.what());
    } catch (...) {
        return UnexpectedErrorText;
    }
}

SolveOutcome SolveFile(const std::string& name, bool json, bool steps) {
    SolveOutcome outcome;
    if (const std::optional<std::string> refused = LoadFieldFile(name)) {
        outcome.code = RefusedExit;
        outcome.err = *refused + "\n";
        return outcome;
    }
    if (!PointsInsideField()) {
        outcome.code = RefusedExit;
        outcome.err = std::string(PointsNotSetText) + "\n";
        return outcome;
    }
    outcome.path = Solve();
    outcome.code = outcome.path.empty() ? NoPathExit : SolvedExit;
    outcome.out = json ? SolutionJson(outcome.path) : SolutionText(outcome.path);
    if (steps) {
        outcome.steps = RecordedSteps();
        if (!outcome.path.empty()) {
            outcome.trace = PathChoices();
        }
        if (json) {
            // The object's closing line gives way to one more member.
            assert(outcome.out.ends_with("\n}\n"));
            outcome.out.resize(outcome.out.size() - 3);
            outcome.out += ",\n  \"steps\": " + StepsJson(outcome.steps) + "\n}\n";
        }
    }
    return outcome;
}

int PrintSolution(const std::string& name, bool json, bool steps) {
    const SolveOutcome outcome = SolveFile(name, json, steps);
    std::fwrite(outcome.out.data(), 1, outcome.out.size(), stdout);
    std::fwrite(outcome.err.data(), 1, outcome.err.size(), stderr);
    return outcome.code;
}
