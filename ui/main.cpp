#include "main.h"

#include <QAction>
#include <QCoreApplication>
#include <QFile>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QStatusBar>
#include <QTableView>
#include <QTimer>
#include <algorithm>
#include <span>
#include <variant>

#include "about.h"
#include "dialogs.h"
#include "field.h"
#include "fieldfile.h"
#include "fieldview.h"
#include "path.h"
#include "queue.h"
#include "queuemodel.h"

// What a mode switch or a run-state change does to the controls, in the order it does it.
// A setting names only the controls that its change touches; every other control keeps
// its state, so no control's state is derived from the flags.
struct ControlSetting {
    enum class Enabled : uint8_t { Keep, On, Off };
    // A control of the main window, by its member: a button or a spinner.
    using ControlRef = std::variant<QPushButton * TmainForm::*, QSpinBox * TmainForm::*>;

    ControlRef control;
    Enabled enabled;
    const char* caption = nullptr;  // Process Wave's caption, where the change sets it
};

namespace {

constexpr int ClientWidth = 863;
constexpr int ClientHeight = 628;
constexpr int IntervalMin = 1;  // milliseconds; a zero interval would tick without pause
constexpr int IntervalMax = 10000;
constexpr int DefaultInterval = 100;

template <typename Widget>
Widget* Place(Widget* widget, const char* name, int left, int top, int width, int height) {
    widget->setObjectName(QString::fromLatin1(name));
    widget->setGeometry(left, top, width, height);
    return widget;
}

QPushButton* MakeButton(QWidget* parent, const char* name, const char* caption, int left, int top,
                        int width, int height) {
    auto* button = new QPushButton(QString::fromLatin1(caption), parent);
    button->setAutoDefault(false);
    return Place(button, name, left, top, width, height);
}

// A label is sized to its text. The designed sizes fit Tahoma; a substitute face may need a
// few pixels more, and a label never cuts its caption short.
QLabel* MakeLabel(QWidget* parent, const char* name, const char* caption, int left, int top,
                  int width, int height) {
    auto* label =
        Place(new QLabel(QString::fromLatin1(caption), parent), name, left, top, width, height);
    const QSize text = label->sizeHint();
    label->resize(std::max(width, text.width()), std::max(height, text.height()));
    return label;
}

constexpr const char* ProcessCaption = "Process Wave";
constexpr const char* PauseCaption = "Pause Wave";

using C = TmainForm;
using Enabled = ControlSetting::Enabled;
constexpr Enabled On = Enabled::On;
constexpr Enabled Off = Enabled::Off;

// The six edit controls on, the interval spinner and the five run buttons off.
constexpr ControlSetting EditModeSettings[] = {
    {&C::spinHeight, On},      {&C::spinWidth, On},       {&C::btnEditWalls, On},
    {&C::btnSetStart, On},     {&C::btnSetEnd, On},       {&C::btnEditClear, On},
    {&C::spinInterval, Off},   {&C::btnProcessWave, Off}, {&C::btnReset, Off},
    {&C::btnHilightPath, Off}, {&C::btnNextStep, Off},    {&C::btnPartialReset, Off},
};
// The reverse, except that Hilight Path waits for a wave to trace.
constexpr ControlSetting ViewModeSettings[] = {
    {&C::spinHeight, Off},     {&C::spinWidth, Off},     {&C::btnEditWalls, Off},
    {&C::btnSetStart, Off},    {&C::btnSetEnd, Off},     {&C::btnEditClear, Off},
    {&C::spinInterval, On},    {&C::btnProcessWave, On}, {&C::btnReset, On},
    {&C::btnPartialReset, On}, {&C::btnNextStep, On},
};
// A timed run locks everything but Process Wave, which pauses it.
constexpr ControlSetting RunningSettings[] = {
    {&C::btnProcessWave, Enabled::Keep, PauseCaption},
    {&C::btnReset, Off},
    {&C::btnHilightPath, Off},
    {&C::btnNextStep, Off},
    {&C::btnToggleEditMode, Off},
    {&C::btnPartialReset, Off},
};
constexpr ControlSetting PausedSettings[] = {
    {&C::btnProcessWave, Enabled::Keep, ProcessCaption},
    {&C::btnReset, On},
    {&C::btnHilightPath, On},
    {&C::btnNextStep, On},
    {&C::btnToggleEditMode, On},
    {&C::btnPartialReset, On},
};
constexpr ControlSetting DoneSettings[] = {
    {&C::btnProcessWave, Off, ProcessCaption},
    {&C::btnHilightPath, On},
    {&C::btnNextStep, Off},
    {&C::btnReset, On},
    {&C::btnPartialReset, On},
    {&C::btnToggleEditMode, On},
};
// Clear leaves an empty field ready for a new run.
constexpr ControlSetting ClearedSettings[] = {
    {&C::btnProcessWave, On},
    {&C::btnNextStep, On},
    {&C::btnHilightPath, Off},
};
// What Open adds to edit mode when it ends a timed run: what a run's end sets elsewhere.
constexpr ControlSetting RunEndedByOpenSettings[] = {
    {&C::btnProcessWave, Enabled::Keep, ProcessCaption},
    {&C::btnToggleEditMode, On},
};

QSpinBox* MakeSpin(QWidget* parent, const char* name, int left, int top, int width, int height,
                   int minimum, int maximum, int value) {
    auto* spin = new QSpinBox(parent);
    spin->setRange(minimum, maximum);
    spin->setValue(value);
    return Place(spin, name, left, top, width, height);
}

// Visits every pixel of the straight segment from `a` to `b`, both ends included, each one
// 8-connected to the one before.
template <typename Visit>
void WalkSegment(QPoint a, QPoint b, Visit visit) {
    const int dx = std::abs(b.x() - a.x());
    const int dy = -std::abs(b.y() - a.y());
    const int sx = a.x() < b.x() ? 1 : -1;
    const int sy = a.y() < b.y() ? 1 : -1;
    int error = dx + dy;
    QPoint p = a;
    for (;;) {
        visit(p);
        if (p == b) {
            return;
        }
        const int twice = 2 * error;
        if (twice >= dy) {
            error += dy;
            p.rx() += sx;
        }
        if (twice <= dx) {
            error += dx;
            p.ry() += sy;
        }
    }
}

}  // namespace

