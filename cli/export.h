#pragma once

#include <QApplication>
#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QSize>
#include <QString>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "commandline.h"
#include "fieldpainter.h"
#include "language.h"
#include "windowsystem.h"

class FieldPainter;
class QPainter;
class QPdfWriter;

// The picture formats of --export, by the ending of OUT in any letter case.
enum class PictureFormat : uint8_t { None, Png, Svg, Pdf };
PictureFormat PictureFormatOf(const std::string& name);

// Qt's options for the application object of a drawing without a window: the user's, drawing
// offscreen unless they chose a platform, since a picture needs no display.
std::vector<std::string> PictureQtArguments(const std::vector<std::string>& given);

// The application object of a drawing without a window (--export, --worksheet): offscreen
// unless the user chose a platform, set up as the window's, in the user's language.
class TPictureApplication {
  public:
    TPictureApplication(const char* program, const CommandLineRequest& request);

  private:
    TWindowSystemStart start_;
    QApplication application_;
    std::optional<TTranslations> translations_;
};

// Writes `bytes`, the picture or document made for `out`, through a temporary file, so a
// failure leaves no file and an existing one unchanged. When nothing was made (`bytes` is
// empty) says `notMade`, when the writing fails says why. True when written.
bool WriteMadeFile(const std::string& out, const QByteArray& bytes, const QString& notMade);

// `size` at `scale`, rounded to whole pixels.
QSize ScaledSize(QSize size, double scale);
// A picture's size in pixels at `scale`: the field view's, rounded to whole pixels.
QSize PictureSize(double scale);

// What a picture shows: a drawing of `size` at scale 1, its origin the top-left corner, on
// `face`.
struct PictureDrawing {
    QSize size;
    QColor face;
    std::function<void(QPainter& canvas)> paint;
};

// `drawing` by the format's writer: PNG of ScaledSize(size, scale) pixels painted at that
// resolution, SVG with its shapes and text, or PDF: that drawing on one page of the picture's
// size. Empty when it could not be made.
QByteArray DrawPicture(const PictureDrawing& drawing, PictureFormat format, double scale);
// The window's font and colours on `painter`, with no window; or the Classroom window's when
// `classroom`, whose look the painter was made with.
void StylePicture(FieldPainter& painter, bool classroom);

// The PNG picture's image: PictureSize(scale) pixels painted at that resolution; null when
// there is no memory for it.
QImage DrawImage(const FieldPainter& painter, double scale, const FieldOverlays& overlays = {});

// The PDF picture's pages: the picture's size, no margins; and one page's drawing, vector.
void SetUpPicturePdf(QPdfWriter& pdf, double scale);
void PaintPdfPage(QPainter& canvas, const FieldPainter& painter, double scale,
                  const FieldOverlays& overlays);

// The picture that `painter` paints of the current state in the field view's size, by the
// format's writer: PNG of PictureSize(scale) pixels painted at that resolution, SVG with a
// shape per filled cell and the numbers as text, or PDF: that drawing on one page of the
// picture's size. `overlays` are drawn over the field state. Empty when it could not be made.
QByteArray DrawPicture(const FieldPainter& painter, PictureFormat format, double scale,
                       const FieldOverlays& overlays = {});

// What --export draws of `run` as it stands: the look, the scale and, with `rings` in the
// Classroom window's look, the rings of the run's last step. The painter draws `run`, not the
// program's own, so that a window can draw a copy of its field. Empty when it could not be made.
QByteArray ExportedPicture(const WaveRun& run, const ExportOptions& options, PictureFormat format,
                           bool rings);
// The same as an image, for a preview: as the PNG picture is drawn.
QImage ExportedImage(const WaveRun& run, const ExportOptions& options, bool rings);

// `run`, with no wave begun, brought where --export's options take the field it reads: the
// wave run to its end and the path traced (run), or what `step` presses of Next Step leave;
// unchanged otherwise. Needs both points inside the field for a run or a step.
void PrepareExportRun(WaveRun& run, const ExportOptions& options);

// `ripplewalk --export`: reads the file, runs the wave as asked, and writes the picture to
// OUT through a temporary file, so a failure leaves no file and an existing OUT unchanged.
// Needs no display: without a -platform of the user's it draws on Qt's offscreen platform.
// Returns the exit code: 0, 1 when --run finds no path (the picture is written then too), 2
// when the file, the points or the writing fail; messages go to standard error.
int ExportPicture(const char* program, const CommandLineRequest& request);
