#include "comparecommand.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <new>
#include <optional>
#include <span>
#include <vector>

#include "comparepicture.h"
#include "comparetexts.h"
#include "export.h"
#include "field.h"
#include "followingrun.h"
#include "headless.h"
#include "language.h"
#include "rules.h"
#include "runfigures.h"
#include "silentview.h"
#include "solve.h"
#include "windowtexts.h"

namespace {

// The runs of the panes, in the order the command line asks for them.
std::vector<WaveRun> RunPanes(const CommandLineRequest& request) {
    // The program's own run, as --run or --step leave it, which every pane keeps step with
    // as the Compare window's panes keep step with the main window's run. The caller has
    // checked the points when a run is asked for.
    WaveRun leader(ProgramRun.board);
    SilentView view;
    if (request.run) {
        leader.complete(view);
    } else if (request.step) {
        // As presses of Next Step: the first seeds, each later one steps.
        leader.seed(view);
        for (int64_t i = 0; i < *request.step && !leader.done; ++i) {
            leader.step(view);
        }
    }
    std::vector<WaveRun> runs;
    for (const std::string& name : request.compareRules) {
        runs.emplace_back(ProgramRun.board, *FindRule(name)->rule);
        StepInLine(runs.back(), leader);
    }
    return runs;
}

// The panes, and under them what their marks and figures mean, as the window's legend says.
void PaintSlide(QPainter& canvas, const ComparePicture& comparison,
                std::span<const ComparePane> panes) {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(ComparePicture::TextPixels(CompareSlideSize.width() / 2));
    const QFontMetrics metrics(font);
    const int margin = metrics.height();
    const QRect legend(margin, 0, CompareSlideSize.width() - 2 * margin, 100000);
    const int height =
        metrics.boundingRect(legend, Qt::TextWordWrap | Qt::AlignHCenter, CompareLegend()).height();
    const QSize panesSize(CompareSlideSize.width(), CompareSlideSize.height() - height - margin);
    comparison.paint(canvas, panesSize, panes);
    canvas.save();
    canvas.setFont(font);
    canvas.setPen(Qt::black);
    canvas.drawText(QRect(legend.left(), panesSize.height(), legend.width(), height),
                    Qt::TextWordWrap | Qt::AlignHCenter, CompareLegend());
    canvas.restore();
}

}  // namespace

int WriteComparison(const char* program, const CommandLineRequest& request) {
    SilenceQtMessages();
    const std::string& file = *request.file;
    {
        // The file first: a refused one needs no window system.
        const TWordsApplication words(const_cast<char*>(program), request.language);
        if (const std::optional<QString> refused = ReadFieldFileWords(file)) {
            SayAboutFile(file, *refused);
            return RefusedExit;
        }
        if ((request.run || request.step) && !PointsInsideField()) {
            SayAboutFile(file, NoticeWords(Notice::PointsNotSet));
            return RefusedExit;
        }
    }
    const TPictureApplication application(program, request);
    const std::vector<WaveRun> runs = RunPanes(request);
    std::vector<ComparePane> shown;
    for (std::size_t i = 0; i < runs.size(); ++i) {
        WaveRun whole = runs[i];
        SilentView view;
        if (whole.board.pointsInside()) {
            whole.complete(view);
        }
        shown.push_back(
            {&runs[i], ComparePaneWords(*FindRule(request.compareRules[i]), FiguresOf(runs[i]),
                                        FiguresOf(whole), runs[i].done)});
    }
    const ComparePicture comparison;
    QByteArray picture;
    try {
        picture = DrawPicture({CompareSlideSize, Qt::white,
                               [&](QPainter& canvas) { PaintSlide(canvas, comparison, shown); }},
                              PictureFormatOf(request.out), request.scale);
    } catch (const std::bad_alloc&) {
        // Encoding a large picture needs memory too; without it there is no picture to write.
    }
    if (!WriteMadeFile(request.out, picture, PictureNotMadeWords())) {
        return RefusedExit;
    }
    return SolvedExit;
}