void ApplyFormLook(QWidget* form) {
    // Where Tahoma is missing, its condensed look-alike keeps the captions within their
    // controls; failing that, the system's substitute for a sans-serif face.
    QFont::insertSubstitution(QStringLiteral("Tahoma"), QStringLiteral("DejaVu Sans Condensed"));
    QFont face(QStringLiteral("Tahoma"));
    face.setStyleHint(QFont::SansSerif);
    face.setPixelSize(11);
    form->setFont(face);
    QPalette colours = form->palette();
    colours.setColor(QPalette::Window, colours.color(QPalette::Button));
    form->setPalette(colours);
}

TmainForm::TmainForm(QWidget* parent)
    : QMainWindow(parent), dialogs_(std::make_unique<TQtDialogs>()) {
    setObjectName(QStringLiteral("mainForm"));
    setWindowTitle(QStringLiteral("Ripplewalk algorithm"));
    // A single border: no maximise button and no resizing.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);

    ApplyFormLook(this);

    createControls();

    // Every event reaches its handler through runHandler.
    wire(btnToggleEditMode, &QPushButton::clicked, &TmainForm::btnToggleEditModeClick);
    wire(btnEditWalls, &QPushButton::clicked, &TmainForm::btnEditWallsClick);
    wire(btnSetStart, &QPushButton::clicked, &TmainForm::btnSetStartClick);
    wire(btnSetEnd, &QPushButton::clicked, &TmainForm::btnSetEndClick);
    wire(btnEditClear, &QPushButton::clicked, &TmainForm::btnEditClearClick);
    wire(spinWidth, &QSpinBox::valueChanged, &TmainForm::spinWidthChange);
    wire(spinHeight, &QSpinBox::valueChanged, &TmainForm::spinHeightChange);
    connect(daFieldBox, &TFieldView::mouseDown, this,
            [this](Qt::MouseButton button, Qt::KeyboardModifiers shift, int X, int Y) {
                runHandler([&] { daFieldBoxMouseDown(button, shift, X, Y); });
            });
    connect(daFieldBox, &TFieldView::mouseMove, this,
            [this](Qt::MouseButtons buttons, int X, int Y) {
                runHandler([&] { daFieldBoxMouseMove(buttons, X, Y); });
            });
    connect(daFieldBox, &TFieldView::mouseUp, this, [this](Qt::MouseButton button, int X, int Y) {
        runHandler([&] { daFieldBoxMouseUp(button, X, Y); });
    });
    wire(undoAction, &QAction::triggered, &TmainForm::Undo);
    wire(redoAction, &QAction::triggered, &TmainForm::Redo);
    wire(btnProcessWave, &QPushButton::clicked, &TmainForm::btnProcessWaveClick);
    wire(Timer1, &QTimer::timeout, &TmainForm::Timer1Timer);
    wire(btnNextStep, &QPushButton::clicked, &TmainForm::btnNextStepClick);
    wire(spinInterval, &QSpinBox::valueChanged, &TmainForm::spinIntervalChange);
    wire(btnHilightPath, &QPushButton::clicked, &TmainForm::btnHilightPathClick);
    wire(btnReset, &QPushButton::clicked, &TmainForm::btnResetClick);
    wire(btnPartialReset, &QPushButton::clicked, &TmainForm::btnPartialResetClick);
    wire(Open1, &QAction::triggered, &TmainForm::Open1Click);
    wire(Save1, &QAction::triggered, &TmainForm::Save1Click);
    wire(Quit1, &QAction::triggered, &TmainForm::Quit1Click);
    wire(About1, &QAction::triggered, &TmainForm::About1Click);

    FormCreate();

    layout()->setSizeConstraint(QLayout::SetFixedSize);
    move(242, 189);
}

