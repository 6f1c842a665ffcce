#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "animationwriter.h"
#include "commandline.h"
#include "run.h"

// What one frame of --animate shows: the field as opened, the state that entry `step` of the
// run's steps (as --solve --json --steps lists them, the seeding first) leaves, as
// --export --step `step` draws it, or the path, as --export --run draws it.
struct AnimationFrame {
    enum class Kind : uint8_t { Opened, Step, Path };
    Kind kind = Kind::Opened;
    int64_t step = 0;
    // How long it stays up, in milliseconds.
    int32_t delay = 0;
    bool operator==(const AnimationFrame&) const = default;
};

// The run's shape that the frames are chosen from: for each entry of its steps, the number of
// the cell it took (0 for the seeding and for the step that found the queue empty), and
// whether it ends with a path.
struct RunShape {
    std::vector<int32_t> takenNumbers;
    bool path = false;
};

// The frames of an animation of `run` as `options` ask: the field as opened unless a stretch
// begins at --from, one frame per entry from --from to --to (within the run), or with wave
// frames one per wave number, the last entry of the steps that took cells of that number (the
// seeding and the stretch's ends kept), and the path when the stretch reaches the run's end.
// Each stays up for the delay, the first and the last four times as long.
std::vector<AnimationFrame> ChooseFrames(const RunShape& run, const AnimateOptions& options);

// The shape of the run of `opened`, a run with no wave begun whose points lie inside its board.
RunShape ShapeOf(const WaveRun& opened);

// Raised when the progress callback of WriteAnimationFile asks to stop.
class AnimationCancelled : public std::exception {};

// Writes `frames` of the run of `opened` by `rule` to `out`, in the format its ending names,
// in `look`'s look and scale, through a temporary file: a failure or a cancel leaves no file
// and an existing `out` unchanged. The painter draws a run of its own, so the program's run
// stays as it is. After each frame, `progress` (if any) hears how many of how many are done,
// and returns false to cancel, which raises AnimationCancelled. Raises the file layer's
// FieldFileError or AnimationNotMade when the writing fails.
void WriteAnimationFile(const std::string& out, const Board& opened, const WaveRule& rule,
                        const std::vector<AnimationFrame>& frames, const ExportOptions& look,
                        const std::function<bool(std::size_t, std::size_t)>& progress);

// `ripplewalk --animate`: reads the file, runs the wave, and writes its frames to OUT as an
// animated GIF, an MP4 video or a PDF with a page per frame, through a temporary file, so a
// failure leaves no file and an existing OUT unchanged. Needs no display. Returns the exit
// code: 0, 1 when the run finds no path (the animation is written then too), 2 when the file,
// the points or the writing fail; messages go to standard error, as --export's do.
int WriteAnimation(const char* program, const CommandLineRequest& request);
