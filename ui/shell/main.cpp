#include "main.h"

#include <QAction>
#include <QCoreApplication>
#include <QFile>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTimer>
#include <algorithm>

#include "about.h"
#include "application.h"
#include "classroomwindow.h"
#include "clipboard.h"
#include "companion.h"
#include "comparewindow.h"
#include "dialogs.h"
#include "exercise.h"
#include "field.h"
#include "fieldfile.h"
#include "fieldview.h"
#include "path.h"
#include "practicewindow.h"
#include "queue.h"
#include "queuemodel.h"
#include "runsession.h"
#include "stepswindow.h"
#include "waverecord.h"
#include "windowtexts.h"

TmainForm::TmainForm(QWidget* parent)
    : QMainWindow(parent), dialogs_(std::make_unique<TQtDialogs>()) {
    setObjectName(QStringLiteral("mainForm"));
    setWindowTitle(MainWindowTitle());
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

TEditHistory& TmainForm::history() {
    return session_->history();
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
    ClearQueueView();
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
                button->setText(Caption(setting.caption));
            }
        }
    }
}

void TmainForm::EnterEditMode() {
    session_->enterEditMode();
    setStatusText(EditModeStatus());
    resetInterval();
}

void TmainForm::EnterViewMode() {
    session_->enterViewMode();
    setStatusText(ViewModeStatus());
    resetInterval();
}

void TmainForm::btnToggleEditModeClick() {
    session_->editor().finishStroke();
    if (EditMode) {
        EnterViewMode();
        return;
    }
    session_->discardWave();
    EnterEditMode();
    RepaintField();
}

void TmainForm::btnEditWallsClick() {
    session_->editor().toggleTool(EditTool::Wall);
}

void TmainForm::btnSetStartClick() {
    session_->editor().toggleTool(EditTool::Start);
}

void TmainForm::btnSetEndClick() {
    session_->editor().toggleTool(EditTool::End);
}

void TmainForm::daFieldBoxMouseDown(Qt::MouseButton button, Qt::KeyboardModifiers, int X, int Y) {
    if (EditMode) {
        session_->editor().press(button, X, Y);
    } else {
        practice_->press(button, X, Y);
    }
}

void TmainForm::daFieldBoxMouseMove(Qt::MouseButtons buttons, int X, int Y) {
    session_->editor().move(buttons, X, Y);
    practice_->move(buttons, X, Y);
}

void TmainForm::daFieldBoxMouseUp(Qt::MouseButton button, int X, int Y) {
    session_->editor().release(button, X, Y);
    practice_->release(button);
}

void TmainForm::spinWidthChange() {
    if (spinWidth->value() == shownWidth_) {
        return;
    }
    shownWidth_ = spinWidth->value();
    session_->edit([this] {
        ResizeField(spinWidth->value(), FieldHeight);
        SetQueueColumnCount();
    });
}

void TmainForm::spinHeightChange() {
    if (spinHeight->value() == shownHeight_) {
        return;
    }
    shownHeight_ = spinHeight->value();
    session_->edit([this] {
        ResizeField(FieldWidth, spinHeight->value());
        SetQueueColumnCount();
    });
}

void TmainForm::btnEditClearClick() {
    session_->edit([] { ClearField(); });
}

void TmainForm::Undo() {
    EditMode ? session_->undoEdit() : session_->stepBack();
}

void TmainForm::Redo() {
    EditMode ? session_->redoEdit() : session_->stepForward();
}

void TmainForm::ToggleTree() {
    if (!EditMode) {
        daFieldBox->setTreeShown(!daFieldBox->treeShown());
        session_->repainted();
    }
}

void TmainForm::TogglePractice() {
    practice_->toggle();
}

void TmainForm::ToggleSteps() {
    steps_->toggle();
}

void TmainForm::ToggleClassroom() {
    classroom_->toggle();
}

