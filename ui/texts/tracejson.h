#pragma once

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <variant>

#include "board.h"
#include "cellcoord.h"
#include "mistakes.h"

// A trace that a learner's own program printed, in the shape of `--solve --json --steps`,
// read from JSON into the engine's LearnerTrace. Needs Qt Core and the engine only, so that
// any window can read a trace as `--check-trace` does.

// The largest trace file read: far more than a trace of the largest field takes.
inline constexpr qint64 MaxTraceBytes = 16 * 1024 * 1024;

// Why a file is not such a trace, as facts: the place in it (a JSON path such as
// "steps[3].taken", never translated) and what is wrong there.
struct TraceFault {
    enum class Kind : uint8_t {
        TooLarge,   // more than MaxTraceBytes
        NotJson,    // `detail` is Qt's reason, `low` the byte offset
        NotObject,  // `where` is not a JSON object
        Missing,    // `where` is missing
        NotList,    // `where` is not a list
        NotCell,    // `where` is not a cell [x, y] of two whole numbers
        Outside,    // `where` lies outside the field
        NotNumber,  // `where` is not a whole number from `low` to `high`
        NotFound,   // `where` is not one of the words a neighbour is found as
        Mismatch,   // `where` is not the field's: the trace was made for another field;
                    // a size told is `low`, the field's `high`
    };
    Kind kind = Kind::NotJson;
    QString where;
    QString detail;
    qint64 low = 0;
    qint64 high = 0;
    // Mismatch of "start" or "end": the field's.
    CellCoord fieldCell{-1, -1};
};

// A trace read from `bytes`, or why they are none; coordinates are checked against `board`,
// the field the trace is checked over. Keys the program does not know are left alone.
std::variant<LearnerTrace, TraceFault> ReadTraceJson(const QByteArray& bytes, const Board& board);
