// The main window on the largest field, measured beside plain references in the same run:
// a timed wave against an empty timer, one wave step, a full paint of the field against one
// that lays out every number with drawText, the queue view's removal at three lengths, the
// peak memory after a run, and the program's start-up on X against a bare QWidget's.
//
// Runs under the offscreen platform unless QT_QPA_PLATFORM says otherwise; the start-up
// needs the X server that DISPLAY names (make bench starts one). Each figure is
// printed beside its target; a missed target is reported, not treated as a failure.
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QImage>
#include <QLabel>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QTableView>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "application.h"
#include "classroomview.h"
#include "classroomwindow.h"
#include "comparewindow.h"
#include "field.h"
#include "fieldcolours.h"
#include "fieldview.h"
#include "languages.h"
#include "main.h"
#include "procstatus.h"
#include "program.h"
#include "queuemodel.h"
#include "startup.h"
#include "stepswindow.h"
#include "zoomarea.h"

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

double Milliseconds(Clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

// The q-quantile of the samples, by the nearest rank.
double Quantile(std::vector<double> samples, double q) {
    if (samples.empty()) {
        return 0;
    }
    std::sort(samples.begin(), samples.end());
    const auto rank =
        static_cast<std::size_t>(std::lround(q * static_cast<double>(samples.size() - 1)));
    return samples[std::min(rank, samples.size() - 1)];
}

double Median(const std::vector<double>& samples) {
    return Quantile(samples, 0.5);
}

// Counts paint events on one widget.
class PaintWatch : public QObject {
  public:
    explicit PaintWatch(QWidget* widget) { widget->installEventFilter(this); }
    int paints = 0;
    bool eventFilter(QObject*, QEvent* event) override {
        paints += event->type() == QEvent::Paint ? 1 : 0;
        return false;
    }
};

// Runs the event loop until `watch` has seen one more paint, as a user's event loop would.
void ProcessUntilPainted(PaintWatch& watch) {
    const int before = watch.paints;
    for (int pass = 0; pass < 1000 && watch.paints == before; ++pass) {
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    }
}

// Lets every posted event and due timer run, so that nothing queued by set-up is left to
// land inside a measurement.
void Settle() {
    for (int pass = 0; pass < 20; ++pass) {
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    }
}

// ---------------------------------------------------------------------------------------------
// Set-up through the window's own handlers, as a user would.

constexpr int Size = 50;
constexpr CellCoord Centre{Size / 2, Size / 2};

void PressCell(TmainForm& form, CellCoord cell) {
    const TFieldView* view = form.daFieldBox;
    form.daFieldBoxMouseDown(Qt::LeftButton, Qt::NoModifier,
                             (view->ColumnEdge(cell.x) + view->ColumnEdge(cell.x + 1)) / 2,
                             (view->RowEdge(cell.y) + view->RowEdge(cell.y + 1)) / 2);
}

// An open 50 x 50 field with the start at the centre and the end in a corner, in view mode
// with the interval at 1 ms and no wave yet.
void PrepareOpenField(TmainForm& form) {
    if (!EditMode) {
        form.btnToggleEditModeClick();  // wave numbers and queue go
    }
    form.spinWidth->setValue(Size);
    form.spinHeight->setValue(Size);
    form.btnEditClearClick();
    form.btnSetStartClick();
    PressCell(form, Centre);
    form.btnSetEndClick();
    PressCell(form, CellCoord{0, 0});
    form.btnSetEndClick();
    form.btnToggleEditModeClick();
    form.spinInterval->setValue(1);
    Settle();
}

// ---------------------------------------------------------------------------------------------
// Measurements. Each returns its figures; the report prints them beside the targets.

struct TimedRun {
    int ticks = 0;
    double runPerSecond = 0;
    double emptyPerSecond = 0;
    double ratio = 0;            // median of the ratios of the interleaved pairs
    std::vector<double> ratios;  // each pair's
    std::vector<double> step;    // ms, each tick's handler in the middle half of each run
    int stripInStep = 0;         // of those ticks, the ones that painted the queue strip too
    // The user-interface thread's processor time per tick, ms: what the run costs whatever
    // else the machine runs, against what the empty timer's event loop costs alone.
    std::vector<double> runCpu;
    std::vector<double> emptyCpu;
};

// Processor time of the calling thread.
double ThreadCpuMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

// Notes when a timer event reaches a QTimer, just before it emits timeout and so before the
// handlers connected to it run.
class TickWatch : public QObject {
  public:
    TickWatch(QObject* timer, const PaintWatch& strip) : strip_(strip) {
        timer->installEventFilter(this);
    }
    Clock::time_point delivered;
    int stripPaints = 0;  // the strip's paints so far, when the tick arrived
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Timer) {
            stripPaints = strip_.paints;
            delivered = Clock::now();
        }
        return false;
    }

  private:
    const PaintWatch& strip_;
};

// Runs `loop` until it is quit, or gives up after ten minutes (a run under a profiler takes
// minutes) so that a fault cannot hang the benchmark; false when it gave up.
bool RunLoop(QEventLoop& loop) {
    bool late = false;
    QTimer watchdog;
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, [&] {
        late = true;
        loop.quit();
    });
    watchdog.start(600000);
    loop.exec();
    return !late;
}

