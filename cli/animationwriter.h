#pragma once

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>

class FieldPainter;
struct FieldOverlays;

// The file formats of --animate, by the ending of OUT in any letter case.
enum class AnimationFormat : uint8_t { None, Gif, Mp4, Pdf };
AnimationFormat AnimationFormatOf(const std::string& name);

// Raised when an encoder cannot make the file from frames it was given, as opposed to a
// failed write, which raises the file layer's FieldFileError.
class AnimationNotMade : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// Writes an animation frame by frame into an open file: each frame is drawn by the painter
// when it is added and handed to the encoder at once, so that no more than the frame before
// it is ever held.
class AnimationWriter {
  public:
    virtual ~AnimationWriter() = default;
    // The picture `painter` paints of the field's state now, with `overlays`, shown for
    // `delay` milliseconds.
    virtual void add(const FieldPainter& painter, const FieldOverlays& overlays, int32_t delay) = 0;
    // Ends the file; nothing is added after it.
    virtual void finish() = 0;

  protected:
    AnimationWriter() = default;
    AnimationWriter(const AnimationWriter&) = default;
    AnimationWriter& operator=(const AnimationWriter&) = default;
};

// A writer of `format` for pictures at `scale` (as --export's) into the file open as `fd`,
// whose name is `path`.
std::unique_ptr<AnimationWriter> MakeAnimationWriter(AnimationFormat format, int fd,
                                                     const std::string& path, double scale);

// The writers of each format.
std::unique_ptr<AnimationWriter> MakeGifWriter(int fd, double scale);
std::unique_ptr<AnimationWriter> MakeVideoWriter(const std::string& path, double scale);
std::unique_ptr<AnimationWriter> MakePdfWriter(int fd, double scale);
