/*
 * Copies a whole field, the engine's or a file's, into one value, so a test can compare before and
 * after.
 */
#include "fieldsnapshot.h"

#include "field.h"

// The braces fill FieldSnapshot by position, so both overloads must keep its members' order.
FieldSnapshot TakeFieldSnapshot() {
    return {FieldWidth, FieldHeight, Field.columns, Field.rows, Field.cells, StartPoint, EndPoint};
}

FieldSnapshot TakeFieldSnapshot(const FieldFileContent& field) {
    return {field.width, field.height, field.cells.columns, field.cells.rows, field.cells.cells,
            field.start, field.end};
}

void PrintTo(const FieldSnapshot& f, std::ostream* os) {
    *os << f.width << "x" << f.height << " start (" << f.start.x << ", " << f.start.y << ") end ("
        << f.end.x << ", " << f.end.y << ") " << f.cells.size() << " cells";
}
