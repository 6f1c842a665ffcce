#pragma once

#include <QString>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "commandline.h"
#include "solve.h"

// What the answers without a window (--solve, --export) share: their messages, which name
// the program and the file as command-line tools do, and their checked output.

// Writes "ripplewalk: FILE: message" as one line to standard error.
void SayAboutFile(const std::string& file, const QString& message);

// Writes "ripplewalk: message" as one line to standard error.
void Say(const QString& message);

// Writes "ripplewalk: cannot write 'NAME': why" as one line to standard error, the name by
// its bytes.
void SayCannotWrite(const std::string& name, const QString& why);

// The title of an exported SVG drawing.
QString PictureTitle();

// Why --export wrote no picture: it could not be made.
QString PictureNotMadeWords();

// Why --animate wrote no animation: its encoder could not make it.
QString AnimationNotMadeWords();

// How far --animate has come, for a line on a terminal.
QString AnimationProgressWords(qint64 done, qint64 total);

// Why --generate wrote no exercise: its folder could not be made.
QString FolderNotMadeWords();

// The words for a file refused because the trace met a number of the file's own.
QString FileNumberText(const FileNumber& number);

// The line that tells the seed drawn from the clock for a series asked for without one, in
// the locale's character set.
std::string SeedLine(uint64_t seed);

// Writes `bytes`, an answer, to standard output; where that fails, says why on standard error.
// True when every byte was written.
bool PrintAnswer(std::string_view bytes);

// Writes `bytes` to standard output and flushes it. Returns the error box's words for what
// went wrong ("Disk full."), or nothing when every byte was written.
std::optional<QString> WriteStandardOutput(std::string_view bytes);

// Keeps Qt's own warnings (a missing runtime folder, fonts, ...) off standard error, where the
// answers without a window print only their own messages. Fatal errors still end the program.
void SilenceQtMessages();

// Reads the field file `name` as Open reads it; nothing when it was read, else the words of
// Open's error box.
std::optional<QString> ReadFieldFileWords(const std::string& name);

// The answer of `--solve` as text: the numbered field, an empty line, then the path and its
// length, or that there is none.
QString AnswerText(const SolveOutcome& outcome);

// `ripplewalk --solve`: the answer on standard output, messages on standard error; returns
// the exit code, 2 also when the answer could not be written.
int SolveCommand(const CommandLineRequest& request);