TmainForm::~TmainForm() = default;

void TmainForm::createControls() {
    // The menu bar stays in the window, as designed, also on desktops that offer a global menu
    // bar, and so is never probed for one over the session bus either.
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeMenuBar);
    MainMenu1 = menuBar();
    MainMenu1->setObjectName(QStringLiteral("MainMenu1"));
    File1 = MainMenu1->addMenu(QStringLiteral("File"));
    File1->setObjectName(QStringLiteral("File1"));
    Open1 = File1->addAction(QStringLiteral("Open"));
    Open1->setObjectName(QStringLiteral("Open1"));
    Save1 = File1->addAction(QStringLiteral("Save"));
    Save1->setObjectName(QStringLiteral("Save1"));
    Quit1 = File1->addAction(QStringLiteral("Quit"));
    Quit1->setObjectName(QStringLiteral("Quit1"));
    Help1 = MainMenu1->addMenu(QStringLiteral("Help"));
    Help1->setObjectName(QStringLiteral("Help1"));
    About1 = Help1->addAction(QStringLiteral("About"));
    About1->setObjectName(QStringLiteral("About1"));

    clientArea = new QWidget(this);
    clientArea->setObjectName(QStringLiteral("clientArea"));
    clientArea->setFixedSize(ClientWidth, ClientHeight);
    setCentralWidget(clientArea);

    GroupBox1 =
        Place(new QGroupBox(QStringLiteral("Field"), clientArea), "GroupBox1", 4, 4, 641, 465);
    daFieldBox = Place(new TFieldView(GroupBox1), "daFieldBox", 2, 15, 637, 448);

    GroupBox2 =
        Place(new QGroupBox(QStringLiteral("Controls"), clientArea), "GroupBox2", 648, 4, 209, 465);
    Label4 = MakeLabel(GroupBox2, "Label4", "Pathfinding Controls", 8, 16, 97, 13);
    btnProcessWave = MakeButton(GroupBox2, "btnProcessWave", "Process Wave", 8, 32, 75, 25);
    Label5 = MakeLabel(GroupBox2, "Label5", "Interval:", 96, 32, 42, 13);
    // The designed value 0 lies below the lower bound, so the spinner shows 1 until the first
    // switch to view mode sets 100.
    spinInterval = MakeSpin(GroupBox2, "spinInterval", 96, 48, 85, 22, IntervalMin, IntervalMax, 0);
    btnNextStep = MakeButton(GroupBox2, "btnNextStep", "Next Step", 8, 64, 75, 25);
    btnHilightPath = MakeButton(GroupBox2, "btnHilightPath", "Hilight Path", 8, 100, 75, 25);
    btnPartialReset = MakeButton(GroupBox2, "btnPartialReset", "Reset", 8, 132, 75, 25);
    btnReset = MakeButton(GroupBox2, "btnReset", "Clear", 8, 164, 75, 25);
    Label3 = MakeLabel(GroupBox2, "Label3", "Edit Contorls:", 8, 268, 65, 13);
    btnToggleEditMode =
        MakeButton(GroupBox2, "btnToggleEditMode", "Toggle Edit Mode", 4, 288, 89, 25);
    btnEditWalls = MakeButton(GroupBox2, "btnEditWalls", "Edit Walls", 4, 320, 89, 25);
    btnEditClear = MakeButton(GroupBox2, "btnEditClear", "Clear Field", 100, 320, 75, 25);
    spinWidth = MakeSpin(GroupBox2, "spinWidth", 4, 352, 89, 22, 1, 50, 10);
    Label1 = MakeLabel(GroupBox2, "Label1", "Width", 96, 356, 28, 13);
    spinHeight = MakeSpin(GroupBox2, "spinHeight", 4, 376, 89, 22, 1, 50, 10);
    Label2 = MakeLabel(GroupBox2, "Label2", "Height", 96, 380, 31, 13);
    btnSetStart = MakeButton(GroupBox2, "btnSetStart", "Set Start", 4, 404, 89, 25);
    btnSetEnd = MakeButton(GroupBox2, "btnSetEnd", "Set End", 4, 432, 89, 25);

    // The size spinners take their arrows and arrow keys only.
    for (QSpinBox* spin : {spinWidth, spinHeight}) {
        spin->findChild<QLineEdit*>()->setReadOnly(true);
    }

    // The run controls start disabled, as edit mode has them.
    for (QWidget* control :
         {static_cast<QWidget*>(btnProcessWave), static_cast<QWidget*>(spinInterval),
          static_cast<QWidget*>(btnNextStep), static_cast<QWidget*>(btnHilightPath),
          static_cast<QWidget*>(btnPartialReset), static_cast<QWidget*>(btnReset)}) {
        control->setEnabled(false);
    }

    Queue = Place(new QGroupBox(QStringLiteral("Queue"), clientArea), "Queue", 4, 468, 853, 141);
    queueVis = Place(new QTableView(Queue), "queueVis", 4, 15, 845, 122);
    // The headers are hidden and sized before the model arrives: a visible header would
    // measure its captions for every section first.
    queueVis->horizontalHeader()->hide();
    queueVis->verticalHeader()->hide();
    queueVis->horizontalHeader()->setDefaultSectionSize(64);
    queueVis->verticalHeader()->setDefaultSectionSize(24);
    queueModel = new TQueueModel(queueVis);
    queueVis->setModel(queueModel);
    queueVis->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    queueVis->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    queueVis->setEditTriggers(QAbstractItemView::NoEditTriggers);
    queueVis->setSelectionMode(QAbstractItemView::NoSelection);
    // Tab leaves the strip rather than walking its cells, so the keyboard goes round the window.
    queueVis->setTabKeyNavigation(false);

    StatusBar1 = Place(new QStatusBar(clientArea), "StatusBar1", 0, 609, ClientWidth, 19);
    StatusBar1->setSizeGripEnabled(false);
    // A permanent widget: a status tip (menu hovering) shows beside it instead of wiping it.
    statusPanel = new QLabel(StatusBar1);
    statusPanel->setObjectName(QStringLiteral("statusPanel"));
    StatusBar1->addPermanentWidget(statusPanel, 1);

    history_ = std::make_unique<TEditHistory>([this] { fieldRestored(); });
    // Window-wide keys that no menu shows, so the menus keep their items as they are.
    undoAction = new QAction(this);
    undoAction->setObjectName(QStringLiteral("undoAction"));
    undoAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    redoAction = new QAction(this);
    redoAction->setObjectName(QStringLiteral("redoAction"));
    redoAction->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
    for (QAction* action : {undoAction, redoAction}) {
        action->setShortcutContext(Qt::WindowShortcut);
        addAction(action);
    }
    // The size spinners' text is read-only, so their text fields leave these keys to the
    // window; the interval spinner, which takes typing, is disabled whenever the keys act.

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(DefaultInterval);

    // What a screen reader says for each control: the spinners are named by their labels,
    // the buttons by their captions.
    for (auto [label, spin] : {std::pair{Label1, spinWidth}, std::pair{Label2, spinHeight},
                               std::pair{Label5, spinInterval}}) {
        label->setBuddy(spin);
        spin->setAccessibleName(label->text().remove(QLatin1Char(':')));
    }
    GroupBox1->setAccessibleName(GroupBox1->title());
    GroupBox2->setAccessibleName(GroupBox2->title());
    Queue->setAccessibleName(Queue->title());
    queueVis->setAccessibleName(QStringLiteral("Queue"));
    queueVis->setAccessibleDescription(
        QStringLiteral("The cells waiting in the wave's queue, oldest first: in each column "
                       "the position, the x and the y of one cell."));

    // Tab order inside each parent; the group boxes themselves take no focus. The field view
    // comes first, as its group box does.
    QWidget* const tabOrder[] = {daFieldBox,      spinHeight,   spinWidth,         btnEditWalls,
                                 btnSetStart,     btnSetEnd,    btnToggleEditMode, btnProcessWave,
                                 spinInterval,    btnNextStep,  btnHilightPath,    btnReset,
                                 btnPartialReset, btnEditClear, queueVis};
    for (std::size_t i = 1; i < std::size(tabOrder); ++i) {
        setTabOrder(tabOrder[i - 1], tabOrder[i]);
    }
    // The window opens with the focus where it was before the field view took part in the
    // chain: the field shows its keyboard cursor only once Tab brings the focus there.
    spinHeight->setFocus();
}