// From Process Wave to the tick that completes the wave, at 1 ms; then an empty QTimer of
// the same kind at the same interval, started and stopped the same way, for as many ticks.
// Each tick of the run is timed from the timer event to the end of the window's handler: the
// wave step, the queue view's update and the field view's repaint.
TimedRun MeasureTimedRun(TmainForm& form, int pairs) {
    TimedRun result;
    std::vector<double> run, empty, ratios;
    for (int pair = 0; pair < pairs; ++pair) {
        PrepareOpenField(form);
        PaintWatch strip(form.queueVis->viewport());
        TickWatch tick(form.Timer1, strip);
        std::vector<double> steps;
        std::vector<bool> stripPainted;
        int ticks = 0;
        QEventLoop loop;
        const auto counter = QObject::connect(form.Timer1, &QTimer::timeout, [&] {
            // After the window's own handler, which was connected first.
            steps.push_back(Milliseconds(Clock::now() - tick.delivered));
            stripPainted.push_back(strip.paints != tick.stripPaints);
            ++ticks;
            if (WaveDone) {
                loop.quit();
            }
        });
        const Clock::time_point start = Clock::now();
        const double startCpu = ThreadCpuMs();
        form.btnProcessWave->click();
        const bool finished = RunLoop(loop);
        const double runMs = Milliseconds(Clock::now() - start);
        const double runCpu = ThreadCpuMs() - startCpu;
        QObject::disconnect(counter);
        Settle();
        if (!finished) {
            std::fprintf(stderr, "the timed run did not complete\n");
            std::exit(1);
        }
        for (std::size_t i = steps.size() / 4; i < steps.size() / 4 + steps.size() / 2; ++i) {
            result.step.push_back(steps[i]);
            result.stripInStep += stripPainted[i] ? 1 : 0;
        }

        QTimer timer;
        timer.setInterval(form.Timer1->interval());
        timer.setTimerType(form.Timer1->timerType());
        int emptyTicks = 0;
        QObject::connect(&timer, &QTimer::timeout, [&] {
            if (++emptyTicks == ticks) {
                timer.stop();
                loop.quit();
            }
        });
        const Clock::time_point emptyStart = Clock::now();
        const double emptyStartCpu = ThreadCpuMs();
        timer.start();
        RunLoop(loop);
        const double emptyMs = Milliseconds(Clock::now() - emptyStart);
        result.runCpu.push_back(runCpu / ticks);
        result.emptyCpu.push_back((ThreadCpuMs() - emptyStartCpu) / ticks);

        result.ticks = ticks;
        run.push_back(ticks * 1000.0 / runMs);
        empty.push_back(ticks * 1000.0 / emptyMs);
        ratios.push_back(emptyMs / runMs);
    }
    result.runPerSecond = Median(run);
    result.emptyPerSecond = Median(empty);
    result.ratio = Median(ratios);
    result.ratios = ratios;
    return result;
}

// The runs of `more` added to those of `into`, the medians taken again over all pairs.
void Merge(TimedRun& into, const TimedRun& more) {
    into.ticks = more.ticks;
    into.ratios.insert(into.ratios.end(), more.ratios.begin(), more.ratios.end());
    into.step.insert(into.step.end(), more.step.begin(), more.step.end());
    into.stripInStep += more.stripInStep;
    into.runCpu.insert(into.runCpu.end(), more.runCpu.begin(), more.runCpu.end());
    into.emptyCpu.insert(into.emptyCpu.end(), more.emptyCpu.begin(), more.emptyCpu.end());
    into.ratio = Median(into.ratios);
    // Ticks per second of the middle pair are not kept; the last pair's stand for them.
    into.runPerSecond = more.runPerSecond;
    into.emptyPerSecond = more.emptyPerSecond;
}

// `pairs` rounds, each a timed run with the main window alone and one with `open` done
// first (and `close` after), so that a change in the machine's load falls on both alike.
std::pair<TimedRun, TimedRun> MeasureInterleaved(TmainForm& form, int pairs,
                                                 const std::function<void()>& open,
                                                 const std::function<void()>& close) {
    std::pair<TimedRun, TimedRun> runs;
    for (int round = 0; round < pairs; ++round) {
        Merge(runs.first, MeasureTimedRun(form, 1));
        open();
        Merge(runs.second, MeasureTimedRun(form, 1));
        close();
    }
    return runs;
}

struct StepTimes {
    std::vector<double> step;       // the handler: wave step, queue view update, field repaint
    std::vector<double> strip;      // the queue strip's own layout and painting afterwards
    std::vector<double> fieldArea;  // share of the view's pixels that the step repainted
};

// Records what a paint event covers.
class AreaWatch : public QObject {
  public:
    explicit AreaWatch(QWidget* widget) { widget->installEventFilter(this); }
    qint64 pixels = 0;
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            for (const QRect& r : static_cast<QPaintEvent*>(event)->region()) {
                pixels += static_cast<qint64>(r.width()) * r.height();
            }
        }
        return false;
    }
};

// Next Step, one press at a time, through whole waves; the steps of the middle half of each
// wave are kept.
StepTimes MeasureSteps(TmainForm& form, int waves) {
    StepTimes times;
    PaintWatch strip(form.queueVis->viewport());
    AreaWatch area(form.daFieldBox);
    const double viewPixels = static_cast<double>(form.daFieldBox->width()) *
                              static_cast<double>(form.daFieldBox->height());
    for (int wave = 0; wave < waves; ++wave) {
        PrepareOpenField(form);
        form.btnNextStepClick();  // seeds
        Settle();
        const int steps = Size * Size;
        for (int step = 0; !WaveDone; ++step) {
            area.pixels = 0;
            const Clock::time_point start = Clock::now();
            form.btnNextStepClick();
            const Clock::time_point stepped = Clock::now();
            ProcessUntilPainted(strip);
            const Clock::time_point painted = Clock::now();
            if (step >= steps / 4 && step < steps * 3 / 4) {
                times.step.push_back(Milliseconds(stepped - start));
                times.strip.push_back(Milliseconds(painted - stepped));
                times.fieldArea.push_back(static_cast<double>(area.pixels) / viewPixels);
            }
        }
    }
    return times;
}

