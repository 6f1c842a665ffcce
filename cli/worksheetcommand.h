#pragma once

#include "commandline.h"

// `ripplewalk --worksheet`: writes the PDF to OUT through a temporary file, so that a failure
// leaves no file and an existing OUT unchanged, after printing the seed when it came from the
// clock. Needs no display. 0 when written; 2, with the reason on standard error, otherwise.
int WriteWorksheet(const char* program, const CommandLineRequest& request);
