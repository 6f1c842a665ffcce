#pragma once

#include <QMainWindow>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "dialogs.h"
#include "field.h"
#include "generate.h"
#include "history.h"
#include "runcontrol.h"
#include "wave.h"

class QAction;
class QGroupBox;
class QLabel;
class QMenu;
class QMenuBar;
class QPushButton;
class QSpinBox;
class QStatusBar;
class QTableView;
class QTimer;
class TFieldView;
class TPractice;
class TSteps;
class TClassroom;
class TCompare;
class TCompanion;
class TQueueModel;
class TRunSession;

// The main window: the field view, the controls of the two modes, the queue view and the
// status line. It is the engine's WaveView and the run session's panel; what an event does is
// decided by the run session, which owns run control and field editing and tells the windows
// that follow the run what happened. The controls that tests work are public; each control
// carries its name as its object name too.
class TmainForm : public QMainWindow, public WaveView, public ControlPanel {
    Q_OBJECT
  public:
    explicit TmainForm(QWidget* parent = nullptr);
    ~TmainForm() override;

    // Replaces the message boxes and file dialogs, for tests.
    void setDialogs(std::unique_ptr<TModalDialogs> dialogs);

    // WaveView
    void pushQueueCell(int32_t x, int32_t y) override;
    void popQueueCell() override;
    void popBackQueueCell() override;
    void pushFrontQueueCell(int32_t x, int32_t y) override;
    void RepaintField() override;
    void WaveCompleted() override;
    void ShowNotice(Notice notice) override;

    // Shows text in a modal box with an OK button; returns once it is closed.
    void ShowModalMessage(const QString& text);

    // ControlPanel
    void apply(std::span<const ControlSetting> settings) override;
    void ClearQueueView() override;

    void EnterEditMode();
    void EnterViewMode();
    // Two columns per row and per column of the field.
    void SetQueueColumnCount();

    QString statusText() const;