void TmainForm::setDialogs(std::unique_ptr<TModalDialogs> dialogs) {
    dialogs_ = std::move(dialogs);
}

QString TmainForm::statusText() const {
    return statusPanel->text();
}

void TmainForm::setStatusText(const QString& text) {
    statusPanel->setText(text);
}

void TmainForm::FormCreate() {
    SetFieldDefaults();
    SetQueueColumnCount();
    QueueViewCount = 0;
    Timer1->setInterval(DefaultInterval);
}

void TmainForm::resetInterval() {
    spinInterval->setValue(DefaultInterval);
    // Writing the text "100" raises the change notification even when the value was 100.
    spinIntervalChange();
}

void TmainForm::applySettings(std::span<const ControlSetting> settings) {
    for (const ControlSetting& setting : settings) {
        QWidget* const control =
            std::visit([this](auto member) -> QWidget* { return this->*member; }, setting.control);
        if (setting.enabled != Enabled::Keep) {
            control->setEnabled(setting.enabled == Enabled::On);
        }
        if (setting.caption != nullptr) {
            static_cast<QPushButton*>(control)->setText(QString::fromLatin1(setting.caption));
        }
    }
}

void TmainForm::EnterEditMode() {
    applySettings(EditModeSettings);
    setStatusText(QStringLiteral("Edit mode"));
    EditMode = true;
    resetInterval();
    WaveStarted = false;
    WaveRunning = false;
    WaveDone = false;
    PathShown = false;
}

