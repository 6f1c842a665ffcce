#pragma once

// The H.264 video encoder, in a module of its own that the program loads only when it writes
// a video: FFmpeg's libraries and the many codec libraries Debian's libavcodec is linked with
// would otherwise be loaded, and cost time and memory, at every start of the program. A plain
// C interface, so that nothing but these calls crosses into the module.

#include <cstdint>

extern "C" {

struct RipplewalkVideo;

// The results of the calls: 0 done, a positive errno for a failed write, or
// RipplewalkVideoNotMade when the encoder failed.
inline constexpr int RipplewalkVideoNotMade = -1;

// Starts an MP4 file at `path` for frames of `width` x `height` pixels, both even; nothing
// when it could not, with the reason in `result`.
using RipplewalkVideoOpen = RipplewalkVideo* (*)(const char* path, int width, int height,
                                                 int* result);
// Adds a frame of 32-bit pixels, blue, green, red and an unused byte in memory order, `stride`
// bytes a row, shown for `delay` milliseconds.
using RipplewalkVideoAdd = int (*)(RipplewalkVideo* video, const uint8_t* pixels, int stride,
                                   int32_t delay);
// Ends the file.
using RipplewalkVideoFinish = int (*)(RipplewalkVideo* video);
// Frees what the video holds, finished or not.
using RipplewalkVideoClose = void (*)(RipplewalkVideo* video);

}  // extern "C"

// The module's file name; it is found in RIPPLEWALK_MODULE_DIR beside the program's folder.
inline constexpr const char* VideoModuleName = "libripplewalk-video.so";