    // Handlers.
    void FormCreate();
    void btnToggleEditModeClick();
    void btnEditWallsClick();
    void btnSetStartClick();
    void btnSetEndClick();
    void daFieldBoxMouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, int X, int Y);
    // While the button of a press in edit mode is held: Edit Walls paints every cell the
    // pointer crosses with what the press made of the first one.
    void daFieldBoxMouseMove(Qt::MouseButtons buttons, int X, int Y);
    // Ends the stroke; with Set Start or Set End, over another cell, places the point there.
    void daFieldBoxMouseUp(Qt::MouseButton button, int X, int Y);
    void spinWidthChange();
    void spinHeightChange();
    void btnEditClearClick();
    void btnProcessWaveClick();
    void Timer1Timer();
    void btnNextStepClick();
    void spinIntervalChange();
    void btnHilightPathClick();
    // Trap: the button captioned "Clear" is btnReset, and "Reset" is btnPartialReset.
    void btnResetClick();
    void btnPartialResetClick();
    void Open1Click();
    // Open's work after its dialog: reads the field file `name` (a relative name from the
    // current folder), which the open dialog offers next time, and shows the field in edit
    // mode. A file that cannot be read raises its I/O error, and the field, the mode and the
    // controls stay as they were.
    void OpenFieldFile(const QString& name);
    // The same for a file whose name is given by its bytes, `path`, which a name from the
    // command line keeps even where they are not valid text; `name` is what the dialog offers.
    void OpenFieldFile(const QString& name, const std::string& path);
    void Save1Click();
    // One of the installed example fields, read as Open reads a chosen file.
    void OpenExample(const QString& path);
    void Quit1Click();
    void About1Click();
    // Ctrl+Z, and Ctrl+Shift+Z or Ctrl+Y: in edit mode an edit undone and redone, in view
    // mode a wave step taken back and taken again.
    void Undo();
    void Redo();
    // F3, in view mode: shows or hides the wave's tree.
    void ToggleTree();
    // F2: opens the Practice window, or closes it, in either mode.
    void TogglePractice();
    // A generated exercise read as Open reads a file (one step of the edit history), then
    // shown in view mode.
    void LoadExercise(const GeneratedField& field);
    // F4: opens the Steps window, or closes it, in either mode.
    void ToggleSteps();
    // The Steps window's timeline: steps the run back and forward to `step` (0 the seeding)
    // as repeated Ctrl+Z and Ctrl+Y do, as far as they go.
    void GoToStep(int32_t step);
    // F5: opens the Classroom window, or closes it, in either mode.
    void ToggleClassroom();
    // The Classroom window's End: the run to its end at once, seeded first where it has not
    // been, through the run record as the Steps window's timeline goes.
    void RunToEnd();
    // Ctrl+C: the field's picture and text to the clipboard, in any mode and state.
    void Copy();
    // Ctrl+V: in edit mode, the clipboard's text read as Open reads a file, as one step of
    // the edit history; a text that is no field shows Open's error box.
    void Paste();

    // The one place where an event reaches its handler. An error that ends the command
    // (an I/O error of the field files, say) is caught here and shown in a modal error box,
    // and the program goes on with the next event: no exception unwinds into Qt.
    void runHandler(const std::function<void()>& handler) noexcept;

    // The window's client area below the menu bar; every control's position is relative to it.
    QWidget* clientArea;

    TFieldView* daFieldBox;
    QPushButton* btnProcessWave;
    QSpinBox* spinInterval;
    QPushButton* btnNextStep;
    QPushButton* btnHilightPath;
    QPushButton* btnPartialReset;
    QPushButton* btnReset;
    QPushButton* btnToggleEditMode;
    QPushButton* btnEditWalls;
    QPushButton* btnEditClear;
    QSpinBox* spinWidth;
    QSpinBox* spinHeight;
    QPushButton* btnSetStart;
    QPushButton* btnSetEnd;
    QTableView* queueVis;
    TQueueModel* queueModel;
    QLabel* statusPanel;
    QTimer* Timer1;

    QMenuBar* MainMenu1;
    QMenu* File1;
    QAction* Open1;
    QAction* Save1;
    QAction* Quit1;
    QMenu* Help1;
    QAction* About1;
    // Between File and Help: the windows' keys, the example fields and the handouts. Its
    // window items are the keys' own actions, so an item and its key do one thing.
    QMenu* Lesson1;
    QMenu* Examples1;
    QAction* ExportPicture1;
    QAction* ExportAnimation1;
    QAction* Worksheet1;
    // The last name chosen in each file dialog, offered the next time it opens.
    TFileDialog OpenDialog1;
    TFileDialog SaveDialog1;

    // Every change edit mode makes to the field, a step each.
    TEditHistory& history();
    // The run and the edit history, and what they tell the windows that follow the run.
    TRunSession& session() { return *session_; }
    // The learner's guesses and their grading, while the Practice window is open.
    TPractice& practice() { return *practice_; }
    // The Steps window and what it follows.
    TSteps& steps() { return *steps_; }
    // The Classroom window and what it follows.
    TClassroom& classroom() { return *classroom_; }
    // The Compare window and the runs it shows.
    TCompare& compare() { return *compare_; }

  private:
    QGroupBox* GroupBox1;
    QGroupBox* GroupBox2;
    QLabel* Label1;
    QLabel* Label2;
    QLabel* Label3;
    QLabel* Label4;
    QLabel* Label5;
    QGroupBox* Queue;
    QStatusBar* StatusBar1;
    // The keys of the edit history and the clipboard, and F3; on the window, in no menu.
    QAction* undoAction;
    QAction* redoAction;
    QAction* copyAction;
    QAction* pasteAction;
    QAction* treeAction;

    // Milliseconds between ticks, until the interval spinner sets another.
    static constexpr int DefaultInterval = 100;

    // The controls as designed, with the objects that work with them.
    void createControls();
    // The Lesson menu, once the windows whose keys it shows are made.
    void createLessonMenu();
    // Makes `change` to the queue view's model and counts its entries in QueueViewCount.
    template <typename Change>
    void changeQueueView(Change change);
    void setStatusText(const QString& text);
    // Sets the interval spinner to 100 the way a mode switch does.
    void resetInterval();
    // After undo or redo: the spinners, the queue view's columns, the picture and the status
    // line follow.
    void fieldRestored();
    // Reads a field with `read`, then shows it in edit mode as Open does, as one step of the
    // edit history. A read that throws leaves everything as it was.
    void openField(const std::function<void()>& read);
    // Makes a window that follows the run, with its key; the main window keeps it.
    template <typename Window, typename... Args>
    Window* addCompanion(Args&&... args) {
        auto window = std::make_unique<Window>(std::forward<Args>(args)...);
        Window* const made = window.get();
        companions_.push_back(std::move(window));
        return made;
    }
    // Connects a signal to a handler of this window through runHandler; the handler takes
    // the signal's arguments, or none.
    template <typename Sender, typename Signal, typename... Args>
    void wire(Sender* sender, Signal signal, void (TmainForm::*handler)(Args...)) {
        connect(sender, signal, this,
                [this, handler](Args... args) { runHandler([&] { (this->*handler)(args...); }); });
    }

    // What the size spinners showed at their last change: Return reports a spinner's value
    // again though it did not change, and only a change resizes the field.
    int shownWidth_ = DefaultFieldSide;
    int shownHeight_ = DefaultFieldSide;
    // The controls that run control sets, by their Control.
    std::array<QWidget*, ControlCount> controls_{};
    std::unique_ptr<TRunSession> session_;
    // The windows that follow the run, in the order their keys were made.
    std::vector<std::unique_ptr<TCompanion>> companions_;
    TPractice* practice_ = nullptr;
    TSteps* steps_ = nullptr;
    TClassroom* classroom_ = nullptr;
    TCompare* compare_ = nullptr;
    std::unique_ptr<TModalDialogs> dialogs_;
};
