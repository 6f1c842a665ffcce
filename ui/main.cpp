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

#include "about.h"
#include "application.h"
#include "clipboard.h"
#include "dialogs.h"
#include "field.h"
#include "fieldfile.h"
#include "fieldview.h"
#include "generatecommand.h"
#include "path.h"
#include "placement.h"
#include "practicewindow.h"
#include "queue.h"
#include "queuehover.h"
#include "queuemodel.h"
#include "stepswindow.h"
#include "waverecord.h"
#include "windowkeys.h"

namespace {

constexpr int ClientWidth = 863;
constexpr int ClientHeight = 628;
constexpr int IntervalMin = 1;  // milliseconds; a zero interval would tick without pause
constexpr int IntervalMax = 10000;
constexpr int DefaultInterval = 100;

}  // namespace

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
    wire(daFieldBox, &TFieldView::mouseDown, &TmainForm::daFieldBoxMouseDown);
    wire(daFieldBox, &TFieldView::mouseMove, &TmainForm::daFieldBoxMouseMove);
    wire(daFieldBox, &TFieldView::mouseUp, &TmainForm::daFieldBoxMouseUp);
    wire(undoAction, &QAction::triggered, &TmainForm::Undo);
    wire(redoAction, &QAction::triggered, &TmainForm::Redo);
    wire(copyAction, &QAction::triggered, &TmainForm::Copy);
    wire(pasteAction, &QAction::triggered, &TmainForm::Paste);
    wire(treeAction, &QAction::triggered, &TmainForm::ToggleTree);
    wire(practiceAction, &QAction::triggered, &TmainForm::TogglePractice);
    wire(stepsAction, &QAction::triggered, &TmainForm::ToggleSteps);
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
    spinWidth = MakeSpin(GroupBox2, "spinWidth", 4, 352, 89, 22, MinFieldSide, MaxFieldSide,
                         DefaultFieldSide);
    Label1 = MakeLabel(GroupBox2, "Label1", "Width", 96, 356, 28, 13);
    spinHeight = MakeSpin(GroupBox2, "spinHeight", 4, 376, 89, 22, MinFieldSide, MaxFieldSide,
                          DefaultFieldSide);
    Label2 = MakeLabel(GroupBox2, "Label2", "Height", 96, 380, 31, 13);
    btnSetStart = MakeButton(GroupBox2, "btnSetStart", "Set Start", 4, 404, 89, 25);
    btnSetEnd = MakeButton(GroupBox2, "btnSetEnd", "Set End", 4, 432, 89, 25);

    // The size spinners take their arrows and arrow keys only.
    for (QSpinBox* spin : {spinWidth, spinHeight}) {
        spin->findChild<QLineEdit*>()->setReadOnly(true);
    }

    // In the order of Control.
    controls_ = {spinHeight,   spinWidth,       btnEditWalls,     btnSetStart, btnSetEnd,
                 btnEditClear, spinInterval,    btnProcessWave,   btnNextStep, btnHilightPath,
                 btnReset,     btnPartialReset, btnToggleEditMode};
    // The run controls start disabled, as edit mode has them.
    apply(ControlSettings::EditMode);

    Queue = Place(new QGroupBox(QStringLiteral("Queue"), clientArea), "Queue", 4, 468, 853, 141);
    queueVis = Place(new QTableView(Queue), "queueVis", 4, 15, 845, 122);
    queueModel = SetUpQueueStrip(*queueVis);

    StatusBar1 = Place(new QStatusBar(clientArea), "StatusBar1", 0, 609, ClientWidth, 19);
    StatusBar1->setSizeGripEnabled(false);
    // A permanent widget: a status tip (menu hovering) shows beside it instead of wiping it.
    statusPanel = new QLabel(StatusBar1);
    statusPanel->setObjectName(QStringLiteral("statusPanel"));
    StatusBar1->addPermanentWidget(statusPanel, 1);

    history_ = std::make_unique<TEditHistory>([this] { fieldRestored(); });
    editor_ = std::make_unique<TFieldEditor>(*daFieldBox, *history_,
                                             [this](const QString& text) { setStatusText(text); });
    // Window-wide keys that no menu shows, so the menus keep their items as they are.
    undoAction = MakeWindowKey(this, "undoAction", {Qt::CTRL | Qt::Key_Z});
    redoAction =
        MakeWindowKey(this, "redoAction", {Qt::CTRL | Qt::SHIFT | Qt::Key_Z, Qt::CTRL | Qt::Key_Y});
    copyAction = MakeWindowKey(this, "copyAction", {Qt::CTRL | Qt::Key_C});
    pasteAction = MakeWindowKey(this, "pasteAction", {Qt::CTRL | Qt::Key_V});
    treeAction = MakeWindowKey(this, "treeAction", {Qt::Key_F3});
    practiceAction = MakeWindowKey(this, "practiceAction", {Qt::Key_F2});
    practice_ = std::make_unique<TPractice>(*daFieldBox, *this);
    practice_->setExerciseLoader(
        [this](const GeneratedField& field) { runHandler([&] { LoadExercise(field); }); });
    stepsAction = MakeWindowKey(this, "stepsAction", {Qt::Key_F4});
    steps_ = std::make_unique<TSteps>(
        *this, [this](int32_t step) { runHandler([this, step] { GoToStep(step); }); });

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(DefaultInterval);
    run_ = std::make_unique<TRunControl>(*this, *this, *Timer1);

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

    // Tab order inside each parent; the group boxes themselves take no focus. The field view
    // comes first, as its group box does.
    QWidget* const tabOrder[] = {daFieldBox,      spinHeight,   spinWidth,         btnEditWalls,
                                 btnSetStart,     btnSetEnd,    btnToggleEditMode, btnProcessWave,
                                 spinInterval,    btnNextStep,  btnHilightPath,    btnReset,
                                 btnPartialReset, btnEditClear, queueVis};
    for (std::size_t i = 1; i < std::size(tabOrder); ++i) {
        setTabOrder(tabOrder[i - 1], tabOrder[i]);
    }
    new TWindowKeys(*this);
    new TQueueHover(*queueVis, *queueModel, *daFieldBox);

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

