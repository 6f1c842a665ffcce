#pragma once

#include <cstdint>

#include "fieldformat.h"
#include "generate.h"

// A generated exercise as the window, Practice and the commands take it.

// The field of a generated exercise as a field file holds it.
FieldFileContent ExerciseFieldContent(const GeneratedField& field);

// A seed from the clock, for a series asked for without one: small enough to read out and type.
uint64_t SeedFromClock();