void TmainForm::RunToEnd() {
    if (EditMode) {
        return;
    }
    if (WaveRunning) {
        btnProcessWaveClick();  // pauses
    }
    if (CurrentRecordedStep() < 0) {
        if (!btnNextStep->isEnabled()) {
            return;
        }
        btnNextStepClick();  // seeds, or says why it cannot
        if (CurrentRecordedStep() < 0) {
            return;
        }
    }
    GoToStep(WholeRunStepCount() - 1);
}

void TmainForm::GoToStep(int32_t step) {
    // Back until at or before it (from a done wave one step back takes two), then forward.
    // The pictures follow once, at the end.
    if (!session_->batching()) {
        session_->batch([this, step] { GoToStep(step); });
        RepaintField();
        return;
    }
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
    session_->processWave();
}

void TmainForm::Timer1Timer() {
    session_->tick();
}

void TmainForm::btnNextStepClick() {
    session_->nextStep();
}

void TmainForm::spinIntervalChange() {
    // A running QTimer restarts with the new interval, so the next tick already follows it.
    Timer1->setInterval(spinInterval->value());
}

void TmainForm::btnHilightPathClick() {
    session_->tracePath();
}

void TmainForm::btnResetClick() {
    // Emptying the field is an edit too, undone once edit mode returns.
    session_->edit([this] {
        ClearField();
        session_->cleared();
    });
}

void TmainForm::btnPartialResetClick() {
    session_->reset();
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
    // The key works in every window; in the Classroom and Compare windows it copies that window's
    // picture.
    if (classroom_->window() != nullptr && classroom_->window()->isActiveWindow()) {
        classroom_->copy();
        return;
    }
    if (compare_->window() != nullptr && compare_->window()->isActiveWindow()) {
        compare_->copy();
        return;
    }
    CopyField(*daFieldBox);
}

void TmainForm::Paste() {
    if (EditMode) {
        openField([] { ReadFieldText(ClipboardText()); });
    }
}

void TmainForm::openField(const std::function<void()>& read) {
    session_->edit([&] {
        // An I/O error ends the command here, with every state and control as it was.
        read();
        EnterEditMode();
        SetQueueColumnCount();
        // A timed run ends with the open, as it does everywhere else.
        session_->endedByOpen();
    });
}

void TmainForm::Save1Click() {
    if (const std::optional<QString> name = dialogs_->askSaveFileName(this, SaveDialog1.FileName)) {
        SaveDialog1.FileName = *name;
        WriteFieldFile(QFile::encodeName(*name).toStdString());
    }
}

void TmainForm::OpenExample(const QString& path) {
    OpenFieldFile(path);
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
        error = ErrorWords(&e);
    } catch (...) {
        error = ErrorWords(nullptr);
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

template <typename Change>
void TmainForm::changeQueueView(Change change) {
    change(*queueModel);
    // The engine counts what the view lists, whatever changed it.
    QueueViewCount = queueModel->entryCount();
}

void TmainForm::pushQueueCell(int32_t x, int32_t y) {
    changeQueueView([&](TQueueModel& m) { m.append(CellCoord{x, y}); });
}

void TmainForm::popQueueCell() {
    changeQueueView([](TQueueModel& m) { m.removeFirst(); });
}

void TmainForm::popBackQueueCell() {
    changeQueueView([](TQueueModel& m) { m.removeLast(); });
}

void TmainForm::pushFrontQueueCell(int32_t x, int32_t y) {
    changeQueueView([&](TQueueModel& m) { m.prepend(CellCoord{x, y}); });
}

void TmainForm::ClearQueueView() {
    changeQueueView([](TQueueModel& m) { m.clear(); });
}

void TmainForm::RepaintField() {
    if (session_->batching()) {
        return;
    }
    daFieldBox->repaintChanges();
    session_->repainted();
}

void TmainForm::WaveCompleted() {
    session_->completed();
}

void TmainForm::ShowModalMessage(const QString& text) {
    dialogs_->showMessage(this, ApplicationTitle(), text);
}

void TmainForm::ShowNotice(Notice notice) {
    // Said in the Classroom window too, where the class may not see the main window.
    session_->tell(notice);
    ShowModalMessage(NoticeWords(notice));
}
