#include "animation.h"

#include <unistd.h>

#include <QCoreApplication>
#include <QString>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <new>
#include <utility>

#include "export.h"
#include "field.h"
#include "fielderror.h"
#include "fieldpainter.h"
#include "headless.h"
#include "language.h"
#include "localetext.h"
#include "path.h"
#include "posixfile.h"
#include "readablelook.h"
#include "rules.h"
#include "run.h"
#include "silentview.h"
#include "solve.h"
#include "wave.h"
#include "waverecord.h"
#include "windowtexts.h"

AnimationFormat AnimationFormatOf(const std::string& name) {
    const QString lower = QString::fromLatin1(name.c_str()).toLower();
    if (lower.endsWith(QLatin1String(".gif"))) {
        return AnimationFormat::Gif;
    }
    if (lower.endsWith(QLatin1String(".mp4"))) {
        return AnimationFormat::Mp4;
    }
    if (lower.endsWith(QLatin1String(".pdf"))) {
        return AnimationFormat::Pdf;
    }
    return AnimationFormat::None;
}

std::unique_ptr<AnimationWriter> MakeAnimationWriter(AnimationFormat format, int fd,
                                                     const std::string& path, double scale) {
    switch (format) {
        case AnimationFormat::Gif:
            return MakeGifWriter(fd, scale);
        case AnimationFormat::Mp4:
            return MakeVideoWriter(path, scale);
        case AnimationFormat::Pdf:
            return MakePdfWriter(fd, scale);
        case AnimationFormat::None:
            break;
    }
    throw AnimationNotMade("format");
}

std::vector<AnimationFrame> ChooseFrames(const RunShape& run, const AnimateOptions& options) {
    using Kind = AnimationFrame::Kind;
    std::vector<AnimationFrame> frames;
    const auto entries = static_cast<int64_t>(run.takenNumbers.size());
    if (entries == 0) {
        return frames;
    }
    const int64_t last = entries - 1;
    const int64_t from = std::min(options.from.value_or(0), last);
    const int64_t to = std::min(options.to.value_or(last), last);
    if (!options.from) {
        frames.push_back({Kind::Opened, 0, options.delay});
    }
    const auto number = [&run](int64_t k) { return run.takenNumbers[static_cast<std::size_t>(k)]; };
    for (int64_t k = from; k <= to; ++k) {
        bool shown = true;
        if (options.frames == AnimateOptions::Frames::Wave && k != from && k != to && k != 0) {
            // The last step of its number: the next one takes a cell of a higher number, or
            // finds the queue empty, which closes the last number's frame itself.
            shown = k + 1 < entries && number(k + 1) != number(k) && number(k + 1) != 0;
        }
        if (shown) {
            frames.push_back({Kind::Step, k, options.delay});
        }
    }
    if (run.path && to == last) {
        frames.push_back({Kind::Path, 0, options.delay});
    }
    frames.front().delay = options.delay * 4;
    frames.back().delay = options.delay * 4;
    return frames;
}

namespace {

// The field as read, with no run begun on it.
void PutBack(WaveRun& run, const Board& opened) {
    run.board = opened;
    run.clearRecord();
    ResetWave(run);
}

// The field read and checked, the run's shape found by a run by `rule` to its end; nothing
// when the file or its points were refused, which has been told.
// The run's shape, and the field as read, from which its path frame is run again.
struct PreparedRun {
    RunShape shape;
    Board opened;
};

std::optional<PreparedRun> ShapeOfRun(const std::string& file, RuleId rule, int& code) {
    if (const std::optional<QString> refused = ReadFieldFileWords(file)) {
        SayAboutFile(file, *refused);
        code = RefusedExit;
        return std::nullopt;
    }
    ProgramRun.rule = *RuleById(rule).rule;
    ResetWave();
    if (!PointsInsideField()) {
        SayAboutFile(file, NoticeWords(Notice::PointsNotSet));
        code = RefusedExit;
        return std::nullopt;
    }
    // The run is made twice, once here to know its length and its end, once frame by frame;
    // the field as read is kept for the second.
    const Board opened = ProgramRun.board;
    SilentView engine;
    RunWave(engine);
    TracePath(engine);
    // A path drawn is a path from the start to the end, or no animation at all.
    if (const std::optional<FileNumber> misled = FileNumberOnPath()) {
        SayAboutFile(file, FileNumberText(*misled));
        code = RefusedExit;
        return std::nullopt;
    }
    RunShape shape;
    shape.path = PathShown;
    for (int32_t k = 0; k < RecordedStepCount(); ++k) {
        const WaveStepFacts step = RecordedStep(k);
        shape.takenNumbers.push_back(step.kind == WaveStepFacts::Kind::Took ? step.number : 0);
    }
    if (!PathShown) {
        SayAboutFile(file, NoticeWords(Notice::NoValidPath));
        code = NoPathExit;
    }
    PutBack(ProgramRun, opened);
    return PreparedRun{std::move(shape), opened};
}

// The line on a terminal's standard error that tells how far a long run has come, redrawn
// in place a few times a second and cleared at the end.
class Progress {
  public:
    explicit Progress(std::size_t total)
        : total_(total), shown_(::isatty(STDERR_FILENO) == 1), start_(Clock::now()) {}
    Progress(const Progress&) = delete;
    Progress& operator=(const Progress&) = delete;
    ~Progress() {
        if (drawn_) {
            std::fputs("\r\033[K", stderr);
            std::fflush(stderr);
        }
    }
    void frame(std::size_t done) {
        if (!shown_) {
            return;
        }
        const Clock::time_point now = Clock::now();
        // A short run ends before it would be worth a line.
        if (now - start_ < std::chrono::seconds(1) ||
            now - last_ < std::chrono::milliseconds(200)) {
            return;
        }
        last_ = now;
        drawn_ = true;
        const QString line =
            AnimationProgressWords(static_cast<qint64>(done), static_cast<qint64>(total_));
        std::fputs(("\r\033[K" + ToLocaleBytes(line)).constData(), stderr);
        std::fflush(stderr);
    }