// The Classroom window opened by F5 and maximised, at 1920 x 1080 however large the platform's
// screen is; false when it could not be given that size.
bool OpenClassroom(TmainForm& form) {
    if (!form.classroom().active()) {
        form.ToggleClassroom();
    }
    TClassroomWindow& window = *form.classroom().window();
    PaintWatch shown(window.field);
    window.showMaximized();
    ProcessUntilPainted(shown);
    if (window.size() != QSize(1920, 1080)) {
        // The offscreen platform's screen is smaller unless configured: the same size, normal.
        window.showNormal();
        window.setGeometry(0, 0, 1920, 1080);
        ProcessUntilPainted(shown);
    }
    Settle();
    return window.size() == QSize(1920, 1080);
}

struct ClassroomSteps {
    // The handler, both windows' repaints and the Classroom window's texts included.
    std::vector<double> step;
    std::vector<double> classroomArea;  // share of the Classroom field repainted
    // The event loop run after it until the queue list has been laid out and painted.
    std::vector<double> textsShown;
};

// Next Step through whole waves with the Classroom window open, as MeasureSteps does.
ClassroomSteps MeasureClassroomSteps(TmainForm& form, int waves) {
    ClassroomSteps times;
    TClassroom& classroom = form.classroom();
    PaintWatch strip(form.queueVis->viewport());
    PaintWatch list(classroom.window()->queueList);
    AreaWatch area(classroom.window()->field);
    const double viewPixels = static_cast<double>(classroom.window()->field->width()) *
                              static_cast<double>(classroom.window()->field->height());
    for (int wave = 0; wave < waves; ++wave) {
        PrepareOpenField(form);
        form.btnNextStepClick();
        Settle();
        const int steps = Size * Size;
        for (int step = 0; !WaveDone; ++step) {
            area.pixels = 0;
            const Clock::time_point start = Clock::now();
            form.runHandler([&] { form.btnNextStepClick(); });
            const Clock::time_point stepped = Clock::now();
            ProcessUntilPainted(list);
            const Clock::time_point shown = Clock::now();
            ProcessUntilPainted(strip);
            if (step >= steps / 4 && step < steps * 3 / 4) {
                times.step.push_back(Milliseconds(stepped - start));
                times.textsShown.push_back(Milliseconds(shown - stepped));
                times.classroomArea.push_back(static_cast<double>(area.pixels) / viewPixels);
            }
        }
    }
    return times;
}

// A full paint of the field as the plain way makes it: the same picture, but every number
// laid out by drawText as it is drawn.
void ReferencePaint(const TFieldView& view, QPainter& canvas) {
    const FieldLayout& l = view.cellLayout();
    const int w = view.width();
    const int h = view.height();
    canvas.setFont(view.font());
    canvas.setPen(view.palette().color(QPalette::WindowText));
    canvas.fillRect(QRect(0, 0, w, h), view.palette().color(QPalette::Window));
    for (int i = 0; i < FieldWidth; ++i) {
        canvas.fillRect(QRect(l.columns[i], 0, 1, h), QColor(FieldColours.line));
    }
    for (int j = 0; j < FieldHeight; ++j) {
        canvas.fillRect(QRect(0, l.rows[j], w, 1), QColor(FieldColours.line));
    }
    const int ascent = canvas.fontMetrics().ascent();
    const auto fill = [&](int x, int y, QRgb colour) {
        const QRect r = l.cellRect(x, y);
        canvas.fillRect(r, QColor(FieldColours.line));
        canvas.fillRect(r.adjusted(1, 1, -1, -1), QColor(colour));
    };
    for (int x = 0; x < FieldWidth; ++x) {
        for (int y = 0; y < FieldHeight; ++y) {
            const int v = Field[x][y];
            if (v == -1) {
                fill(x, y, FieldColours.wall);
            } else if (v > 0) {
                fill(x, y, FieldColours.numbered);
            }
            if (CellCoord{x, y} == StartPoint) {
                fill(x, y, FieldColours.start);
            }
            if (CellCoord{x, y} == EndPoint) {
                fill(x, y, FieldColours.end);
            }
            const QPoint corner = l.textCorner(x, y);
            canvas.drawText(QPoint(corner.x(), corner.y() + ascent), QString::number(v));
        }
    }
}

// One pointer move with Edit Walls held down that crosses a whole row of a 50 x 50 field in
// edit mode: the stroke's cells, the status text and the repaint of what changed. Each sample
// paints a row still free, so every move changes 49 cells.
std::vector<double> MeasureStrokeMoves(TmainForm& form, int samples) {
    if (!EditMode) {
        form.btnToggleEditModeClick();
    }
    form.spinWidth->setValue(Size);
    form.spinHeight->setValue(Size);
    if (!WallTool) {
        form.btnEditWallsClick();
    }
    const TFieldView* view = form.daFieldBox;
    const auto centre = [view](int x, int y) {
        // A whole pixel, the one at or just before the cell's middle.
        return QPointF(QPoint((view->ColumnEdge(x) + view->ColumnEdge(x + 1)) / 2,
                              (view->RowEdge(y) + view->RowEdge(y + 1)) / 2));
    };
    std::vector<double> times;
    for (int i = 0; i < samples; ++i) {
        const int row = i % Size;
        if (row == 0) {
            form.btnEditClearClick();
            Settle();
        }
        const QPointF from = centre(0, row);
        const QPointF to = centre(Size - 1, row);
        form.daFieldBoxMouseDown(Qt::LeftButton, Qt::NoModifier, static_cast<int>(from.x()),
                                 static_cast<int>(from.y()));
        QMouseEvent move(QEvent::MouseMove, to, view->mapToGlobal(to), Qt::NoButton, Qt::LeftButton,
                         Qt::NoModifier);
        const Clock::time_point start = Clock::now();
        QApplication::sendEvent(form.daFieldBox, &move);
        times.push_back(Milliseconds(Clock::now() - start));
        form.daFieldBoxMouseUp(Qt::LeftButton, static_cast<int>(to.x()), static_cast<int>(to.y()));
    }
    form.btnEditWallsClick();
    form.btnEditClearClick();
    return times;
}

