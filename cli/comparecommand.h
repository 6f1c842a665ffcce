#pragma once

#include <QSize>

#include "commandline.h"

// A comparison slide's size at scale 1, before --scale: 16 : 9 at full HD, as a projector shows it.
inline constexpr QSize CompareSlideSize(1920, 1080);

// `ripplewalk --compare`: reads the file, runs it by each rule asked for, in step with the
// program's own run as the Compare window's panes are, and writes their picture, the panes side
// by side with their words, to OUT through a temporary file. Needs no display. Returns the exit
// code: 0 when written, 2 when the file, the points or the writing fail; messages go to
// standard error.
int WriteComparison(const char* program, const CommandLineRequest& request);