  private:
    using Clock = std::chrono::steady_clock;
    std::size_t total_;
    bool shown_;
    bool drawn_ = false;
    Clock::time_point start_;
    Clock::time_point last_{};
};

// Brings `run` to the state `frame` shows and hands the frame to `writer`.
class FrameDriver {
  public:
    FrameDriver(const FieldPainter& painter, bool rings, const Board& opened, WaveRun& run)
        : painter_(painter), rings_(rings), opened_(opened), run_(run) {}

    void add(AnimationWriter& writer, const AnimationFrame& frame) {
        FieldOverlays overlays;
        StepRings rings;
        if (frame.kind == AnimationFrame::Kind::Step) {
            stepTo(frame.step);
            // The Classroom window's rings on the step, as --export --classroom --step draws.
            if (rings_) {
                rings = RingsOf(run_.recordedStep(run_.currentRecordedStep()));
                overlays.taken = rings.taken;
                overlays.numbered = rings.numbered;
            }
        } else if (frame.kind == AnimationFrame::Kind::Path) {
            // As --export --run makes it: the whole run at once from the field as read, which
            // for some rules ends otherwise than its steps one by one.
            PutBack(run_, opened_);
            RunWave(run_, engine_);
            run_.trace(engine_);
        }
        writer.add(painter_, overlays, frame.delay);
    }

  private:
    // What `step` + 1 presses of Next Step leave, from where the run stands.
    void stepTo(int64_t step) {
        // A done wave has WaveStarted false again, and a seeding would start it over.
        if (!run_.started && !run_.done) {
            run_.seed(engine_);
        }
        while (run_.currentRecordedStep() < step && !run_.done) {
            run_.step(engine_);
        }
    }

    const FieldPainter& painter_;
    bool rings_;
    const Board& opened_;
    WaveRun& run_;
    SilentView engine_;
};

}  // namespace

RunShape ShapeOf(const WaveRun& opened) {
    WaveRun run = opened;
    SilentView engine;
    RunWave(run, engine);
    run.trace(engine);
    RunShape shape;
    shape.path = run.pathShown;
    for (int32_t k = 0; k < run.recordedStepCount(); ++k) {
        const WaveStepFacts step = run.recordedStep(k);
        shape.takenNumbers.push_back(step.kind == WaveStepFacts::Kind::Took ? step.number : 0);
    }
    return shape;
}

void WriteAnimationFile(const std::string& out, const Board& opened, const WaveRule& rule,
                        const std::vector<AnimationFrame>& frames, const ExportOptions& look,
                        const std::function<bool(std::size_t, std::size_t)>& progress) {
    FieldPainter painter(look.classroom ? ReadableLook : WindowLook);
    StylePicture(painter, look.classroom);
    WaveRun run(opened, rule);
    ResetWave(run);
    painter.setRun(&run);
    ReplaceFileContent(out, [&](int fd, const std::string& path) {
        const std::unique_ptr<AnimationWriter> writer =
            MakeAnimationWriter(AnimationFormatOf(out), fd, path, look.scale);
        FrameDriver driver(painter, look.classroom, opened, run);
        for (std::size_t i = 0; i < frames.size(); ++i) {
            driver.add(*writer, frames[i]);
            if (progress && !progress(i + 1, frames.size())) {
                throw AnimationCancelled();
            }
        }
        writer->finish();
    });
}

int WriteAnimation(const char* program, const CommandLineRequest& request) {
    SilenceQtMessages();
    int code = SolvedExit;
    std::optional<PreparedRun> prepared;
    {
        const TWordsApplication words(const_cast<char*>(program), request.language);
        prepared = ShapeOfRun(*request.file, request.rule, code);
    }
    if (!prepared) {
        return code;
    }
    const std::vector<AnimationFrame> frames = ChooseFrames(prepared->shape, request);

    const TPictureApplication application(program, request);
    try {
        Progress progress(frames.size());
        WriteAnimationFile(request.out, prepared->opened, ProgramRun.rule, frames, request,
                           [&progress](std::size_t done, std::size_t) {
                               progress.frame(done);
                               return true;
                           });
    } catch (const FieldFileError& e) {
        SayCannotWrite(request.out, ErrorWords(&e));
        return RefusedExit;
    } catch (const AnimationNotMade&) {
        SayCannotWrite(request.out, AnimationNotMadeWords());
        return RefusedExit;
    } catch (const std::bad_alloc&) {
        // Drawing or encoding a large frame needs memory too.
        SayCannotWrite(request.out, AnimationNotMadeWords());
        return RefusedExit;
    }
    return code;
}
