#include <gif_lib.h>

#include <QImage>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "animationwriter.h"
#include "export.h"
#include "fieldcolours.h"
#include "fieldpainter.h"
#include "posixfile.h"

namespace {

// The colours of one frame's changed area, each with its index in the frame's colour table.
// Open addressing over the RGB value: a frame's area holds few colours, and looking a pixel up
// must cost next to nothing.
class ColourIndex {
  public:
    ColourIndex() { clear(); }
    void clear() {
        slots_.fill(Empty);
        colours_.clear();
    }
    // The colour's number in order of first sight.
    uint32_t add(QRgb rgb) {
        const uint32_t key = rgb & 0xffffffU;
        uint32_t slot = Hash(key);
        while (slots_[slot] != Empty) {
            if (colours_[slots_[slot]] == key) {
                return slots_[slot];
            }
            slot = (slot + 1) & (Slots - 1);
        }
        if (colours_.size() >= MaxColours) {
            return Full;
        }
        slots_[slot] = static_cast<uint32_t>(colours_.size());
        colours_.push_back(key);
        return slots_[slot];
    }
    const std::vector<uint32_t>& colours() const { return colours_; }

    // Past this many the table stops growing; a frame beyond it is rare enough to look at
    // twice.
    static constexpr std::size_t MaxColours = 4096;
    static constexpr uint32_t Full = 0xffffffffU;

  private:
    static constexpr uint32_t Slots = 8192;
    static constexpr uint32_t Empty = 0xffffffffU;
    static uint32_t Hash(uint32_t key) { return (key * 2654435761U) >> 19; }
    std::array<uint32_t, Slots> slots_{};
    std::vector<uint32_t> colours_;
};

uint32_t Distance(uint32_t a, uint32_t b) {
    const auto part = [](uint32_t c, int shift) { return static_cast<int>((c >> shift) & 0xffU); };
    const int r = part(a, 16) - part(b, 16);
    const int g = part(a, 8) - part(b, 8);
    const int bl = part(a, 0) - part(b, 0);
    return static_cast<uint32_t>(r * r + g * g + bl * bl);
}

// An animated GIF: a first frame whole, then each frame as the rectangle in which it differs
// from the one before, drawn over it, each with a colour table of its own. Each table holds
// the rectangle's colours exactly while there are at most 256 of them, as in the looks'
// pictures, whose fills and edges are few colours and whose antialiased numbers add a few
// more per fill; beyond that the look's own colours stay exact and the shades between them
// take the nearest of 256 spread over them.
class GifWriter final : public AnimationWriter {
  public:
    GifWriter(int fd, double scale) : fd_(fd), scale_(scale) {
        int error = 0;
        gif_ = EGifOpen(this, &GifWriter::Output, &error);
        if (gif_ == nullptr) {
            throw AnimationNotMade("giflib");
        }
        EGifSetGifVersion(gif_, true);
    }
    GifWriter(const GifWriter&) = delete;
    GifWriter& operator=(const GifWriter&) = delete;
    ~GifWriter() override {
        if (gif_ != nullptr) {
            int error = 0;
            EGifCloseFile(gif_, &error);
        }
    }

    void add(const FieldPainter& painter, const FieldOverlays& overlays, int32_t delay) override {
        QImage image = DrawImage(painter, scale_, overlays);
        if (image.isNull()) {
            throw AnimationNotMade("frame");
        }
        if (previous_.isNull()) {
            start(image.size());
        }
        put(Changed(image), image, delay, LookColours(painter));
        flush();
        previous_ = std::move(image);
    }

    void finish() override {
        if (previous_.isNull()) {
            throw AnimationNotMade("no frames");
        }
        int error = 0;
        const int closed = EGifCloseFile(gif_, &error);
        gif_ = nullptr;
        if (closed != GIF_OK) {
            throw AnimationNotMade("giflib");
        }
        flush();
    }