void TmainForm::EnterViewMode() {
    applySettings(ViewModeSettings);
    setStatusText(QStringLiteral("View mode"));
    EditMode = false;
    resetInterval();
    // WaveDone stays: only a run, Clear, Reset or edit mode changes it.
    WaveStarted = false;
    WaveRunning = false;
    PathShown = false;
}

void TmainForm::discardWave() {
    // The queue view empties entry by entry, as the wave would take them.
    while (QueueViewCount > 0) {
        popQueueCell();
    }
    ClearWaveNumbers();
    QueueReset();
    WaveStarted = false;
    WaveRunning = false;
    WaveDone = false;
    PathShown = false;
}

void TmainForm::btnToggleEditModeClick() {
    finishStroke();
    if (EditMode) {
        EnterViewMode();
        return;
    }
    discardWave();
    EnterEditMode();
    RepaintField();
}

void TmainForm::toggleTool(bool& tool, const char* status) {
    tool = !tool;
    if (tool) {
        // At most one tool is active.
        for (bool* other : {&WallTool, &StartTool, &EndTool}) {
            if (other != &tool) {
                *other = false;
            }
        }
        setStatusText(QString::fromLatin1(status));
    } else {
        setStatusText(QStringLiteral("Edit mode"));
    }
}

void TmainForm::btnEditWallsClick() {
    toggleTool(WallTool, "Edit mode: Wall");
}

