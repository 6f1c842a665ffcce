#pragma once

#include <QString>
#include <optional>

// What the command line `ripplewalk [options] [FILE]` asks of the program.
struct CommandLineRequest {
    // Set when the command line has been answered (help, version) or refused: the program
    // ends with this code and opens no window.
    std::optional<int> exitCode;
    // The field file to open once the window is shown.
    std::optional<QString> file;
};

// The exit code of a refused command line: an unknown option, a missing value or more than
// one file.
inline constexpr int CommandLineRefused = 2;

// Reads the program's arguments. Help and the version are printed to standard output; a
// refused command line is named on standard error with the usage line. Qt's own options
// (-platform, -style, ...) are let through for the application object, which takes them out
// of argv itself. Needs no display: it runs before the application object exists.
CommandLineRequest ParseCommandLine(int argc, char* argv[]);