void TmainForm::apply(std::span<const ControlSetting> settings) {
    for (const ControlSetting& setting : settings) {
        QWidget* const control = controls_.at(static_cast<std::size_t>(setting.control));
        if (setting.enabled != ControlSetting::Enabled::Keep) {
            const bool enabled = setting.enabled == ControlSetting::Enabled::On;
            // Left to Qt, the focus would go on to the next control, the interval spinner
            // with its text selected after Process Wave, where a stray key does harm.
            if (!enabled && focusWidget() == control) {
                daFieldBox->setFocus(Qt::OtherFocusReason);
            }
            control->setEnabled(enabled);
        }
        if (setting.caption != nullptr) {
            // Only buttons have captions to set.
            if (auto* button = qobject_cast<QPushButton*>(control)) {
                button->setText(QString::fromLatin1(setting.caption));
            }
        }
    }
}

void TmainForm::EnterEditMode() {
    run_->enterEditMode();
    setStatusText(QStringLiteral("Edit mode"));
    resetInterval();
}

void TmainForm::EnterViewMode() {
    run_->enterViewMode();
    setStatusText(QStringLiteral("View mode"));
    resetInterval();
}

void TmainForm::btnToggleEditModeClick() {
    editor_->finishStroke();
    if (EditMode) {
        EnterViewMode();
        return;
    }
    run_->discardWave();
    EnterEditMode();
    RepaintField();
}

void TmainForm::btnEditWallsClick() {
    editor_->toggleTool(EditTool::Wall);
}

void TmainForm::btnSetStartClick() {
    editor_->toggleTool(EditTool::Start);
}

void TmainForm::btnSetEndClick() {
    editor_->toggleTool(EditTool::End);
}

void TmainForm::daFieldBoxMouseDown(Qt::MouseButton button, Qt::KeyboardModifiers, int X, int Y) {
    if (EditMode) {
        editor_->press(button, X, Y);
    } else {
        practice_->press(button, X, Y);
    }
}

void TmainForm::daFieldBoxMouseMove(Qt::MouseButtons buttons, int X, int Y) {
    editor_->move(buttons, X, Y);
    practice_->move(buttons, X, Y);
}

void TmainForm::daFieldBoxMouseUp(Qt::MouseButton button, int X, int Y) {
    editor_->release(button, X, Y);
    practice_->release(button);
}

void TmainForm::spinWidthChange() {
    if (spinWidth->value() == shownWidth_) {
        return;
    }
    shownWidth_ = spinWidth->value();
    editor_->edit([this] {
        ResizeField(spinWidth->value(), FieldHeight);
        SetQueueColumnCount();
    });
}

void TmainForm::spinHeightChange() {
    if (spinHeight->value() == shownHeight_) {
        return;
    }
    shownHeight_ = spinHeight->value();
    editor_->edit([this] {
        ResizeField(FieldWidth, spinHeight->value());
        SetQueueColumnCount();
    });
}

