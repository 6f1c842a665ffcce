/*
 * Turns one recorded step of the wave into lit pseudo-code, a text, four values and a place on a
 * timeline. LitCodeOf maps the step to code lines, the window draws what it is handed and keeps
 * its own zoom, and TSteps::refresh reads the run and fills the window. Control goes back the
 * other way through the slider, whose moves call goTo_. Refresh sets that slider with its signals
 * blocked, so that showing a step never asks for one. The run and its rule come from Practice
 * while it teaches one, else from the program's run.
 */
#include "stepswindow.h"

#include <QAccessible>
#include <QAction>
#include <QButtonGroup>
#include <QFontDatabase>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QSettings>
#include <QSignalBlocker>
#include <QSlider>
#include <QVBoxLayout>
#include <algorithm>
#include <array>
#include <cmath>

#include "application.h"
#include "companiontexts.h"
#include "field.h"
#include "path.h"
#include "placement.h"
#include "practicewindow.h"
#include "rules.h"
#include "steptext.h"
#include "waverecord.h"

namespace {

// The size at 100 percent; setZoom multiplies both, so 200 asks for 780 by 1200 before the screen
// bounds it.
constexpr int WindowWidth = 390;
constexpr int WindowHeight = 600;

// The zooms Ctrl++ and Ctrl+- step through, in percent.
constexpr std::array<int, 9> Zooms{75, 100, 125, 150, 175, 200, 250, 300, 400};
// setZoom clamps to the limits and zoomBy stops at the ends of the list, so the two must agree or
// the keys would stop short of a limit or be clamped off the list.
static_assert(Zooms.front() == TStepsWindow::SmallestZoom &&
              Zooms.back() == TStepsWindow::LargestZoom);

const QString ZoomKey = QStringLiteral("Steps/zoom");

// Names the organisation and the application itself, so the place of the settings does not hang on
// what QCoreApplication was told.
QSettings Settings() {
    return QSettings(QStringLiteral("ripplewalk"), QStringLiteral("ripplewalk"));
}

// StepsCodeLine is asked for each index below CodeLineCount, so a line added to the enum without
// its words stops the build here.
static_assert(StepsCodeLineCount == CodeLineCount, "a line of words per line of code");

// The translation context of the window's own texts.
class StepsWindow {
    // Gives tr() the context "StepsWindow" without a QObject. The QT_TRANSLATE_NOOP texts below
    // repeat that name, so a rename must change both or their translations are no longer found.
    Q_DECLARE_TR_FUNCTIONS(StepsWindow)
};

// The lines a neighbour's test ran through, up to the one that decided it.
CodeLine DecidingLine(NeighbourFound found) {
    switch (found) {
        case NeighbourFound::Outside:
            return CodeLine::SkipOutside;
        case NeighbourFound::Wall:
            return CodeLine::SkipWall;
        case NeighbourFound::Numbered:
            return CodeLine::SkipNumbered;
        case NeighbourFound::Queued:
            break;
    }
    return CodeLine::Queue;
}

}  // namespace

