/*
 * Draws each frame of an animation as an image and passes its pixels to an H.264 encoder that is
 * loaded at run time. Constructing the writer loads the module, fixes an even frame size and opens
 * the video; frames are then added in order, and finishing must come last. The module reports
 * failures as numbers, which are turned into exceptions here. Destroying the writer closes the
 * video whether or not it was finished.
 */
#include <dlfcn.h>
#include <unistd.h>

#include <QImage>
#include <QPainter>
#include <climits>
#include <string>

#include "animationwriter.h"
#include "export.h"
#include "fieldpainter.h"
#include "posixfile.h"
#include "videoencoder.h"

namespace {

// The video module's calls, from the module beside the program: in the build's lib folder,
// or the package's, each as seen from the folder the program runs from.
struct VideoModule {
    RipplewalkVideoOpen open = nullptr;
    RipplewalkVideoAdd add = nullptr;
    RipplewalkVideoFinish finish = nullptr;
    RipplewalkVideoClose close = nullptr;
};

// Keeps the last slash, so "/usr/bin/ripplewalk" gives "/usr/bin/"; empty when the link cannot be
// read.
std::string ProgramFolder() {
    char self[PATH_MAX];
    const ssize_t length = ::readlink("/proc/self/exe", self, sizeof self - 1);
    if (length <= 0) {
        return {};
    }
    // readlink writes no terminating zero, so the length must bound the string.
    const std::string path(self, static_cast<std::size_t>(length));
    return path.substr(0, path.rfind('/') + 1);
}

const VideoModule& LoadVideoModule() {
    // Runs once, on the first call; a failed load is kept too and not tried again.
    static const VideoModule module = [] {
        VideoModule found;
        const std::string name =
            ProgramFolder() + "../" + RIPPLEWALK_MODULE_DIR + "/" + VideoModuleName;
        // RTLD_NOW makes an unresolved function fail here rather than in the middle of a video.
        void* handle = ::dlopen(name.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (handle == nullptr) {
            return found;
        }
        // The module stays loaded to the end of the program.
        found.open =
            reinterpret_cast<RipplewalkVideoOpen>(::dlsym(handle, "ripplewalk_video_open"));
        found.add = reinterpret_cast<RipplewalkVideoAdd>(::dlsym(handle, "ripplewalk_video_add"));
        found.finish =
            reinterpret_cast<RipplewalkVideoFinish>(::dlsym(handle, "ripplewalk_video_finish"));
        found.close =
            reinterpret_cast<RipplewalkVideoClose>(::dlsym(handle, "ripplewalk_video_close"));
        return found;
    }();
    return module;
}

// A positive result is an errno, so ENOSPC becomes a file error; a negative one, such as
// RipplewalkVideoNotMade, blames the encoder.
void Check(int result) {
    if (result > 0) {
        throw ErrorFromErrno(result);
    }
    if (result != 0) {
        throw AnimationNotMade("video");
    }
}

// Frames of the picture's size, an odd side made even with a line of the picture's face, as
// H.264 in 4:2:0 colour needs, handed to the video module.
class VideoWriter final : public AnimationWriter {
  public:
    VideoWriter(const std::string& path, double scale) : module_(LoadVideoModule()), scale_(scale) {
        if (module_.open == nullptr || module_.add == nullptr || module_.finish == nullptr ||
            module_.close == nullptr) {
            throw AnimationNotMade("no video module");
        }
        const QSize size = PictureSize(scale);
        // A width of 301 becomes 302; 300 stays.
        width_ = size.width() + (size.width() % 2);
        height_ = size.height() + (size.height() % 2);
        int result = 0;
        video_ = module_.open(path.c_str(), width_, height_, &result);
        if (video_ == nullptr) {
            // Check lets 0 pass, so a null video with no reason is given one that throws.
            Check(result != 0 ? result : RipplewalkVideoNotMade);
        }
    }
    VideoWriter(const VideoWriter&) = delete;
    VideoWriter& operator=(const VideoWriter&) = delete;
    ~VideoWriter() override {
        if (video_ != nullptr) {
            module_.close(video_);
        }
    }

    void add(const FieldPainter& painter, const FieldOverlays& overlays, int32_t delay) override {
        QImage image = DrawImage(painter, scale_, overlays);
        if (image.isNull()) {
            throw AnimationNotMade("frame");
        }
        if (image.width() != width_ || image.height() != height_) {
            QImage even(width_, height_, QImage::Format_RGB32);
            even.fill(painter.face());
            // The temporary painter ends with this statement, before the image is moved.
            QPainter(&even).drawImage(0, 0, image);
            image = std::move(even);
        }
        // The module converts the pixels before it returns, so the image need not outlive the
        // call.
        Check(
            module_.add(video_, image.constBits(), static_cast<int>(image.bytesPerLine()), delay));
    }

    // Draws out the frames the encoder still holds and writes the trailer, which closing alone
    // does not do.
    void finish() override { Check(module_.finish(video_)); }

  private:
    const VideoModule& module_;
    double scale_;
    int width_ = 0;
    int height_ = 0;
    RipplewalkVideo* video_ = nullptr;
};

}  // namespace

std::unique_ptr<AnimationWriter> MakeVideoWriter(const std::string& path, double scale) {
    return std::make_unique<VideoWriter>(path, scale);
}