struct FullPaint {
    double view = 0;       // ms, the view's own full paint, numbers already laid out
    double reference = 0;  // ms, drawText for every number
    double ratio = 0;
    double coldView = 0;  // ms, the view's first paint, with no number laid out yet
    bool identical = false;
};

// Every cell numbered, all numbers different (1 to 2,500, the most digits a wave on this
// field can write), into a QImage; the view and the reference take turns.
FullPaint MeasureFullPaint(TmainForm& form, int rounds) {
    PrepareOpenField(form);
    for (int x = 0; x < Size; ++x) {
        for (int y = 0; y < Size; ++y) {
            Field[x][y] = x * Size + y + 1;
        }
    }
    const TFieldView& view = *form.daFieldBox;
    QImage picture(view.size(), QImage::Format_RGB32);
    QImage reference(view.size(), QImage::Format_RGB32);
    FullPaint result;
    {
        // A view of its own, so that no number has been laid out for it yet.
        TFieldView fresh;
        fresh.setFont(view.font());
        fresh.setPalette(view.palette());
        fresh.resize(view.size());
        QPainter canvas(&picture);
        const Clock::time_point start = Clock::now();
        fresh.paintField(canvas, picture.rect());
        result.coldView = Milliseconds(Clock::now() - start);
    }
    std::vector<double> own, plain;
    for (int round = 0; round < rounds; ++round) {
        {
            QPainter canvas(&picture);
            const Clock::time_point start = Clock::now();
            view.paintField(canvas, picture.rect());
            own.push_back(Milliseconds(Clock::now() - start));
        }
        {
            QPainter canvas(&reference);
            const Clock::time_point start = Clock::now();
            ReferencePaint(view, canvas);
            plain.push_back(Milliseconds(Clock::now() - start));
        }
    }
    result.view = Median(own);
    result.reference = Median(plain);
    result.ratio = result.view / result.reference;
    result.identical = picture == reference;
    form.btnToggleEditModeClick();  // edit mode: the numbers go
    return result;
}

// Removing the first entry with `waiting` entries in the view, the strip's repaint included;
// the entry is put back afterwards, outside the measurement.
std::vector<double> MeasurePops(TmainForm& form, int waiting, int samples) {
    PaintWatch strip(form.queueVis->viewport());
    form.ClearQueueView();
    for (int i = 0; i < waiting; ++i) {
        form.pushQueueCell(i % Size, i / Size);
    }
    Settle();
    std::vector<double> times;
    for (int i = 0; i < samples; ++i) {
        const Clock::time_point start = Clock::now();
        form.popQueueCell();
        ProcessUntilPainted(strip);
        times.push_back(Milliseconds(Clock::now() - start));
        form.pushQueueCell(i % Size, i / Size);
        Settle();
    }
    form.ClearQueueView();
    Settle();
    return times;
}

// ---------------------------------------------------------------------------------------------
// Peak memory after a run, in a process of its own; start-up, of the program itself.

long PeakResidentKiB() {
    return StatusKiB("VmHWM");
}

// The child for the memory figure: the window as the program sets it up, the largest
// field's wave at 1 ms to its end and the path traced; reports its peak resident memory.
int MemorySession(int argc, char** argv) {
    QApplication application(argc, argv);
    SetUpApplication();
    TProgramWindows windows;
    TmainForm& mainForm = windows.mainForm;
    PaintWatch firstPaint(mainForm.daFieldBox);
    mainForm.show();
    ProcessUntilPainted(firstPaint);

    PrepareOpenField(mainForm);
    QEventLoop loop;
    QObject::connect(mainForm.Timer1, &QTimer::timeout, [&] {
        if (WaveDone) {
            loop.quit();
        }
    });
    mainForm.btnProcessWave->click();
    if (!RunLoop(loop)) {
        return 1;
    }
    mainForm.btnHilightPathClick();
    Settle();
    std::printf("path-cells %zu\n", Path.size());
    std::printf("peak-kib %ld\n", PeakResidentKiB());
    return 0;
}

// The peak resident memory of a memory session in KiB, or -1 when it failed.
long MeasurePeakMemory(const char* self) {
    int out[2];
    if (pipe(out) != 0) {
        return -1;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    char session[] = "--session";
    char* args[] = {const_cast<char*>(self), session, nullptr};
    pid_t child = 0;
    const int spawnError = posix_spawn(&child, self, &actions, nullptr, args, environ);
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    std::string text;
    char buffer[256];
    ssize_t n = 0;
    while ((n = read(out[0], buffer, sizeof buffer)) > 0) {
        text.append(buffer, static_cast<std::size_t>(n));
    }
    close(out[0]);
    int status = 0;
    if (spawnError != 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status) ||
        WEXITSTATUS(status) != 0) {
        return -1;
    }
    std::istringstream lines(text);
    std::string key;
    long long value = 0;
    while (lines >> key >> value) {
        if (key == "peak-kib") {
            return static_cast<long>(value);
        }
    }
    return -1;
}

struct StartUp {
    std::string program;
    std::vector<std::string> arguments;
    std::vector<double> firstPaint;  // ms from the spawn
    std::vector<double> ratios;      // against the bare window started next to it
    std::vector<double> formRatios;  // against the plain form started next to it
    std::vector<double> cpuMs;       // processor time by the first paint
    std::vector<double> pageFaults;
    long peakKiB = 0;  // the largest at the first paint
    int width = 0;     // of the first paint
    int height = 0;
};

struct StartUps {
    std::string why;  // why the measurement stopped, if it did
    std::vector<StartUp> programs;
    StartUp bare;
    StartUp form;
};

