#pragma once

#include "wave.h"

inline constexpr const char* NoValidPathMessage = "No valid path exists!";

// Traces Path from EndPoint back through ever smaller wave numbers and sets PathShown,
// or reports NoValidPathMessage when the end cell holds no wave number. Repaints either way.
// Path never gets more than FieldWidth x FieldHeight entries, the longest path a wave can
// make; a larger number put on the end cell by a field file is cut to that length.
void TracePath(WaveView& view);
