#pragma once

#include <cstdint>

// Where boundary `index` (0 to `count`) of `count` equal cells falls along a view `extent`
// pixels long. The quotient index / count is rounded to a 64-bit significand, multiplied by
// extent and rounded to a 64-bit significand again, then rounded to a whole pixel; every
// rounding goes to the nearest value, ties to even. This is what extended-precision hardware
// computes, and it picks different pixels than exact or double arithmetic for some sizes
// (14 columns in 637 pixels). It is done in integers here so that every processor agrees.
// Needs 1 <= count and 0 <= extent; index is clamped to 0..count.
int32_t ScaledEdge(int32_t index, int32_t count, int32_t extent);
