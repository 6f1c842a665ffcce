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

QSize PictureSize(double scale) {
    return QSize(static_cast<int>(std::lround(FieldViewSize.width() * scale)),
                 static_cast<int>(std::lround(FieldViewSize.height() * scale)));
}

void SetUpPicturePdf(QPdfWriter& pdf, double scale) {
    // Pages the picture's size, at 96 dots per inch as the SVG drawing; shapes and text stay
    // vector, the text searchable.
    pdf.setTitle(QStringLiteral("Ripplewalk field"));
    pdf.setCreator(QStringLiteral("Ripplewalk"));
    pdf.setResolution(96);
    pdf.setPageSize(QPageSize(QSizeF(PictureSize(scale)) * 72.0 / 96.0, QPageSize::Point, QString(),
                              QPageSize::ExactMatch));
    pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
}

void PaintPdfPage(QPainter& canvas, const FieldPainter& painter, double scale,
                  const FieldOverlays& overlays) {
    const QRect view(QPoint(0, 0), FieldViewSize);
    canvas.save();
    canvas.scale(scale, scale);
    painter.paint(canvas, view.size(), overlays, view);
    canvas.restore();
}

QImage DrawImage(const FieldPainter& painter, double scale, const FieldOverlays& overlays) {
    const QRect view(QPoint(0, 0), FieldViewSize);
    // Painted at the scale's resolution, as on a screen of that pixel ratio, not enlarged.
    QImage image(PictureSize(scale), QImage::Format_RGB32);
    if (image.isNull()) {
        return image;
    }
    // A fractional scale leaves part of the last pixels outside the view's area.
    image.fill(painter.face());
    // QPainter takes a pixel ratio below 1 for 1 and would draw the top left part only;
    // below 1 the painter scales the drawing down itself.
    image.setDevicePixelRatio(std::max(scale, 1.0));
    {
        QPainter canvas(&image);
        if (scale < 1) {
            canvas.scale(scale, scale);
        }
        painter.paint(canvas, view.size(), overlays, view);
    }
    image.setDevicePixelRatio(1);
    return image;
}

void StylePicture(FieldPainter& painter, bool classroom) {
    if (classroom) {
        StyleReadable(painter);
    } else {
        ApplyFormLook(painter);
    }
}

namespace {

// Each writer paints the field view's area, `view`, into `out` at `scale`; false when the
// picture could not be made.
bool WriteSvg(const FieldPainter& painter, QIODevice& out, double, const QRect& view,
              const QSize& size, const FieldOverlays& overlays) {
    QSvgGenerator svg;
    svg.setOutputDevice(&out);
    svg.setTitle(PictureTitle());
    // At 96 dots per inch a viewer shows one unit of the view box as one pixel.
    svg.setResolution(96);
    svg.setSize(size);
    svg.setViewBox(view);
    QPainter canvas(&svg);
    painter.paint(canvas, view.size(), overlays, view);
    return true;
}

bool WritePdf(const FieldPainter& painter, QIODevice& out, double scale, const QRect&, const QSize&,
              const FieldOverlays& overlays) {
    QPdfWriter pdf(&out);
    SetUpPicturePdf(pdf, scale);
    QPainter canvas(&pdf);
    PaintPdfPage(canvas, painter, scale, overlays);
    return true;
}

bool WritePng(const FieldPainter& painter, QIODevice& out, double scale, const QRect&, const QSize&,
              const FieldOverlays& overlays) {
    const QImage image = DrawImage(painter, scale, overlays);
    // A picture too large for the memory left is a null image, which encodes to nothing.
    return !image.isNull() && image.save(&out, "PNG");
}

struct PictureWriter {
    PictureFormat format;
    // The file name's ending that asks for it, in lower case.
    const char* ending;
    bool (*write)(const FieldPainter& painter, QIODevice& out, double scale, const QRect& view,
                  const QSize& size, const FieldOverlays& overlays);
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

QByteArray DrawPicture(const FieldPainter& painter, PictureFormat format, double scale,
                       const FieldOverlays& overlays) {
    for (const PictureWriter& writer : PictureWriters) {
        if (writer.format != format) {
            continue;
        }
        QByteArray bytes;
        QBuffer out(&bytes);
        out.open(QIODevice::WriteOnly);
        if (!writer.write(painter, out, scale, QRect(QPoint(0, 0), FieldViewSize),
                          PictureSize(scale), overlays)) {
            return {};
        }
        return bytes;
    }
    return {};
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
    // The window's font and colours, with no window; or the Classroom window's.
    FieldPainter painter(request.classroom ? ReadableLook : WindowLook);
    StylePicture(painter, request.classroom);
    // The Classroom window's rings on the step the picture stops at.
    StepRings rings;
    FieldOverlays overlays;
    if (request.classroom && request.step) {
        rings = RingsOf(RecordedStep(CurrentRecordedStep()));
        overlays.taken = rings.taken;
        overlays.numbered = rings.numbered;
    }
    QByteArray picture;
    try {
        picture = DrawPicture(painter, PictureFormatOf(request.out), request.scale, overlays);
    } catch (const std::bad_alloc&) {
        // Encoding a large picture needs memory too; without it there is no picture to write.
    }
    if (!WriteMadeFile(request.out, picture, PictureNotMadeWords())) {
        return RefusedExit;
    }
    return code;
}
