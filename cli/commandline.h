#pragma once

#include <QString>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "exitcodes.h"

// generate.h's and rules.h's; declared here so that the program's tests need not see the
// engine.
enum class Difficulty : uint8_t;
enum class RuleId : uint8_t;

// What each task reads from the command line, declared with the task in commandline.cpp's
// table; the request carries the part of the task asked for.

// --solve, --export, --generate, --worksheet and --check-trace: the rule the wave runs by
// (none: the program's own, 8).
struct RuleOptions {
    RuleId rule{};  // 8
};

// --solve: JSON instead of text; every step of the wave and of the trace told too.
struct SolveOptions {
    bool json = false;
    bool steps = false;
};

// --export: what the picture shows: the field as opened, the wave run to its end with its
// path (run), or what `step` presses of Next Step leave; scaled by `scale`; drawn in the
// Classroom window's readable look instead of the field view's (classroom).
struct ExportOptions {
    bool run = false;
    std::optional<int64_t> step;
    double scale = 1;
    bool classroom = false;
};

// --compare: the rules of the panes, their names checked, the program's own first. The
// picture takes ExportOptions' run, step and scale.
struct CompareOptions {
    std::vector<std::string> compareRules;
};

// --animate: a frame per step or per wave number; the stretch of the run's steps from `from`
// to `to` (none: from the field as opened, to the path); how long a frame stays up. The
// picture's scale and look are ExportOptions'.
struct AnimateOptions {
    enum class Frames : uint8_t { Step, Wave };
    Frames frames = Frames::Step;
    std::optional<int64_t> from;
    std::optional<int64_t> to;
    int32_t delay = 400;
};

// The shortest and the longest time a frame of --animate stays up, in milliseconds.
inline constexpr int32_t MinFrameDelay = 20;
inline constexpr int32_t MaxFrameDelay = 60000;

// --generate and --worksheet: how many exercises, their difficulty, and the series' seed
// (none: drawn from the clock).
struct SeriesOptions {
    int32_t count = 1;
    Difficulty difficulty{};  // easy
    std::optional<uint64_t> seed;
};

// --generate: the folder, bytes as given.
struct GenerateOptions {
    std::string folder;
};

// --worksheet: the paper's size, and the title over every page, its bytes as given (none: the
// program's own).
struct WorksheetOptions {
    enum class Paper : uint8_t { A4, Letter };
    Paper paper = Paper::A4;
    std::optional<std::string> title;
};

// --check-trace: the trace a learner's program printed, bytes as given.
struct CheckTraceOptions {
    std::string trace;
};

// What the command line asks of the program: a task, the usage lines of which the help shows,
// and what every task shares.
struct CommandLineRequest : RuleOptions,
                            SolveOptions,
                            ExportOptions,
                            CompareOptions,
                            AnimateOptions,
                            SeriesOptions,
                            GenerateOptions,
                            WorksheetOptions,
                            CheckTraceOptions {
    enum class Task : uint8_t {
        Window,
        Solve,
        Export,
        Compare,
        Generate,
        Worksheet,
        Animate,
        CheckTrace
    };

    // Set when the command line has been answered (help, version) or refused: the program
    // ends with this code and opens no window.
    std::optional<int> exitCode;
    Task task = Task::Window;
    // The field file to open once the window is shown, or to solve or draw. Its bytes as they
    // were given, which is the name the file system knows, whatever the locale's encoding.
    std::optional<std::string> file;
    // The file written: --export's and --compare's picture, PNG, SVG or PDF by its ending;
    // --worksheet's PDF; --animate's GIF, MP4 or PDF.
    std::string out;
    // --language: the language to show the program in, instead of the user's; only a code
    // that names English or a translated language is taken.
    std::optional<std::string> language;
    // Qt's own options with their values, as given, for the application object. Nothing
    // else: not the program's options, not `--`, not the file, so that a file named like one
    // of Qt's options is not taken for it.
    std::vector<std::string> qtArguments;
};

// The most exercises one --generate or --worksheet makes.
inline constexpr int32_t MaxExerciseCount = 1000;

// The exit code of a refused command line: an unknown option, a missing value or more than
// one file. The same as that of a refused field file.
inline constexpr int CommandLineRefused = RefusedExit;

// Reads the program's arguments and prints nothing: help, the version and a refusal are
// answered by AnswerCommandLine, once the translations are installed. Qt's own options
// (-platform, -style, ...) are collected for the application object. Needs no display and
// no application object.
CommandLineRequest ReadCommandLine(int argc, char* argv[]);

// What ReadCommandLine answered with an exit code, printed in the installed language: help
// and the version to standard output, a refusal on standard error with the usage line.
// Returns the exit code.
int AnswerCommandLine(int argc, char* argv[]);

// Both: the request, with its answer printed where it has one.
CommandLineRequest ParseCommandLine(int argc, char* argv[]);

// Runs the task that `request` asks for, as its declaration says: in the application object
// it needs, with the exit code it ends with.
int RunTask(int argc, char* argv[], const CommandLineRequest& request);
