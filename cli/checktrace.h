#pragma once

#include "commandline.h"

// `ripplewalk --check-trace TRACE.json FILE`: a wave that a learner's own program printed
// (tracejson.h) checked against the program's wave over FILE.

// Runs the task: the report on standard output, 0 when the trace is right, 1 when it differs;
// 2 with one line on standard error when a file is refused.
int CheckTraceCommand(const CommandLineRequest& request);
