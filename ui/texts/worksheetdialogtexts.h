#pragma once

#include <QString>
#include <cstdint>

// The Worksheet dialog's sentences, formed through Qt's translation under the context
// "WorksheetDialog".

// What the dialog says once the worksheet is written: the file and the seed that gives it
// again.
QString WorksheetWrittenWords(const QString& fileName, uint64_t seed);
// What it says when the file could not be written, and why.
QString WorksheetNotWrittenWords(const QString& fileName, const QString& reason);
// What it says when the writing was cancelled.
QString WorksheetCancelledWords();
// What it says of a seed that is not a whole number in range.
QString WorksheetSeedRefusedWords();
// The progress box's line while the worksheet is made.
QString WorksheetProgressWords();