void TmainForm::btnSetStartClick() {
    toggleTool(StartTool, "Edit mode: Start point");
}

void TmainForm::btnSetEndClick() {
    toggleTool(EndTool, "Edit mode: End point");
}

TmainForm::Tool TmainForm::activeTool() {
    // Tested in this order; only the first one set acts.
    return WallTool ? Tool::Wall : StartTool ? Tool::Start : EndTool ? Tool::End : Tool::None;
}

void TmainForm::applyTool(Tool tool, CellCoord cell, std::optional<int32_t> wall) {
    const QString at = QStringLiteral(" - (%1, %2)").arg(cell.x).arg(cell.y);
    switch (tool) {
        case Tool::Wall: {
            setStatusText(QStringLiteral("Edit mode: Wall") + at);
            int32_t& value = Field[cell.x][cell.y];
            value = wall ? *wall : value == -1 ? 0 : -1;
            break;
        }
        case Tool::Start:
        case Tool::End: {
            const bool start = tool == Tool::Start;
            setStatusText(start ? QStringLiteral("Edit mode: Start point") + at
                                : QStringLiteral("Edit mode: End point") + at);
            CellCoord& point = start ? StartPoint : EndPoint;
            // An old point outside the (since shrunk) field has no cell to clear.
            if (areValidCoords(point.x, point.y)) {
                Field[point.x][point.y] = 0;
            }
            point = cell;
            Field[cell.x][cell.y] = 0;
            break;
        }
        case Tool::None:
            break;
    }
}

void TmainForm::daFieldBoxMouseDown(Qt::MouseButton button, Qt::KeyboardModifiers, int X, int Y) {
    if (!EditMode) {
        return;
    }
    // A press while another stroke is going (a second button) ends that one first.
    finishStroke();
    stroke_.before = FieldState::Capture(false);
    const CellCoord cell = daFieldBox->CellAt(X, Y);
    const Tool tool = activeTool();
    // A field without cells has no (0, 0) either; then no tool has a cell to act on.
    if (areValidCoords(cell.x, cell.y)) {
        applyTool(tool, cell, std::nullopt);
    }
    RepaintField();
    stroke_.active = true;
    stroke_.button = button;
    stroke_.tool = tool;
    stroke_.pressed = cell;
    stroke_.current = cell;
    stroke_.last = QPoint(X, Y);
    // A stroke paints what its press made of the first cell.
    stroke_.wall = areValidCoords(cell.x, cell.y) ? Field[cell.x][cell.y] : 0;
}

void TmainForm::daFieldBoxMouseMove(Qt::MouseButtons buttons, int X, int Y) {
    if (!stroke_.active || !EditMode || !(buttons & stroke_.button)) {
        return;
    }
    const QPoint from = stroke_.last;
    stroke_.last = QPoint(X, Y);
    if (stroke_.tool != Tool::Wall) {
        return;  // the start and the end go where the button is released
    }
    // Every pixel of the straight segment, so that a fast move leaves no gap; the cells it
    // crosses form one 8-connected line. Pixels outside the view act on nothing.
    bool changed = false;
    const QRect view = daFieldBox->rect();
    WalkSegment(from, QPoint(X, Y), [&](QPoint p) {
        if (!view.contains(p)) {
            stroke_.current = CellCoord{-1, -1};
            return;
        }
        const CellCoord cell = daFieldBox->CellContaining(p.x(), p.y());
        if (cell.x < 0 || cell == stroke_.current) {
            return;
        }
        stroke_.current = cell;
        if (areValidCoords(cell.x, cell.y)) {
            const int32_t old = Field[cell.x][cell.y];
            applyTool(Tool::Wall, cell, stroke_.wall);
            changed = changed || old != Field[cell.x][cell.y];
        }
    });
    if (changed) {
        RepaintField();
    }
}