// Each program and the two references, the bare window and the plain form, take turns,
// `sessions` times each, the order alternating from round to round so that none always starts
// on caches another has just warmed. The program goes first in the first round: the bare
// window takes the size of its window.
StartUps MeasureStartUps(const std::vector<std::vector<std::string>>& programs, int sessions) {
    StartUps result;
    StartUpWatch watch;
    if (!watch.open(result.why)) {
        return result;
    }
    result.bare.program = BARE_WIDGET_PROGRAM;
    result.form.program = BARE_FORM_PROGRAM;
    for (const std::vector<std::string>& command : programs) {
        StartUp& program = result.programs.emplace_back();
        program.program = command.front();
        program.arguments.assign(command.begin() + 1, command.end());
    }
    // One session of `into`; false, with the reason, when it failed.
    const auto session = [&](StartUp& into, std::vector<std::string> command) {
        const std::optional<FirstPaint> paint = watch.run(command);
        if (!paint) {
            result.why = "could not start " + command[0] + " or see it paint";
            return false;
        }
        into.firstPaint.push_back(paint->ms);
        into.peakKiB = std::max(into.peakKiB, paint->peakKiB);
        into.cpuMs.push_back(paint->cpuMs);
        into.pageFaults.push_back(static_cast<double>(paint->pageFaults));
        into.width = paint->width;
        into.height = paint->height;
        return true;
    };
    for (int round = 0; round < sessions; ++round) {
        // Each program in turn goes first in a round, so that none always follows another.
        const std::size_t count = result.programs.size();
        for (std::size_t k = 0; k < count; ++k) {
            StartUp& program = result.programs[(static_cast<std::size_t>(round) + k) % count];
            const bool programFirst = round % 2 == 0;
            std::vector<std::string> command{program.program};
            command.insert(command.end(), program.arguments.begin(), program.arguments.end());
            if (programFirst && !session(program, command)) {
                return result;
            }
            const std::string size =
                std::to_string(program.width) + "x" + std::to_string(program.height);
            if (!session(result.bare, {result.bare.program, size}) ||
                !session(result.form, {result.form.program}) ||
                (!programFirst && !session(program, command))) {
                return result;
            }
            program.ratios.push_back(program.firstPaint.back() / result.bare.firstPaint.back());
            program.formRatios.push_back(program.firstPaint.back() / result.form.firstPaint.back());
        }
    }
    return result;
}

// ---------------------------------------------------------------------------------------------
// The report.

std::string ReadFirstLine(const char* path, const std::string& prefix) {
    std::ifstream file(path);
    std::string line;
    while (std::getline(file, line)) {
        if (line.rfind(prefix, 0) == 0) {
            const auto colon = line.find(':');
            return colon == std::string::npos ? line : line.substr(colon + 2);
        }
    }
    return "unknown";
}

std::string LoadAverage() {
    std::ifstream file("/proc/loadavg");
    std::string one, five, fifteen;
    file >> one >> five >> fifteen;
    return one + " " + five + " " + fifteen;
}

int met = 0;
int targets = 0;

void Row(const char* what, const std::string& figure, const char* target = "", int verdict = -1) {
    const char* word = verdict < 0 ? "" : verdict ? "met" : "MISSED";
    std::printf("  %-58s %18s  %-12s %s\n", what, figure.c_str(), target, word);
    if (verdict >= 0) {
        ++targets;
        met += verdict;
    }
}

std::string Format(const char* format, double value) {
    char text[64];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

// The spread of a few figures: "median (lowest - highest)".
std::string Spread(const char* format, const std::vector<double>& samples) {
    if (samples.empty()) {
        return "n/a";
    }
    const auto [low, high] = std::minmax_element(samples.begin(), samples.end());
    return Format(format, Median(samples)) + " (" + Format(format, *low) + " - " +
           Format(format, *high) + ")";
}

void ReportStartUps(const StartUps& startUps, int sessions, bool languages) {
    std::printf(
        "Start-up on X of a new process to its window's first paint (%d sessions each, "
        "taking turns)\n",
        sessions);
    if (!startUps.why.empty()) {
        Row(("not measured: " + startUps.why).c_str(), "n/a", "<= 1.05", 0);
        return;
    }
    const auto rows = [](const StartUp& s) {
        Row("  median", Format("%.1f ms", Median(s.firstPaint)));
        Row("  fastest / slowest", Format("%.1f", Quantile(s.firstPaint, 0)) + " / " +
                                       Format("%.1f ms", Quantile(s.firstPaint, 1)));
        Row("  processor time by then, all threads: median", Format("%.1f ms", Median(s.cpuMs)));
        Row("  page faults by then: median", Format("%.0f", Median(s.pageFaults)));
        Row("  peak resident memory at the first paint",
            Format("%.1f MB", static_cast<double>(s.peakKiB) * 1024.0 / 1e6));
    };
    const StartUp& bare = startUps.bare;
    std::printf("  %s: a bare QWidget, %d x %d\n", bare.program.c_str(), bare.width, bare.height);
    rows(bare);
    const StartUp& form = startUps.form;
    std::printf("  %s: the same controls in a plain form, %d x %d\n", form.program.c_str(),
                form.width, form.height);
    rows(form);
    for (const StartUp& program : startUps.programs) {
        std::string arguments;
        for (const std::string& argument : program.arguments) {
            arguments += " " + argument;
        }
        std::printf("  %s%s: window %d x %d\n", program.program.c_str(), arguments.c_str(),
                    program.width, program.height);
        rows(program);
        const double ratio = Median(program.firstPaint) / Median(bare.firstPaint);
        Row("  against the bare QWidget: ratio of the medians", Format("%.3f", ratio));
        Row("  median of the ratios of neighbouring sessions",
            Format("%.3f", Median(program.ratios)));
        const double formRatio = Median(program.firstPaint) / Median(form.firstPaint);
        Row("  against the plain form: ratio of the medians", Format("%.3f", formRatio), "<= 1.05",
            formRatio <= 1.05);
        Row("  median of the ratios of neighbouring sessions",
            Format("%.3f", Median(program.formRatios)));
        // In a comparison of languages the first program speaks English, the others their
        // translations, each started in the same rounds.
        const StartUp& english = startUps.programs.front();
        if (languages && &program != &english) {
            std::vector<double> ratios;
            for (std::size_t i = 0; i < program.firstPaint.size(); ++i) {
                ratios.push_back(program.firstPaint[i] / english.firstPaint[i]);
            }
            const double againstEnglish = Median(program.firstPaint) / Median(english.firstPaint);
            Row("  against English: ratio of the medians", Format("%.3f", againstEnglish),
                "<= 1.05", againstEnglish <= 1.05);
            Row("  median of the ratios of the same rounds", Format("%.3f", Median(ratios)));
        }
    }
}
}  // namespace