  private:
    static int Output(GifFileType* gif, const GifByteType* bytes, int length) {
        auto* self = static_cast<GifWriter*>(gif->UserData);
        self->pending_.append(reinterpret_cast<const char*>(bytes),
                              static_cast<std::size_t>(length));
        return length;
    }

    // Written after each frame, outside giflib, so that a failed write raises its error.
    void flush() {
        WriteToFile(fd_, pending_);
        pending_.clear();
    }

    void check(int result) const {
        if (result != GIF_OK) {
            throw AnimationNotMade("giflib");
        }
    }

    void start(QSize size) {
        check(EGifPutScreenDesc(gif_, size.width(), size.height(), 8, 0, nullptr));
        // Played again and again, as a slide shows it.
        static const char loopName[] = "NETSCAPE2.0";
        static const GifByteType loopForever[] = {1, 0, 0};
        check(EGifPutExtensionLeader(gif_, APPLICATION_EXT_FUNC_CODE));
        check(EGifPutExtensionBlock(gif_, 11, loopName));
        check(EGifPutExtensionBlock(gif_, 3, loopForever));
        check(EGifPutExtensionTrailer(gif_));
    }

    // Where `image` differs from the frame before; the whole of it for the first. A frame
    // like the one before still takes one pixel, to keep its time.
    QRect Changed(const QImage& image) const {
        const QRect all(QPoint(0, 0), image.size());
        if (previous_.isNull()) {
            return all;
        }
        const auto row = [](const QImage& i, int y) {
            return reinterpret_cast<const QRgb*>(i.constScanLine(y));
        };
        const std::size_t rowBytes = static_cast<std::size_t>(image.width()) * sizeof(QRgb);
        int top = 0;
        while (top < image.height() &&
               std::memcmp(row(image, top), row(previous_, top), rowBytes) == 0) {
            ++top;
        }
        if (top == image.height()) {
            return {0, 0, 1, 1};
        }
        int bottom = image.height() - 1;
        while (std::memcmp(row(image, bottom), row(previous_, bottom), rowBytes) == 0) {
            --bottom;
        }
        int left = image.width();
        int right = -1;
        for (int y = top; y <= bottom; ++y) {
            const QRgb* now = row(image, y);
            const QRgb* before = row(previous_, y);
            int x = 0;
            while (x < left && now[x] == before[x]) {
                ++x;
            }
            left = std::min(left, x);
            int r = image.width() - 1;
            while (r > right && now[r] == before[r]) {
                --r;
            }
            right = std::max(right, r);
        }
        return {left, top, right - left + 1, bottom - top + 1};
    }

    // The colours the look draws with, which stay exact whatever else a frame holds.
    static std::vector<uint32_t> LookColours(const FieldPainter& painter) {
        const FieldColourTable& c = painter.colours();
        std::vector<uint32_t> colours;
        for (const QRgb rgb :
             {painter.face().rgb(), painter.ink().rgb(), c.line, c.wall, c.numbered, c.start, c.end,
              c.path, c.tree, TakenRingColour, NumberedRingColour, qRgb(255, 255, 255)}) {
            const uint32_t key = rgb & 0xffffffU;
            if (std::find(colours.begin(), colours.end(), key) == colours.end()) {
                colours.push_back(key);
            }
        }
        return colours;
    }