void TmainForm::daFieldBoxMouseUp(Qt::MouseButton button, int X, int Y) {
    if (!stroke_.active || button != stroke_.button) {
        return;
    }
    if (EditMode) {
        if (stroke_.tool == Tool::Wall) {
            daFieldBoxMouseMove(button, X, Y);
        } else if (stroke_.tool != Tool::None && daFieldBox->rect().contains(X, Y)) {
            const CellCoord cell = daFieldBox->CellContaining(X, Y);
            if (areValidCoords(cell.x, cell.y) && !(cell == stroke_.pressed)) {
                applyTool(stroke_.tool, cell, std::nullopt);
                RepaintField();
            }
        }
    }
    finishStroke();
}

void TmainForm::finishStroke() {
    if (!stroke_.active) {
        return;
    }
    stroke_.active = false;
    history_->record(std::move(stroke_.before));
}

void TmainForm::spinWidthChange() {
    const std::shared_ptr<const FieldState> before = FieldState::Capture(false);
    ResizeField(spinWidth->value(), FieldHeight);
    RepaintField();
    SetQueueColumnCount();
    history_->record(before);
}

void TmainForm::spinHeightChange() {
    const std::shared_ptr<const FieldState> before = FieldState::Capture(false);
    ResizeField(FieldWidth, spinHeight->value());
    RepaintField();
    SetQueueColumnCount();
    history_->record(before);
}

void TmainForm::btnEditClearClick() {
    const std::shared_ptr<const FieldState> before = FieldState::Capture(false);
    ClearField();
    RepaintField();
    history_->record(before);
}

void TmainForm::Undo() {
    if (!EditMode) {
        return;
    }
    finishStroke();
    history_->undo();
}

void TmainForm::Redo() {
    if (!EditMode) {
        return;
    }
    finishStroke();
    history_->redo();
}

void TmainForm::fieldRestored() {
    // The spinners show the restored size without resizing anything again.
    for (auto [spin, size] :
         {std::pair{spinWidth, FieldWidth}, std::pair{spinHeight, FieldHeight}}) {
        const QSignalBlocker quiet(spin);
        spin->setValue(size);
    }
    SetQueueColumnCount();
    RepaintField();
}

void TmainForm::btnProcessWaveClick() {
    if (WaveRunning) {  // pause
        WaveRunning = false;
        Timer1->stop();
        applySettings(PausedSettings);
    } else if (WaveStarted) {  // resume where the timer or Next Step left off
        WaveRunning = true;
        Timer1->start();
        applySettings(RunningSettings);
    } else if (!areValidCoords(StartPoint.x, StartPoint.y) ||
               !areValidCoords(EndPoint.x, EndPoint.y)) {
        ShowModalMessage(PointsNotSetMessage);
    } else {  // start; the first tick's wave step draws the seeded cell
        WaveRunning = true;
        Timer1->start();
        SeedWave(*this);
        applySettings(RunningSettings);
    }
}

void TmainForm::Timer1Timer() {
    // A tick that was already queued when the run paused or ended does nothing.
    if (WaveRunning) {
        doTheWave(*this);
    }
}

void TmainForm::btnNextStepClick() {
    if (WaveStarted) {
        doTheWave(*this);
    } else if (areValidCoords(StartPoint.x, StartPoint.y) &&
               areValidCoords(EndPoint.x, EndPoint.y)) {
        // The first press only seeds; the next one takes the start cell.
        SeedWave(*this);
    } else {
        ShowModalMessage(PointsNotSetMessage);
    }
}