void TmainForm::btnEditClearClick() {
    editor_->edit([] { ClearField(); });
}

void TmainForm::Undo() {
    EditMode ? editor_->undo() : run_->stepBack();
}

void TmainForm::Redo() {
    if (EditMode) {
        editor_->redo();
    } else {
        practice_->gradeStep([this] { run_->stepForward(); });
    }
}

void TmainForm::ToggleTree() {
    if (!EditMode) {
        daFieldBox->setTreeShown(!daFieldBox->treeShown());
    }
}

void TmainForm::TogglePractice() {
    practice_->toggle();
}

void TmainForm::ToggleSteps() {
    steps_->toggle();
}

void TmainForm::GoToStep(int32_t step) {
    // Back until at or before it (from a done wave one step back takes two), then forward.
    for (int32_t now = CurrentRecordedStep(); now > step;) {
        Undo();
        const int32_t after = CurrentRecordedStep();
        if (after == now) {
            return;
        }
        now = after;
    }
    for (int32_t now = CurrentRecordedStep(); now < step;) {
        Redo();
        const int32_t after = CurrentRecordedStep();
        if (after == now) {
            return;
        }
        now = after;
    }
}

void TmainForm::fieldRestored() {
    // The spinners show the restored size without resizing anything again.
    for (auto [spin, size] :
         {std::pair{spinWidth, FieldWidth}, std::pair{spinHeight, FieldHeight}}) {
        const QSignalBlocker quiet(spin);
        spin->setValue(size);
    }
    shownWidth_ = spinWidth->value();
    shownHeight_ = spinHeight->value();
    SetQueueColumnCount();
    RepaintField();
    // The cell of the edit that was undone is gone from the status line.
    setStatusText(TFieldEditor::toolStatus());
}

void TmainForm::btnProcessWaveClick() {
    run_->processWave();
}

void TmainForm::Timer1Timer() {
    run_->tick();
}

void TmainForm::btnNextStepClick() {
    practice_->gradeStep([this] { run_->nextStep(); });
}

void TmainForm::spinIntervalChange() {
    // A running QTimer restarts with the new interval, so the next tick already follows it.
    Timer1->setInterval(spinInterval->value());
}

void TmainForm::btnHilightPathClick() {
    practice_->gradePath([this] { TracePath(*this); });
}

void TmainForm::btnResetClick() {
    // Emptying the field is an edit too, undone once edit mode returns.
    editor_->edit([this] {
        ClearField();
        run_->cleared();
    });
}

void TmainForm::btnPartialResetClick() {
    // Every control stays as it was.
    run_->discardWave();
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
    openField([&] { ReadFieldFile(path); });
}

void TmainForm::LoadExercise(const GeneratedField& field) {
    // Through the reader Open uses, so the exercise is exactly the file --generate writes.
    openField([&] { ReadFieldText(FormatFieldFile(ExerciseFieldContent(field))); });
    if (EditMode) {
        EnterViewMode();
    }
}

void TmainForm::Copy() {
    CopyField(*daFieldBox);
}

void TmainForm::Paste() {
    if (EditMode) {
        openField([] { ReadFieldText(ClipboardText()); });
    }
}

void TmainForm::openField(const std::function<void()>& read) {
    editor_->edit([&] {
        // An I/O error ends the command here, with every state and control as it was.
        read();
        EnterEditMode();
        SetQueueColumnCount();
        // A timed run ends with the open, as it does everywhere else.
        run_->endedByOpen();
    });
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
    } catch (const std::exception& e) {
        error = QString::fromStdString(ErrorBoxText(e.what()));
    } catch (...) {
        error = QStringLiteral("Unexpected error.");
    }
    try {
        // Practice and the Steps window follow whatever the handler, finished or ended by an
        // error, left behind.
        practice_->follow();
        steps_->follow();
    } catch (...) {
        // Only memory can run out here; the marks then stay until the next event.
    }
    if (error.isEmpty()) {
        return;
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

void TmainForm::popBackQueueCell() {
    queueModel->removeLast();
    QueueViewCount = queueModel->entryCount();
}

void TmainForm::pushFrontQueueCell(int32_t x, int32_t y) {
    queueModel->prepend(CellCoord{x, y});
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
    run_->completed();
}

void TmainForm::ShowModalMessage(const std::string& text) {
    dialogs_->showMessage(this, ApplicationTitle(), QString::fromStdString(text));
}