// The pace of the main window alone, for comparison with a run beside another window.
void ReportAlone(const TimedRun& alone) {
    std::printf("Timed run, the main window alone (%d ticks)\n", alone.ticks);
    Row("ratio to the empty timer: median (range) of the pairs", Spread("%.3f", alone.ratios));
    Row("one tick: step + field repaint: median", Format("%.4f ms", Median(alone.step)));
    Row("processor time per tick: run", Spread("%.4f ms", alone.runCpu));
    Row("  empty QTimer", Spread("%.4f ms", alone.emptyCpu));
}

// The run beside another window, `step` naming what its tick does.
void ReportBeside(const TimedRun& run, const char* step) {
    Row("main window: ticks per second (last pair)", Format("%.0f /s", run.runPerSecond));
    Row("empty QTimer, same interval and tick count", Format("%.0f /s", run.emptyPerSecond));
    Row("ratio to the empty timer: median (range) of the pairs", Spread("%.3f", run.ratios),
        ">= 0.95", run.ratio >= 0.95);
    Row(step, Format("%.4f ms", Median(run.step)), "< 1 ms", Median(run.step) < 1.0);
    double total = 0;
    for (const double t : run.step) {
        total += t;
    }
    Row("  mean",
        Format("%.4f ms", total / static_cast<double>(std::max<std::size_t>(run.step.size(), 1))));
    Row("  90th percentile", Format("%.4f ms", Quantile(run.step, 0.9)));
    Row("processor time per tick: run", Spread("%.4f ms", run.runCpu));
    Row("  empty QTimer", Spread("%.4f ms", run.emptyCpu));
}

// The timed run with the Steps window open beside the main window, against the main window
// alone, taking turns.
void ReportStepsWindow(TmainForm& form, int pairs) {
    const auto [alone, beside] = MeasureInterleaved(
        form, pairs,
        [&form] {
            if (!form.steps().active()) {
                form.ToggleSteps();
            }
            form.steps().window()->show();
            Settle();
        },
        [&form] {
            if (form.steps().active()) {
                form.ToggleSteps();
            }
            Settle();
        });
    ReportAlone(alone);
    std::printf("With the Steps window open (%d ticks), taking turns with the above\n",
                beside.ticks);
    ReportBeside(beside, "one tick: step + repaints + the Steps window: median");
}

// The timed run and the steps again with the Classroom window open and maximised; `alone`
// takes turns with runs of the main window alone.
void ReportClassroom(TmainForm& form, bool alone, int pairs) {
    bool fullSize = true;
    TimedRun run;
    if (alone) {
        const auto runs = MeasureInterleaved(
            form, pairs, [&form, &fullSize] { fullSize = OpenClassroom(form) && fullSize; },
            [&form] {
                if (form.classroom().active()) {
                    form.ToggleClassroom();
                }
                Settle();
            });
        ReportAlone(runs.first);
        run = runs.second;
        fullSize = OpenClassroom(form) && fullSize;
    } else {
        fullSize = OpenClassroom(form);
        run = MeasureTimedRun(form, pairs);
    }
    const ClassroomSteps steps = MeasureClassroomSteps(form, pairs);
    std::printf("With the Classroom window open, %s, 1920 x 1080 (%d ticks)\n",
                fullSize ? "maximised or sized to" : "NOT", run.ticks);
    ReportBeside(run, "one tick: step + both fields' repaints: median");
    Row("Next Step: step + both fields' repaints + texts: median",
        Format("%.4f ms", Median(steps.step)), "< 1 ms", Median(steps.step) < 1.0);
    Row("  90th percentile", Format("%.4f ms", Quantile(steps.step, 0.9)));
    Row("  share of the Classroom field repainted: median",
        Format("%.2f %%", 100 * Median(steps.classroomArea)));
    Row("then until the queue list is laid out and painted: median",
        Format("%.3f ms", Median(steps.textsShown)));
    Row("  90th percentile", Format("%.3f ms", Quantile(steps.textsShown, 0.9)));
}

// The Classroom window open and maximised as OpenClassroom leaves it, zoomed so that the digits
// stand 24 pixels high and moved off the start, towards the field's top-left corner; the
// run's front is followed from there.
bool OpenZoomedClassroom(TmainForm& form) {
    const bool fullSize = OpenClassroom(form);
    TClassroomWindow& window = *form.classroom().window();
    TZoomArea& zoom = *window.zoom;
    zoom.zoomTo(24, zoom.viewport()->rect().center());
    zoom.horizontalScrollBar()->setValue(zoom.horizontalScrollBar()->maximum() / 4);
    zoom.verticalScrollBar()->setValue(zoom.verticalScrollBar()->maximum() / 4);
    Settle();
    return fullSize && zoom.zoomDigits() == 24 && window.field->width() > zoom.viewport()->width();
}