void TmainForm::spinIntervalChange() {
    // A running QTimer restarts with the new interval, so the next tick already follows it.
    Timer1->setInterval(spinInterval->value());
}

void TmainForm::btnHilightPathClick() {
    TracePath(*this);
}

void TmainForm::btnResetClick() {
    // Emptying the field is an edit too, undone once edit mode returns; the wave's numbers
    // are not part of what comes back.
    const std::shared_ptr<const FieldState> before = FieldState::Capture(true);
    ClearField();
    WaveStarted = false;
    WaveRunning = false;
    WaveDone = false;
    PathShown = false;
    applySettings(ClearedSettings);
    ClearQueueView();
    QueueReset();
    RepaintField();
    history_->record(before, true);
}

void TmainForm::btnPartialResetClick() {
    // Every control stays as it was.
    discardWave();
    RepaintField();
}

void TmainForm::Open1Click() {
    if (const std::optional<QString> name = dialogs_->askOpenFileName(this, OpenDialog1.FileName)) {
        OpenFieldFile(*name);
    } else {
        RepaintField();
    }
}

void TmainForm::OpenFieldFile(const QString& name) {
    OpenFieldFile(name, QFile::encodeName(name).toStdString());
}

void TmainForm::OpenFieldFile(const QString& name, const std::string& path) {
    OpenDialog1.FileName = name;
    finishStroke();
    // What view mode shows of a wave is not part of the field that an undo brings back.
    const std::shared_ptr<const FieldState> before = FieldState::Capture(!EditMode);
    // An I/O error ends the command here, with every state and control as it was.
    ReadFieldFile(path);
    EnterEditMode();
    // A timed run ends with the open, as it does everywhere else: without this the timer
    // would tick on uselessly and Toggle Edit Mode, locked by the run, would stay disabled.
    Timer1->stop();
    applySettings(RunEndedByOpenSettings);
    QueueReset();
    SetQueueColumnCount();
    ClearQueueView();
    RepaintField();
    history_->record(before);
}

void TmainForm::Save1Click() {
    if (const std::optional<QString> name = dialogs_->askSaveFileName(this, SaveDialog1.FileName)) {
        SaveDialog1.FileName = *name;
        WriteFieldFile(QFile::encodeName(*name).toStdString());
    }
}

void TmainForm::Quit1Click() {
    // Leaves every event loop at once; main returns the code, and the windows and the
    // field state are released on the way out.
    QCoreApplication::exit(0);
}

void TmainForm::About1Click() {
    // Already visible: it is not even brought to the front.
    if (Form1 != nullptr && !Form1->isVisible()) {
        Form1->show();
    }
}

void TmainForm::runHandler(const std::function<void()>& handler) noexcept {
    QString error;
    try {
        handler();
        return;
    } catch (const std::exception& e) {
        error = QString::fromStdString(ErrorBoxText(e.what()));
    } catch (...) {
        error = QStringLiteral("Unexpected error.");
    }
    // Shown after the handler has unwound, so the command is over before the box opens.
    try {
        dialogs_->showError(this, ApplicationTitle(), error);
    } catch (...) {
        // Nothing is left to tell the user with; the program still goes on.
    }
}

void TmainForm::SetQueueColumnCount() {
    queueModel->setColumnCount(2 * (FieldWidth + FieldHeight));
}

void TmainForm::pushQueueCell(int32_t x, int32_t y) {
    queueModel->append(CellCoord{x, y});
    QueueViewCount = queueModel->entryCount();
}

void TmainForm::popQueueCell() {
    queueModel->removeFirst();
    QueueViewCount = queueModel->entryCount();
}

void TmainForm::ClearQueueView() {
    queueModel->clear();
    QueueViewCount = 0;
}

void TmainForm::RepaintField() {
    daFieldBox->repaintChanges();
}

void TmainForm::WaveCompleted() {
    Timer1->stop();
    applySettings(DoneSettings);
}

void TmainForm::ShowModalMessage(const std::string& text) {
    dialogs_->showMessage(this, ApplicationTitle(), QString::fromStdString(text));
}
