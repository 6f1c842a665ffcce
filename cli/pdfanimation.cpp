#include <QIODevice>
#include <QPainter>
#include <QPdfWriter>
#include <optional>
#include <string>

#include "animationwriter.h"
#include "export.h"
#include "posixfile.h"

namespace {

// The open file as a device for Qt's PDF writer, which writes many small pieces and cannot be
// told of a failed write: the pieces are gathered and written a block at a time, and the
// first failure is kept and raised after each page.
class FileDevice final : public QIODevice {
  public:
    explicit FileDevice(int fd) : fd_(fd) { open(QIODevice::WriteOnly); }
    bool isSequential() const override { return true; }
    // Writes what is gathered; raises the first failure.
    void push() {
        if (!failure_ && !gathered_.empty()) {
            try {
                WriteToFile(fd_, gathered_);
            } catch (const FieldFileError& e) {
                failure_ = e;
            }
            gathered_.clear();
        }
        if (failure_) {
            throw *failure_;
        }
    }

  protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* data, qint64 length) override {
        if (failure_) {
            return -1;
        }
        gathered_.append(data, static_cast<std::size_t>(length));
        return length;
    }

  private:
    int fd_;
    std::string gathered_;
    std::optional<FieldFileError> failure_;
};

// A PDF with a page per frame, each drawn as --export draws its PDF picture: vector, the
// numbers searchable text. Qt writes each page out as it is finished.
class PdfWriter final : public AnimationWriter {
  public:
    PdfWriter(int fd, double scale) : device_(fd), pdf_(&device_), scale_(scale) {
        SetUpPicturePdf(pdf_, scale);
    }

    void add(const FieldPainter& painter, const FieldOverlays& overlays, int32_t) override {
        if (!canvas_.isActive()) {
            if (!canvas_.begin(&pdf_)) {
                throw AnimationNotMade("pdf");
            }
        } else if (!pdf_.newPage()) {
            throw AnimationNotMade("pdf");
        }
        PaintPdfPage(canvas_, painter, scale_, overlays);
        device_.push();
    }

    void finish() override {
        if (!canvas_.isActive() || !canvas_.end()) {
            throw AnimationNotMade("pdf");
        }
        device_.push();
    }

  private:
    FileDevice device_;
    QPdfWriter pdf_;
    QPainter canvas_;
    double scale_;
};

}  // namespace

std::unique_ptr<AnimationWriter> MakePdfWriter(int fd, double scale) {
    return std::make_unique<PdfWriter>(fd, scale);
}
