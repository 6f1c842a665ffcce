#pragma once

#include <string>
#include <string_view>

#include "fielderror.h"
#include "fieldformat.h"

// The current field (FieldWidth, FieldHeight, Field, StartPoint, EndPoint) as a field
// file holds it.
FieldFileContent CurrentField();

// Saves the current field to the file `name`, replacing any content it had; changes no
// state. The new content goes to a temporary file in the same folder that is renamed over
// the target once it is on disk, so a failure leaves an existing target exactly as it was.
// An existing target keeps its permissions; a symbolic link stays a link and the file it
// points to is replaced.
void WriteFieldFile(const std::string& name);
// The same for a field other than the current one.
void WriteFieldFile(const std::string& name, const FieldFileContent& field);

// Makes a write past the file-size limit (ulimit -f) fail with EFBIG, which a save
// reports as a full disk and survives, instead of raising SIGXFSZ, which by default ends
// the program with the field unsaved and the save's temporary file left behind. The
// program calls it first thing.
void IgnoreFileSizeLimitSignal();

// Opens the field in the file `name`: sets FieldWidth, FieldHeight, Field, StartPoint
// and EndPoint from it, and nothing else. All or nothing: on any error the state is left
// exactly as it was. Widths and heights outside MinFieldSide to MaxFieldSide are refused
// as invalid input, a file of more than MaxFieldFileSize bytes as too large (before it is
// read when its size shows it, as soon as the reading passes that size when not).
void ReadFieldFile(const std::string& name);
// The same for field-file text held in memory, such as a paste: the same rules, the same
// errors, all or nothing.
void ReadFieldText(std::string_view text);