    void put(const QRect& area, const QImage& image, int32_t delay,
             const std::vector<uint32_t>& look) {
        indices_.resize(static_cast<std::size_t>(area.width()) *
                        static_cast<std::size_t>(area.height()));
        colours_.clear();
        bool overflow = false;
        std::size_t at = 0;
        for (int y = area.top(); y <= area.bottom(); ++y) {
            const QRgb* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
            for (int x = area.left(); x <= area.right(); ++x) {
                const uint32_t index = colours_.add(line[x]);
                overflow = overflow || index > 255;
                indices_[at++] = static_cast<GifByteType>(index);
            }
        }
        std::vector<uint32_t> table = colours_.colours();
        if (overflow) {
            table = reduce(area, image, look);
        }
        int size = 2;
        while (size < static_cast<int>(table.size())) {
            size *= 2;
        }
        std::vector<GifColorType> entries(static_cast<std::size_t>(size), GifColorType{0, 0, 0});
        for (std::size_t i = 0; i < table.size(); ++i) {
            entries[i] = {static_cast<GifByteType>(table[i] >> 16),
                          static_cast<GifByteType>(table[i] >> 8),
                          static_cast<GifByteType>(table[i])};
        }
        ColorMapObject* map = GifMakeMapObject(size, entries.data());
        if (map == nullptr) {
            throw AnimationNotMade("giflib");
        }
        GraphicsControlBlock control{};
        control.DisposalMode = DISPOSE_DO_NOT;
        control.UserInputFlag = false;
        // Hundredths of a second.
        control.DelayTime = static_cast<int>(std::lround(delay / 10.0));
        control.TransparentColor = NO_TRANSPARENT_COLOR;
        GifByteType extension[4];
        EGifGCBToExtension(&control, extension);
        int result = EGifPutExtension(gif_, GRAPHICS_EXT_FUNC_CODE, 4, extension);
        if (result == GIF_OK) {
            result = EGifPutImageDesc(gif_, area.left(), area.top(), area.width(), area.height(),
                                      false, map);
        }
        GifFreeMapObject(map);
        check(result);
        check(EGifPutLine(gif_, indices_.data(), static_cast<int>(indices_.size())));
    }

    // More than 256 colours in the area: keeps the look's, then again and again the colour
    // farthest from every one kept, so that no shade ends far from its own; maps each colour
    // to the nearest kept, and indexes the area again.
    std::vector<uint32_t> reduce(const QRect& area, const QImage& image,
                                 const std::vector<uint32_t>& look) {
        const std::vector<uint32_t>& seen = colours_.colours();
        std::vector<uint32_t> kept = look;
        std::vector<uint32_t> away(seen.size(), UINT32_MAX);
        const auto keep = [&](uint32_t colour) {
            for (std::size_t i = 0; i < seen.size(); ++i) {
                away[i] = std::min(away[i], Distance(seen[i], colour));
            }
        };
        for (const uint32_t colour : look) {
            keep(colour);
        }
        while (kept.size() < 256) {
            const auto farthest = std::max_element(away.begin(), away.end());
            if (farthest == away.end() || *farthest == 0) {
                break;
            }
            const uint32_t colour = seen[static_cast<std::size_t>(farthest - away.begin())];
            kept.push_back(colour);
            keep(colour);
        }
        ColourIndex nearest;
        std::vector<GifByteType> choice;
        std::size_t at = 0;
        for (int y = area.top(); y <= area.bottom(); ++y) {
            const QRgb* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
            for (int x = area.left(); x <= area.right(); ++x) {
                const uint32_t colour = line[x] & 0xffffffU;
                const uint32_t seen = nearest.add(colour);
                if (seen != ColourIndex::Full && seen < choice.size()) {
                    indices_[at++] = choice[seen];
                    continue;
                }
                std::size_t best = 0;
                for (std::size_t k = 1; k < kept.size(); ++k) {
                    if (Distance(kept[k], colour) < Distance(kept[best], colour)) {
                        best = k;
                    }
                }
                if (seen != ColourIndex::Full) {
                    choice.push_back(static_cast<GifByteType>(best));
                }
                indices_[at++] = static_cast<GifByteType>(best);
            }
        }
        return kept;
    }

    int fd_;
    double scale_;
    GifFileType* gif_ = nullptr;
    std::string pending_;
    QImage previous_;
    ColourIndex colours_;
    std::vector<GifByteType> indices_;
};

}  // namespace

std::unique_ptr<AnimationWriter> MakeGifWriter(int fd, double scale) {
    return std::make_unique<GifWriter>(fd, scale);
}