// The timed run with the Classroom window open, zoomed and panned, taking turns with runs of
// the main window alone.
void ReportZoomedClassroom(TmainForm& form, int pairs) {
    bool zoomed = true;
    const auto runs = MeasureInterleaved(
        form, pairs, [&form, &zoomed] { zoomed = OpenZoomedClassroom(form) && zoomed; },
        [&form] {
            if (form.classroom().active()) {
                form.ToggleClassroom();
            }
            Settle();
        });
    ReportAlone(runs.first);
    std::printf(
        "With the Classroom window open, 1920 x 1080, %s to 24-pixel digits and moved (%d "
        "ticks)\n",
        zoomed ? "zoomed" : "NOT zoomed", runs.second.ticks);
    ReportBeside(runs.second, "one tick: step + both fields' repaints: median");
    // Fitted again for whatever is measured next.
    if (form.classroom().window() != nullptr) {
        form.classroom().window()->zoom->fit();
    }
}

// The Compare window opened by F6 with four panes (8, 4, bidirectional, stack) and
// maximised, at 1920 x 1080 however large the platform's screen is; false when it could not be
// given that size.
bool OpenCompare(TmainForm& form) {
    TCompare& compare = form.compare();
    if (!compare.active()) {
        compare.toggle();
    }
    compare.setPaneCount(4);
    const RuleId rules[] = {RuleId::Four, RuleId::Bidirectional, RuleId::Stack};
    for (std::size_t i = 0; i < std::size(rules); ++i) {
        compare.setPaneRule(i + 1, rules[i]);
    }
    TCompareWindow& window = *compare.window();
    PaintWatch shown(window.view);
    window.showMaximized();
    ProcessUntilPainted(shown);
    if (window.size() != QSize(1920, 1080)) {
        window.showNormal();
        window.setGeometry(0, 0, 1920, 1080);
        ProcessUntilPainted(shown);
    }
    Settle();
    return window.size() == QSize(1920, 1080);
}

// The timed run with the Compare window open, maximised, four panes, taking turns with runs of
// the main window alone.
void ReportCompare(TmainForm& form, int pairs) {
    bool fullSize = true;
    const auto runs = MeasureInterleaved(
        form, pairs, [&form, &fullSize] { fullSize = OpenCompare(form) && fullSize; },
        [&form] {
            if (form.compare().active()) {
                form.compare().toggle();
            }
            Settle();
        });
    ReportAlone(runs.first);
    std::printf("With the Compare window open, four panes, %s, 1920 x 1080 (%d ticks)\n",
                fullSize ? "maximised or sized to" : "NOT", runs.second.ticks);
    ReportBeside(runs.second, "one tick: step + the panes' runs + repaints: median");
}

