#include "export.h"

#include <QApplication>
#include <QBuffer>
#include <QFontInfo>
#include <QImage>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgGenerator>
#include <algorithm>
#include <cmath>
#include <new>
#include <optional>
#include <string_view>
#include <vector>

#include "appinfo.h"
#include "application.h"
#include "field.h"
#include "fielderror.h"
#include "fieldpainter.h"
#include "headless.h"
#include "language.h"
#include "path.h"
#include "posixfile.h"
#include "readablelook.h"
#include "rules.h"
#include "silentview.h"
#include "solve.h"
#include "waverecord.h"
#include "windowsystem.h"
#include "windowtexts.h"

std::vector<std::string> PictureQtArguments(const std::vector<std::string>& given) {
    std::vector<std::string> arguments = given;
    for (const std::string& argument : given) {
        if (argument == "-platform") {
            return arguments;
        }
    }
    arguments.emplace_back("-platform");
    arguments.emplace_back("offscreen");
    return arguments;
}

QSize ScaledSize(QSize size, double scale) {
    return QSize(static_cast<int>(std::lround(size.width() * scale)),
                 static_cast<int>(std::lround(size.height() * scale)));
}

QSize PictureSize(double scale) {
    return ScaledSize(FieldViewSize, scale);
}

namespace {

// Pages of `size` pixels at 96 dots per inch, as the SVG drawing; shapes and text stay
// vector, the text searchable.
void SetUpPdfPages(QPdfWriter& pdf, QSize size) {
    pdf.setTitle(QStringLiteral("Ripplewalk field"));
    pdf.setCreator(QStringLiteral("Ripplewalk"));
    pdf.setResolution(96);
    pdf.setPageSize(
        QPageSize(QSizeF(size) * 72.0 / 96.0, QPageSize::Point, QString(), QPageSize::ExactMatch));
    pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
}

// `drawing` painted into an image of `size` pixels at `scale`'s resolution; null when there is
// no memory for it.
QImage DrawImage(const PictureDrawing& drawing, double scale, QSize size) {
    // Painted at the scale's resolution, as on a screen of that pixel ratio, not enlarged.
    QImage image(size, QImage::Format_RGB32);
    if (image.isNull()) {
        return image;
    }
    // A fractional scale leaves part of the last pixels outside the view's area.
    image.fill(drawing.face);
    // QPainter takes a pixel ratio below 1 for 1 and would draw the top left part only;
    // below 1 the painter scales the drawing down itself.
    image.setDevicePixelRatio(std::max(scale, 1.0));
    {
        QPainter canvas(&image);
        if (scale < 1) {
            canvas.scale(scale, scale);
        }
        drawing.paint(canvas);
    }
    image.setDevicePixelRatio(1);
    return image;
}

// The field view's picture that `painter` paints.
PictureDrawing FieldDrawing(const FieldPainter& painter, const FieldOverlays& overlays) {
    const QRect view(QPoint(0, 0), FieldViewSize);
    return {FieldViewSize, painter.face(), [&painter, &overlays, view](QPainter& canvas) {
                painter.paint(canvas, view.size(), overlays, view);
            }};
}

}  // namespace

void SetUpPicturePdf(QPdfWriter& pdf, double scale) {
    SetUpPdfPages(pdf, PictureSize(scale));
}

void PaintPdfPage(QPainter& canvas, const FieldPainter& painter, double scale,
                  const FieldOverlays& overlays) {
    canvas.save();
    canvas.scale(scale, scale);
    FieldDrawing(painter, overlays).paint(canvas);
    canvas.restore();
}

QImage DrawImage(const FieldPainter& painter, double scale, const FieldOverlays& overlays) {
    return DrawImage(FieldDrawing(painter, overlays), scale, PictureSize(scale));
}

void StylePicture(FieldPainter& painter, bool classroom) {
    if (classroom) {
        StyleReadable(painter);
    } else {
        ApplyFormLook(painter);
    }
}

namespace {

// Each writer paints `drawing` into `out` at `scale`, the drawing's area being `view`; false
// when the picture could not be made.
bool WriteSvg(const PictureDrawing& drawing, QIODevice& out, double, const QRect& view,
              const QSize& size) {
    QSvgGenerator svg;
    svg.setOutputDevice(&out);
    svg.setTitle(PictureTitle());
    // At 96 dots per inch a viewer shows one unit of the view box as one pixel.
    svg.setResolution(96);
    svg.setSize(size);
    svg.setViewBox(view);
    QPainter canvas(&svg);
    drawing.paint(canvas);
    return true;
}

bool WritePdf(const PictureDrawing& drawing, QIODevice& out, double scale, const QRect&,
              const QSize& size) {
    QPdfWriter pdf(&out);
    SetUpPdfPages(pdf, size);
    QPainter canvas(&pdf);
    canvas.scale(scale, scale);
    drawing.paint(canvas);
    return true;
}

bool WritePng(const PictureDrawing& drawing, QIODevice& out, double scale, const QRect&,
              const QSize& size) {
    const QImage image = DrawImage(drawing, scale, size);
    // A picture too large for the memory left is a null image, which encodes to nothing.
    return !image.isNull() && image.save(&out, "PNG");
}

struct PictureWriter {
    PictureFormat format;
    // The file name's ending that asks for it, in lower case.
    const char* ending;
    bool (*write)(const PictureDrawing& drawing, QIODevice& out, double scale, const QRect& view,
                  const QSize& size);
};

const PictureWriter PictureWriters[] = {
    {PictureFormat::Png, ".png", &WritePng},
    {PictureFormat::Svg, ".svg", &WriteSvg},
    {PictureFormat::Pdf, ".pdf", &WritePdf},
};

}  // namespace

