#pragma once

#include <cstdint>

// The tools of edit mode; a press acts with the first one set, in this order. Here, below the
// editing, so that the words for each tool need no more than their names.
enum class EditTool : uint8_t { None, Wall, Start, End };