int main(int argc, char** argv) {
    // Pinned by the caller or taken as offscreen; the memory session inherits the choice. The
    // start-up sessions run on the X server that DISPLAY names in any case.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    if (argc > 1 && std::string(argv[1]) == "--session") {
        return MemorySession(argc, argv);
    }
    // "--startup [PROGRAM...]" measures the start-up alone, of these programs (the built one
    // if none is named) beside the bare QWidget: two builds of the program compared in one run.
    const bool startUpOnly = argc > 1 && std::string(argv[1]) == "--startup";
    // "--classroom" measures the run with the Classroom window open, alone.
    const bool classroomOnly = argc > 1 && std::string(argv[1]) == "--classroom";
    // "--steps-window" measures the run with the Steps window open, alone.
    const bool stepsOnly = argc > 1 && std::string(argv[1]) == "--steps-window";
    // "--compare" measures the run with the Compare window open, alone.
    const bool compareOnly = argc > 1 && std::string(argv[1]) == "--compare";
    // "--zoomed" measures the run with the Classroom window open, zoomed and moved, alone.
    const bool zoomedOnly = argc > 1 && std::string(argv[1]) == "--zoomed";
    // Each may be followed by the number of run pairs (and Next Step waves), 3 by default:
    // fewer under a profiler, more for a steadier median.
    const int pairs = (classroomOnly || stepsOnly || compareOnly || zoomedOnly) && argc > 2
                          ? std::max(1, std::atoi(argv[2]))
                          : 3;
    // "--languages" measures the start-up of the built program in English and in each of its
    // translations, taking turns.
    const bool languagesOnly = argc > 1 && std::string(argv[1]) == "--languages";
    std::vector<std::vector<std::string>> programs;
    for (int i = 2; startUpOnly && i < argc; ++i) {
        programs.push_back({argv[i]});
    }
    if (languagesOnly) {
        programs.push_back({RIPPLEWALK_PROGRAM, "--language", "en"});
        for (const char* language : TranslatedLanguages()) {
            programs.push_back({RIPPLEWALK_PROGRAM, "--language", language});
        }
    }
    if (programs.empty()) {
        programs.push_back({RIPPLEWALK_PROGRAM});
    }

    std::printf("Ripplewalk user-interface benchmark\n");
    std::printf("  platform %s, Qt %s, %u processors, %s\n", std::getenv("QT_QPA_PLATFORM"),
                qVersion(), std::thread::hardware_concurrency(),
                ReadFirstLine("/proc/cpuinfo", "model name").c_str());
    std::printf("  load average at start %s\n\n", LoadAverage().c_str());
    std::fflush(stdout);

    if (classroomOnly || stepsOnly || compareOnly || zoomedOnly) {
        QApplication application(argc, argv);
        SetUpApplication();
        TProgramWindows windows;
        PaintWatch shown(windows.mainForm.daFieldBox);
        windows.mainForm.show();
        ProcessUntilPainted(shown);
        std::printf("%-60s %18s  %-12s %s\n", "measurement", "figure", "target", "verdict");
        if (classroomOnly) {
            ReportClassroom(windows.mainForm, true, pairs);
        } else if (compareOnly) {
            ReportCompare(windows.mainForm, pairs);
        } else if (zoomedOnly) {
            ReportZoomedClassroom(windows.mainForm, pairs);
        } else {
            ReportStepsWindow(windows.mainForm, pairs);
        }
        std::printf("\n  load average at end %s\n", LoadAverage().c_str());
        std::printf("  targets met: %d of %d\n", met, targets);
        return 0;
    }
    // First, while this process has not warmed any cache the children could share.
    constexpr int StartUpSessions = 15;
    const StartUps startUps = MeasureStartUps(programs, StartUpSessions);
    if (startUpOnly || languagesOnly) {
        ReportStartUps(startUps, StartUpSessions, languagesOnly);
        std::printf("\n  load average at end %s\n", LoadAverage().c_str());
        return 0;
    }
    const long peakKiB = MeasurePeakMemory("/proc/self/exe");

    QApplication application(argc, argv);
    SetUpApplication();
    TProgramWindows windows;
    TmainForm& form = windows.mainForm;
    PaintWatch shown(form.daFieldBox);
    form.show();
    ProcessUntilPainted(shown);

    const TimedRun run = MeasureTimedRun(form, 3);
    const StepTimes steps = MeasureSteps(form, 3);
    const FullPaint paint = MeasureFullPaint(form, 40);
    const int lengths[] = {10, 200, 2500};
    std::vector<double> pops[3];
    for (int round = 0; round < 4; ++round) {  // interleaved, so that noise falls on all three
        for (int i = 0; i < 3; ++i) {
            const std::vector<double> more = MeasurePops(form, lengths[i], 100);
            pops[i].insert(pops[i].end(), more.begin(), more.end());
        }
    }
    const std::vector<double> strokes = MeasureStrokeMoves(form, 200);

    std::printf("%-60s %18s  %-12s %s\n", "measurement", "figure", "target", "verdict");
    std::printf("Timed run, open 50 x 50 field seeded at the centre, interval 1 ms (%d ticks)\n",
                run.ticks);
    Row("main window: ticks per second", Format("%.0f /s", run.runPerSecond));
    Row("empty QTimer, same interval and tick count", Format("%.0f /s", run.emptyPerSecond));
    Row("ratio (median of 3 interleaved pairs)", Format("%.3f", run.ratio), ">= 0.80",
        run.ratio >= 0.8);

    std::printf("One wave step in the middle of that run (%zu ticks)\n", run.step.size());
    Row("step + queue view update + field repaint: median", Format("%.4f ms", Median(run.step)),
        "<= 0.25 ms", Median(run.step) <= 0.25);
    Row("  90th percentile", Format("%.4f ms", Quantile(run.step, 0.9)));
    Row("  ticks whose repaint painted the queue strip too",
        Format("%.1f %%", 100.0 * run.stripInStep / static_cast<double>(run.step.size())));
    std::printf("The same steps by Next Step, the event loop run in between (%zu steps)\n",
                steps.step.size());
    Row("step + queue view update + field repaint: median", Format("%.4f ms", Median(steps.step)));
    Row("  90th percentile", Format("%.4f ms", Quantile(steps.step, 0.9)));
    Row("  share of the field view repainted: median / 90th percentile",
        Format("%.2f %%", 100 * Median(steps.fieldArea)) + " / " +
            Format("%.2f %%", 100 * Quantile(steps.fieldArea, 0.9)));
    Row("queue strip's own layout and painting: median", Format("%.4f ms", Median(steps.strip)));
    Row("  90th percentile", Format("%.4f ms", Quantile(steps.strip, 0.9)));

    std::printf("Full paint, 50 x 50, every cell numbered 1 to 2500, into a QImage\n");
    Row("field view, numbers laid out already: median", Format("%.3f ms", paint.view));
    Row("reference, drawText for every number: median", Format("%.3f ms", paint.reference));
    Row("ratio", Format("%.3f", paint.ratio), "<= 0.60", paint.ratio <= 0.6);
    Row("pictures identical", paint.identical ? "yes" : "NO");
    Row("field view's first paint, no number laid out yet", Format("%.3f ms", paint.coldView));

    std::printf("Queue view: remove the first entry, the strip's repaint included\n");
    const double atTen = Median(pops[0]);
    for (int i = 0; i < 3; ++i) {
        Row(Format("%.0f entries waiting: median", lengths[i]).c_str(),
            Format("%.4f ms", Median(pops[i])));
    }
    const double popRatio = Median(pops[2]) / atTen;
    Row("2,500 against 10", Format("%.2f x", popRatio), "<= 1.5 x", popRatio <= 1.5);

    std::printf("Drawing walls: one pointer move across a row of 50 cells (%zu moves)\n",
                strokes.size());
    Row("cells set, status text and repaint: median", Format("%.3f ms", Median(strokes)), "<= 1 ms",
        Median(strokes) <= 1.0);
    Row("  90th percentile", Format("%.3f ms", Quantile(strokes, 0.9)));

    ReportClassroom(form, false, 3);
    ReportZoomedClassroom(form, 3);
    ReportCompare(form, 3);
    ReportStartUps(startUps, StartUpSessions, false);
    std::printf("Memory, in a process of its own\n");
    const double megabytes = static_cast<double>(peakKiB) * 1024.0 / 1e6;
    Row("peak resident memory after a 50 x 50 run at 1 ms and a trace",
        peakKiB < 0 ? std::string("failed") : Format("%.1f MB", megabytes), "<= 45 MB",
        peakKiB >= 0 && megabytes <= 45);

    std::printf("\n  load average at end %s\n", LoadAverage().c_str());
    std::printf("  targets met: %d of %d\n", met, targets);
    return 0;
}