// The lines are listed in the order they ran. A shown path takes the place of whatever the step
// would light.
LitCode LitCodeOf(const WaveStepFacts& step, bool pathShown) {
    LitCode lines;
    // Appends the lines and makes the last one current, so the list must not be empty.
    const auto mark = [&lines](std::initializer_list<CodeLine> run) {
        lines.lit.insert(lines.lit.end(), run);
        lines.current = static_cast<int>(*(run.end() - 1));
    };
    switch (step.kind) {
        case WaveStepFacts::Kind::None:
            break;
        case WaveStepFacts::Kind::Seeding:
            mark({CodeLine::Seed});
            break;
        case WaveStepFacts::Kind::Emptied:
            mark({CodeLine::WhileQueue, CodeLine::Done});
            break;
        case WaveStepFacts::Kind::Took: {
            // Relies on the enum keeping the tests in the order a neighbour meets them: the
            // furthest deciding line then covers the shorter tests. With neighbours found Outside,
            // Queued and Wall, deepest is Queue, so SkipOutside to Queue are lit, Number among
            // them.
            int deepest = static_cast<int>(CodeLine::SkipOutside);
            for (const NeighbourFact& n : step.looked()) {
                deepest = std::max(deepest, static_cast<int>(DecidingLine(n.found)));
            }
            lines.lit = {CodeLine::WhileQueue, CodeLine::TakeOldest, CodeLine::ForNeighbours};
            for (int l = static_cast<int>(CodeLine::SkipOutside); l <= deepest; ++l) {
                lines.lit.push_back(static_cast<CodeLine>(l));
            }
            // The step ended on its last neighbour, which need not be the deepest: in the example
            // above SkipWall is current though Queue is lit. back() needs a step that looked at
            // one neighbour at least.
            lines.current = static_cast<int>(DecidingLine(step.looked().back().found));
            break;
        }
    }
    if (pathShown) {
        // mark appends, so the step's own lines have to go first.
        lines = {};
        mark({CodeLine::TraceStart, CodeLine::TraceWhile, CodeLine::TraceStep});
    }
    return lines;
}

namespace {

// Takes the label untranslated and translates it here; callers wrap it in QT_TRANSLATE_NOOP so
// that the translation tools still find it. The value has no parent until addRow hands it to the
// form's widget, which then owns it.
QLabel* MakeValue(QFormLayout* form, const char* label, const char* name) {
    auto* value = new QLabel;
    value->setObjectName(QString::fromLatin1(name));
    value->setTextInteractionFlags(Qt::TextSelectableByMouse);
    form->addRow(StepsWindow::tr(label), value);
    return value;
}

}  // namespace