PictureFormat PictureFormatOf(const std::string& name) {
    const QString lower = QString::fromLatin1(name.c_str()).toLower();
    for (const PictureWriter& writer : PictureWriters) {
        if (lower.endsWith(QLatin1String(writer.ending))) {
            return writer.format;
        }
    }
    return PictureFormat::None;
}

QByteArray DrawPicture(const PictureDrawing& drawing, PictureFormat format, double scale) {
    for (const PictureWriter& writer : PictureWriters) {
        if (writer.format != format) {
            continue;
        }
        QByteArray bytes;
        QBuffer out(&bytes);
        out.open(QIODevice::WriteOnly);
        if (!writer.write(drawing, out, scale, QRect(QPoint(0, 0), drawing.size),
                          ScaledSize(drawing.size, scale))) {
            return {};
        }
        return bytes;
    }
    return {};
}

QByteArray DrawPicture(const FieldPainter& painter, PictureFormat format, double scale,
                       const FieldOverlays& overlays) {
    return DrawPicture(FieldDrawing(painter, overlays), format, scale);
}

namespace {

// Draws `run` as --export does, through `draw` given the painter and the overlays.
template <typename Draw>
auto DrawExported(const WaveRun& run, const ExportOptions& options, bool rings, Draw draw) {
    // The window's font and colours, with no window; or the Classroom window's.
    FieldPainter painter(options.classroom ? ReadableLook : WindowLook);
    StylePicture(painter, options.classroom);
    painter.setRun(&run);
    StepRings shown;
    FieldOverlays overlays;
    if (options.classroom && rings && run.currentRecordedStep() >= 0) {
        shown = RingsOf(run.recordedStep(run.currentRecordedStep()));
        overlays.taken = shown.taken;
        overlays.numbered = shown.numbered;
    }
    return draw(painter, overlays);
}

}  // namespace

QByteArray ExportedPicture(const WaveRun& run, const ExportOptions& options, PictureFormat format,
                           bool rings) {
    try {
        return DrawExported(run, options, rings,
                            [&](const FieldPainter& painter, const FieldOverlays& overlays) {
                                return DrawPicture(painter, format, options.scale, overlays);
                            });
    } catch (const std::bad_alloc&) {
        // Encoding a large picture needs memory too; without it there is no picture to write.
        return {};
    }
}

QImage ExportedImage(const WaveRun& run, const ExportOptions& options, bool rings) {
    return DrawExported(run, options, rings,
                        [&](const FieldPainter& painter, const FieldOverlays& overlays) {
                            return DrawImage(painter, options.scale, overlays);
                        });
}

void PrepareExportRun(WaveRun& run, const ExportOptions& options) {
    SilentView engine;
    if (options.run) {
        RunWave(run, engine);
        run.trace(engine);
    } else if (options.step) {
        StepWave(run, engine, *options.step);
    }
}

namespace {

// The field read and run as asked, with the exit code the picture ends with, or the refusal's
// code once it has been told.
struct PreparedField {
    int code = SolvedExit;
    bool refused = false;
};

PreparedField PrepareField(const CommandLineRequest& request) {
    const std::string& file = *request.file;
    if (const std::optional<QString> refused = ReadFieldFileWords(file)) {
        SayAboutFile(file, *refused);
        return {RefusedExit, true};
    }
    ProgramRun.rule = *RuleById(request.rule).rule;
    ResetWave();
    PreparedField prepared;
    if (request.run || request.step) {
        if (!PointsInsideField()) {
            SayAboutFile(file, NoticeWords(Notice::PointsNotSet));
            return {RefusedExit, true};
        }
        SilentView engine;
        if (request.run) {
            RunWave(engine);
            TracePath(engine);
            // A path drawn is a path from the start to the end, or no picture at all.
            if (const std::optional<FileNumber> misled = FileNumberOnPath()) {
                SayAboutFile(file, FileNumberText(*misled));
                return {RefusedExit, true};
            }
            if (!PathShown) {
                SayAboutFile(file, NoticeWords(Notice::NoValidPath));
                prepared.code = NoPathExit;
            }
        } else {
            StepWave(engine, *request.step);
        }
    }
    return prepared;
}

}  // namespace

TPictureApplication::TPictureApplication(const char* program, const CommandLineRequest& request)
    : start_(program, PictureQtArguments(request.qtArguments), request.language,
             TWindowSystemStart::Purpose::Picture),
      application_(start_.argc(), start_.argv()) {
    start_.started();
    SetUpApplication();
    translations_.emplace(request.language);
}

bool WriteMadeFile(const std::string& out, const QByteArray& bytes, const QString& notMade) {
    if (bytes.isEmpty()) {
        SayCannotWrite(out, notMade);
        return false;
    }
    try {
        ReplaceFileContent(
            out, std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    } catch (const FieldFileError& e) {
        SayCannotWrite(out, ErrorWords(&e));
        return false;
    }
    return true;
}

int ExportPicture(const char* program, const CommandLineRequest& request) {
    SilenceQtMessages();
    // The file first: a refused one needs no window system. Its messages are told in the
    // user's language, by an application object for the words alone.
    PreparedField prepared;
    {
        const TWordsApplication words(const_cast<char*>(program), request.language);
        prepared = PrepareField(request);
    }
    if (prepared.refused) {
        return prepared.code;
    }
    const int code = prepared.code;

    const TPictureApplication application(program, request);
    // The Classroom window's rings on the step the picture stops at.
    const QByteArray picture = ExportedPicture(ProgramRun, request, PictureFormatOf(request.out),
                                               request.step.has_value());
    if (!WriteMadeFile(request.out, picture, PictureNotMadeWords())) {
        return RefusedExit;
    }
    return code;
}
