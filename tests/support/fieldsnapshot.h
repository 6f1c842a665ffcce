#pragma once

#include <cstdint>
#include <ostream>
#include <vector>

#include "cellcoord.h"
#include "fieldformat.h"

// The part of the state that a field file carries, with the grid's own sizes beside the
// field's, so that any change a read makes shows when two snapshots are compared.
struct FieldSnapshot {
    int32_t width, height, columns, rows;
    std::vector<int32_t> cells;
    CellCoord start, end;

    friend bool operator==(const FieldSnapshot&, const FieldSnapshot&) = default;
};

// The current field: FieldWidth, FieldHeight, Field, StartPoint and EndPoint.
FieldSnapshot TakeFieldSnapshot();
// A field that a field file gave.
FieldSnapshot TakeFieldSnapshot(const FieldFileContent& field);

// Lets test failures show a snapshot as "3x2 start (0, 0) end (2, 1) 6 cells".
void PrintTo(const FieldSnapshot& f, std::ostream* os);