TStepsWindow::TStepsWindow(QWidget* parent) : TCompanionWindow(parent) {
    setObjectName(QStringLiteral("StepsForm"));
    setWindowTitle(StepsWindow::tr("Steps"));
    ApplyFormLook(this);
    setFixedSize(WindowWidth, WindowHeight);
    // The learner goes on in the main window until they reach for the timeline.
    setAttribute(Qt::WA_ShowWithoutActivating);

    auto* layout = new QVBoxLayout(this);

    code = new QListWidget(this);
    code->setObjectName(QStringLiteral("code"));
    code->setAccessibleName(StepsWindow::tr("Pseudo-code"));
    code->setSelectionMode(QAbstractItemView::NoSelection);
    code->setFocusPolicy(Qt::NoFocus);
    code->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    code->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    code->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    for (int i = 0; i < CodeLineCount; ++i) {
        // The two leading characters hold the place of the mark showLines puts before the current
        // line.
        code->addItem(QStringLiteral("  ") + StepsCodeLine(i));
    }
    // With both scroll bars off, a list too low would hide its last lines. The first row stands
    // for the height of the others: rows of 16 pixels and a frame of 1 give 16 * 13 + 2 + 2 = 212.
    code->setFixedHeight(code->sizeHintForRow(0) * CodeLineCount + 2 * code->frameWidth() + 2);
    rule = new QLabel(this);
    rule->setObjectName(QStringLiteral("rule"));
    rule->setWordWrap(true);
    rule->setTextInteractionFlags(Qt::TextSelectableByMouse);
    rule->hide();
    layout->addWidget(rule);
    layout->addWidget(code);

    words = new QLabel(this);
    words->setObjectName(QStringLiteral("words"));
    words->setWordWrap(true);
    words->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    words->setTextInteractionFlags(Qt::TextSelectableByMouse);
    auto* scroll = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("wordsArea"));
    scroll->setWidget(words);
    // The label takes the width of the view, so its text wraps there and long words scroll
    // downwards only.
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    layout->addWidget(scroll, 1);

    auto* values = new QGroupBox(StepsWindow::tr("Now"), this);
    values->setObjectName(QStringLiteral("values"));
    auto* form = new QFormLayout(values);
    taken = MakeValue(form, QT_TRANSLATE_NOOP("StepsWindow", "Cell taken:"), "taken");
    number = MakeValue(form, QT_TRANSLATE_NOOP("StepsWindow", "Its number:"), "number");
    queueLength = MakeValue(form, QT_TRANSLATE_NOOP("StepsWindow", "Queue length:"), "queueLength");
    oldest = MakeValue(form, QT_TRANSLATE_NOOP("StepsWindow", "Oldest entry:"), "oldest");
    layout->addWidget(values);

    auto* timelineLabel = new QLabel(StepsWindow::tr("&Timeline:"), this);
    timeline = new QSlider(Qt::Horizontal, this);
    timeline->setObjectName(QStringLiteral("timeline"));
    timeline->setAccessibleName(StepsWindow::tr("Timeline"));
    timeline->setAccessibleDescription(StepsTimelineDescription());
    timeline->setPageStep(10);
    timeline->setTickPosition(QSlider::TicksBelow);
    timelineLabel->setBuddy(timeline);
    timelineText = new QLabel(this);
    timelineText->setObjectName(QStringLiteral("timelineText"));
    timelineText->setWordWrap(true);
    layout->addWidget(timelineLabel);
    layout->addWidget(timeline);
    layout->addWidget(timelineText);

    auto* choice = new QHBoxLayout;
    showCode = new QRadioButton(StepsWindow::tr("Pseudo-&code and words"), this);
    showCode->setObjectName(QStringLiteral("showCode"));
    showCode->setChecked(true);
    wordsOnly = new QRadioButton(StepsWindow::tr("&Words only"), this);
    wordsOnly->setObjectName(QStringLiteral("wordsOnly"));
    choice->addWidget(showCode);
    choice->addWidget(wordsOnly);
    choice->addStretch(1);
    layout->addLayout(choice);
    // One connection serves both buttons: they share a parent and so exclude each other, and
    // choosing the other one unchecks this one, which shows the code again.
    connect(wordsOnly, &QRadioButton::toggled, code, &QWidget::setHidden);

    // The fonts at 100 percent, taken before the first setZoom. Zooming scales these and not the
    // present fonts, so rounding never adds up.
    codeFont_ = code->font();
    wordsFont_ = words->font();
    const auto addZoomKeys = [this](std::initializer_list<QKeySequence> keys, auto act) {
        auto* action = new QAction(this);
        action->setShortcuts(QList<QKeySequence>(keys));
        action->setShortcutContext(Qt::WindowShortcut);
        connect(action, &QAction::triggered, this, act);
        addAction(action);
    };
    // Ctrl+= is there for keyboards where plus needs Shift.
    addZoomKeys({QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)},
                [this] { zoomBy(1); });
    addZoomKeys({QKeySequence(Qt::CTRL | Qt::Key_Minus)}, [this] { zoomBy(-1); });
    addZoomKeys({QKeySequence(Qt::CTRL | Qt::Key_0)}, [this] { setZoom(100); });
    // Comes after the widgets and the kept fonts, which setZoom uses. A stored value that is no
    // number reads as 0 and is clamped to 75.
    setZoom(Settings().value(ZoomKey, 100).toInt());

    closeWithEscape();
}

void TStepsWindow::zoomBy(int steps) {
    // The next zoom of the list beyond the present one, so that one from the settings that
    // is not in the list still steps to its neighbours.
    int next = zoom_;
    if (steps > 0) {
        // The first zoom above the present one: 100 and 110 both go to 125, and 400 stays.
        const auto* above = std::upper_bound(Zooms.begin(), Zooms.end(), zoom_);
        next = above == Zooms.end() ? Zooms.back() : *above;
    } else {
        // The first zoom not below the present one, so the entry before it is the next smaller:
        // 110 finds 125 and goes to 100, 100 goes to 75, and 75 stays.
        const auto* below = std::lower_bound(Zooms.begin(), Zooms.end(), zoom_);
        next = below == Zooms.begin() ? Zooms.front() : *(below - 1);
    }
    setZoom(next);
}

