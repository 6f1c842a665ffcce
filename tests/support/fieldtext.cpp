/*
 * Ties the tests' text to the engine's global state: a test clears that state, lays out a field
 * from rows of characters, and reads cell values or marks back as rows. ResetEngine comes before
 * LoadField, since it zeroes the field's size; the helpers that walk the cells take their bounds
 * from FieldWidth and FieldHeight. RecordingView instead turns the wave's calls into an ordered
 * list of texts.
 */
#include "fieldtext.h"

#include <algorithm>
#include <sstream>

#include "queue.h"
#include "waverecord.h"

void ResetEngine() {
    FieldWidth = FieldHeight = 0;
    Field = CellGrid{};
    StartPoint = EndPoint = CellCoord{0, 0};
    Path.clear();
    QueueViewCount = 0;
    EditMode = WallTool = StartTool = EndTool = false;
    WaveRunning = WaveStarted = WaveDone = PathShown = false;
    QueueReset();
    ClearWaveRecord();
    // Comes last, so that the clearing above does not undo the defaults.
    SetFieldDefaults();
}

std::vector<std::string> MarkRows(const std::function<CellMark(int32_t x, int32_t y)>& markAt) {
    std::vector<std::string> rows(static_cast<std::size_t>(FieldHeight),
                                  std::string(static_cast<std::size_t>(FieldWidth), '.'));
    for (int32_t y = 0; y < FieldHeight; ++y) {
        for (int32_t x = 0; x < FieldWidth; ++x) {
            // The mark's number picks the character: 0 gives '.', 1 'g', 4 'W'. The string must
            // therefore follow the order of CellMark's values. Text is indexed row first, Field
            // column first.
            rows[y][x] = ".gRmW"[static_cast<int>(markAt(x, y))];
        }
    }
    return rows;
}

void LoadField(const std::vector<std::string>& rows) {
    // The first row sets the width, so `rows` must not be empty and no later row may be shorter.
    ResizeField(static_cast<int32_t>(rows.front().size()), static_cast<int32_t>(rows.size()));
    // (-1, -1) lies outside every field, so a point missing from the rows is not mistaken for cell
    // (0, 0).
    StartPoint = EndPoint = CellCoord{-1, -1};
    for (int32_t y = 0; y < FieldHeight; ++y) {
        for (int32_t x = 0; x < FieldWidth; ++x) {
            switch (rows[y][x]) {
                case '#':
                    Field[x][y] = -1;
                    break;
                case 'S':
                    StartPoint = {x, y};
                    break;
                case 'E':
                    EndPoint = {x, y};
                    break;
                case 's':
                    Field[x][y] = -1;
                    StartPoint = {x, y};
                    break;
                case 'e':
                    Field[x][y] = -1;
                    EndPoint = {x, y};
                    break;
                case 'B':
                    StartPoint = EndPoint = {x, y};
                    break;
                default:
                    break;
            }
        }
    }
}

std::vector<std::string> FieldValues() {
    std::vector<std::string> rows;
    for (int32_t y = 0; y < FieldHeight; ++y) {
        std::string row;
        for (int32_t x = 0; x < FieldWidth; ++x) {
            row += std::to_string(Field[x][y]) + " ";
        }
        rows.push_back(row);
    }
    return rows;
}

// Leaves the field's size alone, so there may be at most FieldHeight rows. When a row runs out of
// numbers the read fails and its remaining cells keep their values.
void SetFieldValues(const std::vector<std::string>& rows) {
    for (int32_t y = 0; y < static_cast<int32_t>(rows.size()); ++y) {
        std::istringstream in(rows[y]);
        for (int32_t x = 0; x < FieldWidth; ++x) {
            in >> Field[x][y];
        }
    }
}

void RecordingView::pushQueueCell(int32_t x, int32_t y) {
    calls.push_back("push " + std::to_string(x) + " " + std::to_string(y));
}
void RecordingView::popQueueCell() {
    calls.push_back("pop");
}
void RecordingView::RepaintField() {
    calls.push_back("repaint");
}
void RecordingView::WaveCompleted() {
    calls.push_back("completed");
}
void RecordingView::ShowNotice(Notice notice) {
    // Known notices return at once; one without a case falls through to the end and is recorded by
    // its number, so it still shows in a failure.
    switch (notice) {
        case Notice::NoValidPath:
            calls.emplace_back("notice no path");
            return;
        case Notice::PointsNotSet:
            calls.emplace_back("notice points not set");
            return;
    }
    calls.push_back("notice " + std::to_string(static_cast<int>(notice)));
}
void RecordingView::popBackQueueCell() {
    calls.push_back("pop back");
}
void RecordingView::pushFrontQueueCell(int32_t x, int32_t y) {
    calls.push_back("push front " + std::to_string(x) + " " + std::to_string(y));
}

// Compares whole texts: "push 1 2" counts neither "push 1 20" nor "push front 1 2".
int RecordingView::count(const std::string& call) const {
    return static_cast<int>(std::count(calls.begin(), calls.end(), call));
}

std::string Lines(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) {
        text += line + "\r\n";
    }
    return text;
}
