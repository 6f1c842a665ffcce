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
#include <vector>

#include "appinfo.h"
#include "application.h"
#include "field.h"
#include "fielderror.h"
#include "fieldpainter.h"
#include "headless.h"
#include "path.h"
#include "posixfile.h"
#include "readablelook.h"
#include "solve.h"
#include "windowsystem.h"
#include "windowtexts.h"

namespace {

// Qt's options for the application object: the user's, drawing offscreen unless they chose a
// platform, since a picture needs no display.
std::vector<std::string> ExportQtArguments(const std::vector<std::string>& given) {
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

}  // namespace

QSize PictureSize(double scale) {
    return QSize(static_cast<int>(std::lround(FieldViewSize.width() * scale)),
                 static_cast<int>(std::lround(FieldViewSize.height() * scale)));
}

QByteArray DrawPicture(const FieldPainter& painter, PictureFormat format, double scale) {
    const QRect view(QPoint(0, 0), FieldViewSize);
    QByteArray bytes;
    QBuffer out(&bytes);
    out.open(QIODevice::WriteOnly);
    const QSize size = PictureSize(scale);
    if (format == PictureFormat::Svg) {
        QSvgGenerator svg;
        svg.setOutputDevice(&out);
        //: The title of an exported SVG drawing.
        svg.setTitle(QCoreApplication::translate("Headless", "Ripplewalk field"));
        // At 96 dots per inch a viewer shows one unit of the view box as one pixel.
        svg.setResolution(96);
        svg.setSize(size);
        svg.setViewBox(view);
        QPainter canvas(&svg);
        painter.paint(canvas, view.size(), {}, view);
    } else if (format == PictureFormat::Pdf) {
        // One page the picture's size, at 96 dots per inch as the SVG drawing; shapes and text
        // stay vector, the text searchable.
        QPdfWriter pdf(&out);
        pdf.setTitle(QStringLiteral("Ripplewalk field"));
        pdf.setCreator(QStringLiteral("Ripplewalk"));
        pdf.setResolution(96);
        pdf.setPageSize(QPageSize(QSizeF(size) * 72.0 / 96.0, QPageSize::Point, QString(),
                                  QPageSize::ExactMatch));
        pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
        QPainter canvas(&pdf);
        canvas.scale(scale, scale);
        painter.paint(canvas, view.size(), {}, view);
    } else {
        // Painted at the scale's resolution, as on a screen of that pixel ratio, not enlarged.
        QImage image(size, QImage::Format_RGB32);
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
            painter.paint(canvas, view.size(), {}, view);
        }
        image.setDevicePixelRatio(1);
        // A picture too large for the memory left is a null image, which encodes to nothing.
        if (image.isNull() || !image.save(&out, "PNG")) {
            return {};
        }
    }
    return bytes;
}

int ExportPicture(const char* program, const CommandLineRequest& request) {
    SilenceQtMessages();
    const std::string& file = *request.file;
    // The file first: a refused one needs no window system.
    if (const std::optional<QString> refused = ReadFieldFileWords(file)) {
        SayAboutFile(file, *refused);
        return RefusedExit;
    }
    ResetWave();
    int code = SolvedExit;
    if (request.run || request.step) {
        if (!PointsInsideField()) {
            SayAboutFile(file, NoticeWords(Notice::PointsNotSet));
            return RefusedExit;
        }
        SilentView engine;
        if (request.run) {
            RunWave(engine);
            TracePath(engine);
            // A path drawn is a path from the start to the end, or no picture at all.
            if (const std::optional<FileNumber> misled = FileNumberOnPath()) {
                SayAboutFile(file, FileNumberText(*misled));
                return RefusedExit;
            }
            if (!PathShown) {
                SayAboutFile(file, NoticeWords(Notice::NoValidPath));
                code = NoPathExit;
            }
        } else {
            StepWave(engine, *request.step);
        }
    }

    TWindowSystemStart start(program, ExportQtArguments(request.qtArguments),
                             TWindowSystemStart::Purpose::Picture);
    QApplication application(start.argc(), start.argv());
    start.started();
    SetUpApplication();
    // The window's font and colours, with no window; or the Classroom window's.
    FieldPainter painter(request.classroom ? ReadableLook : WindowLook);
    if (request.classroom) {
        StyleReadable(painter);
    } else {
        ApplyFormLook(painter);
    }
    QByteArray picture;
    try {
        picture = DrawPicture(painter, PictureFormatOf(request.out), request.scale);
    } catch (const std::bad_alloc&) {
        // Encoding a large picture needs memory too; without it there is no picture to write.
    }
    if (picture.isEmpty()) {
        SayCannotWrite(request.out,
                       QCoreApplication::translate("Headless", "the picture could not be made."));
        return RefusedExit;
    }
    try {
        ReplaceFileContent(request.out, std::string_view(picture.constData(),
                                                         static_cast<std::size_t>(picture.size())));
    } catch (const FieldFileError& e) {
        SayCannotWrite(request.out, ErrorWords(&e));
        return RefusedExit;
    }
    return code;
}