void TStepsWindow::setZoom(int percent) {
    percent = std::clamp(percent, SmallestZoom, LargestZoom);
    zoom_ = percent;
    Settings().setValue(ZoomKey, percent);
    const double scale = percent / 100.0;
    const auto scaled = [scale](QFont font) {
        // A font is sized in pixels or in points, and pixelSize() is -1 for one set in points.
        // Pixels must be whole: 11 at 150 percent is 16.5 and becomes 17.
        if (font.pixelSize() > 0) {
            font.setPixelSize(static_cast<int>(std::lround(font.pixelSize() * scale)));
        } else {
            font.setPointSizeF(font.pointSizeF() * scale);
        }
        return font;
    };
    const QFont codeFont = percent == 100 ? codeFont_ : scaled(codeFont_);
    code->setFont(codeFont);
    // showLines gives the items fonts of their own, which the list's font would not change, so
    // they are set again here with the current line still bold.
    for (int i = 0; i < code->count(); ++i) {
        QFont font = codeFont;
        font.setBold(i == current_);
        code->item(i)->setFont(font);
    }
    // Measured after the items have their new fonts, since the row height follows from them.
    code->setFixedHeight(code->sizeHintForRow(0) * CodeLineCount + 2 * code->frameWidth() + 2);
    words->setFont(percent == 100 ? wordsFont_ : scaled(wordsFont_));
    // The window grows with its text, as far as the screen lets it.
    QSize size(static_cast<int>(std::lround(WindowWidth * scale)),
               static_cast<int>(std::lround(WindowHeight * scale)));
    // At 100 percent the designed size stands whatever the screen. Otherwise width and height are
    // cut separately: 780 by 1200 on 1920 by 1040 gives 780 by 1040.
    if (percent != 100 && screen() != nullptr) {
        size = size.boundedTo(screen()->availableSize());
    }
    setFixedSize(size);
}

void TStepsWindow::showLines(const std::vector<CodeLine>& lit, int current, const NamedRule& rule) {
    // Rules are compared by address, so a rule must stay the same object from call to call to
    // count as unchanged. rule_ starts null, which makes the first call draw.
    if (lit == lit_ && current == current_ && &rule == rule_) {
        return;
    }
    lit_ = lit;
    current_ = current;
    rule_ = &rule;
    for (int i = 0; i < code->count(); ++i) {
        QListWidgetItem* item = code->item(i);
        const bool isLit = std::find(lit.begin(), lit.end(), static_cast<CodeLine>(i)) != lit.end();
        const bool isCurrent = i == current;
        // Starts from the list's font, which setZoom has already scaled, so lighting a line keeps
        // the zoom.
        QFont font = code->font();
        font.setBold(isCurrent);
        item->setFont(font);
        // The current line is usually among the lit ones, so it is tested first; the empty brush
        // takes an earlier colour away.
        item->setBackground(isCurrent ? QColor(CurrentCodeColour)
                            : isLit   ? QColor(LitCodeColour)
                                      : QBrush());
        // A mark that needs no colour to be seen, and that a screen reader reads.
        item->setText((isCurrent ? QStringLiteral("\u25b6 ") : QStringLiteral("  ")) +
                      RuleCodeLine(i, rule));
    }
}

TSteps::TSteps(const CompanionHost& host, std::function<void(int32_t)> goTo)
    : TCompanion(host, {"stepsAction", Qt::Key_F4, Placement::BesideOrCorner, {}}),
      goTo_(std::move(goTo)) {
    followRun();
}

TSteps::~TSteps() = default;

std::unique_ptr<TCompanionWindow> TSteps::makeWindow(QWidget* parent) {
    return std::make_unique<TStepsWindow>(parent);
}

void TSteps::windowMade() {
    // Connected once the window exists, as the slider is made with it.
    connect(window()->timeline, &QSlider::valueChanged, this, [this](int step) {
        if (active()) {
            goTo_(step);
        }
    });
    // The main window's keys work here too: the wave's step keys, F2, F3 and F4.
    window()->addActions(mainWindow().actions());
}

