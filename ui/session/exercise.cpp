/*
 * Turns a generated field into field file content and takes short seeds from the clock.
 */
#include "exercise.h"

#include <chrono>

FieldFileContent ExerciseFieldContent(const GeneratedField& field) {
    return {field.cells.columns, field.cells.rows, field.cells, field.start, field.end};
}

uint64_t SeedFromClock() {
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    // The remainder keeps the seed between 0 and 999999.
    return static_cast<uint64_t>(
               std::chrono::duration_cast<std::chrono::microseconds>(now).count()) %
           1000000U;
}
