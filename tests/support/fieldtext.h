#pragma once

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "field.h"
#include "practice.h"
#include "wave.h"

// Lets test failures show cells as (x, y).
inline void PrintTo(const CellCoord& c, std::ostream* os) {
    *os << "(" << c.x << ", " << c.y << ")";
}

// Puts the engine's state back to how the process starts, then applies the defaults
// that creating the main window sets; the queue is reset too.
void ResetEngine();

// Makes the field from rows of text, one character a cell: '.' free, '#' wall,
// 'S' start, 'E' end, 's' and 'e' start or end on a wall, 'B' start and end on one cell. Points not
// given stay unset.
void LoadField(const std::vector<std::string>& rows);

// The field's values, one row a line, each value followed by one blank ("1 2 -1 ").
std::vector<std::string> FieldValues();

// Practice marks as rows of text, one character a cell of the field: '.' none, 'g' a guess,
// 'R' right, 'm' missed, 'W' wrong; `markAt` reads the mark of (x, y).
std::vector<std::string> MarkRows(const std::function<CellMark(int32_t x, int32_t y)>& markAt);

// Sets Field from rows of blank-separated numbers (the shape FieldValues gives).
void SetFieldValues(const std::vector<std::string>& rows);

// Field-file text: each line followed by CR LF.
std::string Lines(const std::vector<std::string>& lines);

// A WaveView that records every call as a short text: "push 1 2", "pop", "repaint",
// "completed", "notice no path", "notice points not set", "pop back", "push front 1 2".
class RecordingView : public WaveView {
  public:
    std::vector<std::string> calls;

    void pushQueueCell(int32_t x, int32_t y) override;
    void popQueueCell() override;
    void RepaintField() override;
    void WaveCompleted() override;
    void ShowNotice(Notice notice) override;
    void popBackQueueCell() override;
    void pushFrontQueueCell(int32_t x, int32_t y) override;

    int count(const std::string& call) const;
};