void TSteps::opening() {
    refresh();
}

void TSteps::followPractice(const TPractice& practice) {
    // Not owned: the pointer is cleared when Practice is destroyed, after which refresh falls back
    // to the program's run.
    practice_ = &practice;
    // The windows go one by one as the program ends, Practice perhaps first.
    connect(&practice, &QObject::destroyed, this, [this] { practice_ = nullptr; });
    connect(&practice, &TPractice::taughtChanged, this, [this] {
        if (active()) {
            follow();
        }
    });
}

void TSteps::refresh() {
    // The run can change before F4 has made a window; there is nothing to fill then.
    if (window() == nullptr) {
        return;
    }
    TStepsWindow& w = *window();
    // The run Practice teaches under another rule, else the main window's.
    const WaveRun* taught = practice_ != nullptr ? practice_->taughtRun() : nullptr;
    // A reference, not a copy, so what is shown below is read from the run as it stands now.
    const WaveRun& run = taught != nullptr ? *taught : ProgramRun;
    const NamedRule& rule = taught != nullptr ? practice_->rule() : RuleById(RuleId::Eight);
    // -1 stands for no step, both in edit mode and where the run has none; the tests on `now`
    // below rest on that.
    const int32_t now = EditMode ? -1 : run.currentRecordedStep();
    const WaveStepFacts step = run.recordedStep(now);
    const int32_t whole = run.wholeRunStepCount();
    SetShownText(w.rule, taught != nullptr ? StepsUnderRule(rule) : QString());
    w.rule->setVisible(taught != nullptr);

    QString text;
    // Tested before `now`, which is -1 here too and would otherwise claim that there is no wave.
    if (EditMode) {
        text = StepsInEditMode();
    } else if (now < 0) {
        text = StepsNoWave();
    } else {
        text = taught != nullptr ? StepWords(step, run, rule, CellBreak::Never)
                                 : StepWords(step, CellBreak::Never);
        if (run.pathShown) {
            const QStringList trace =
                taught != nullptr
                    ? TraceParagraphs(run, rule, CellBreak::Never)
                    : TraceParagraphs(run.pathChoices(), run.board.end, true, CellBreak::Never);
            text += QStringLiteral("\n\n") + trace.join(QStringLiteral("\n\n"));
        }
    }
    SetShownText(w.words, text);
    const LitCode lines = LitCodeOf(step, run.pathShown);
    w.showLines(lines.lit, lines.current, rule);

    const QString none = StepsNoValue();
    // Only a step that took a cell has one to name. The queue's length is told for any step, 0
    // included, but its oldest entry only while the queue holds something.
    const bool took = step.kind == WaveStepFacts::Kind::Took;
    SetShownText(w.taken, took ? CellWords(step.cell) : none);
    SetShownText(w.number, took ? QString::number(step.number) : none);
    SetShownText(w.queueLength, now < 0 ? none : QString::number(step.queueLength));
    SetShownText(w.oldest, step.queueLength > 0 ? CellWords(step.oldest) : none);

    {
        // Changing the range or the value would emit valueChanged and so call goTo_ from within a
        // refresh. The block ends with these braces, before the learner can move the slider again.
        const QSignalBlocker quiet(w.timeline);
        // Steps count from 0, so 13 of them give 0 to 12, and an empty run gives 0 to 0. The range
        // goes first because setValue clamps to the one in force.
        w.timeline->setRange(0, std::max(0, whole - 1));
        w.timeline->setValue(std::max(0, now));
    }
    // A timed run would overtake the timeline; without a seeding there is nothing on it.
    w.timeline->setEnabled(now >= 0 && !WaveRunning);
    QString where;
    if (now >= 0) {
        where = StepsTimelineAt(now, whole - 1);
        if (WaveRunning) {
            where += QLatin1Char(' ') + StepsPauseToMove();
        }
    }
    // Without a step the text is empty, which clears the place told before.
    SetShownText(w.timelineText, where);
}
