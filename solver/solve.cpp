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

SolveOutcome SolveFile(const std::string& name, bool json) {
    if (const std::optional<std::string> refused = LoadFieldFile(name)) {
        return {RefusedExit, "", *refused + "\n"};
    }
    if (!PointsInsideField()) {
        return {RefusedExit, "", std::string(PointsNotSetText) + "\n"};
    }
    const std::vector<CellCoord> path = Solve();
    const int code = path.empty() ? NoPathExit : SolvedExit;
    return {code, json ? SolutionJson(path) : SolutionText(path), ""};
}

int PrintSolution(const std::string& name, bool json) {
    const SolveOutcome outcome = SolveFile(name, json);
    std::fwrite(outcome.out.data(), 1, outcome.out.size(), stdout);
    std::fwrite(outcome.err.data(), 1, outcome.err.size(), stderr);
    return outcome.code;
}
