#pragma once

#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "cellcoord.h"
#include "companion.h"
#include "stepswindow.h"
#include "wave.h"

class QAction;
class QLabel;
class QScrollArea;
class TClassroomView;
class TFieldView;
class TZoomArea;
class TPractice;
class WaveRun;

// The Classroom window: the field large and readable for a projector, the run's step line, a
// legend of the cell kinds, the queue as a wrapping list and the last step in words. An
// ordinary window: resizable, maximised or full screen (F11, Escape leaves it).
class TClassroomWindow : public TCompanionWindow {
    Q_OBJECT
  public:
    explicit TClassroomWindow(QWidget* parent = nullptr);
    // Silences the field first: as the window's children go, the field would still tell of
    // its cursor to a window that is no longer whole.
    ~TClassroomWindow() override;

    TClassroomView* field;
    // The field's window: fitted, or zoomed and panned.
    TZoomArea* zoom;
    QLabel* stepLine;
    // What the main window's message box says of the run, while the run stands as it did.
    QLabel* notice;
    QLabel* queueList;
    QLabel* words;
    QWidget* legend;
    QLabel* keys;
    // The pseudo-code beside the field, large, with the lines the step ran lit; P shows and
    // hides it.
    QLabel* code;
    QAction* codeAction;
    QAction* nextStepAction;
    QAction* processAction;
    QAction* homeAction;
    QAction* endAction;
    QAction* fullScreenAction;
    QAction* leaveFullScreenAction;
    QAction* zoomInAction;
    QAction* zoomOutAction;
    QAction* fitAction;

    // While zoomed, keeps `taken` and the cells just numbered in view, and as much of the
    // wave's front, the cells waiting in the queue, as the view holds.
    void followCells(CellCoord taken, const std::vector<CellCoord>& numbered,
                     const std::vector<CellCoord>& front);

    // Asks at each paint for the run the field draws in place of the program's (null: the
    // program's own).
    void showRunOf(std::function<WaveRun*()> run);

    // Lights `lines` of the pseudo-code as `rule` words it, as the Steps window does.
    void showCode(const LitCode& lines, const NamedRule& rule);
    const LitCode& litCode() const { return litCode_; }

    // F11: full screen, or back to the state before it.
    void toggleFullScreen();
    // Gives the words under the field every line they need: three at least, as many as the
    // longest step so far at the window's size.
    void keepWordsWhole();

  protected:
    void resizeEvent(QResizeEvent* event) override;

  private:
    // What followCells was last told, followed again once + or - has zoomed.
    CellCoord followedTaken_{-1, -1};
    std::vector<CellCoord> followedNumbered_;
    std::vector<CellCoord> followedFront_;
    // Sizes the texts to the window: read from the back of a room on a large screen, still
    // fitting a small one.
    void fitTexts(bool always = false);
    QScrollArea* queueArea_;
    int textPixels_ = 0;
    LitCode litCode_;
    const NamedRule* codeRule_ = nullptr;
};

// What the Classroom window asks of the main window: the wave's commands, each through the
// main window's event boundary and only where its button would take it.
struct ClassroomCommands {
    std::function<void()> nextStep;     // Space: Next Step
    std::function<void()> processWave;  // Enter: Process Wave, which starts, pauses or resumes
    std::function<void()> toSeeding;    // Home: back to the seeding
    std::function<void()> toEnd;        // End: the run to its end at once
};

// The Classroom window's behaviour: F5 opens and closes it in either mode; it follows the
// field with every repaint of the main window's field and with every change of the run, its
// texts at most every few frames during a fast timed run, and the rings on the last step's
// cells with its texts; its size, state and screen are remembered.
class TClassroom : public TCompanion {
    Q_OBJECT
  public:
    TClassroom(const CompanionHost& host, const TFieldView& mainView, ClassroomCommands commands);
    ~TClassroom() override;

    // The window, once F5 has made it; null before.
    TClassroomWindow* window() const { return static_cast<TClassroomWindow*>(companionWindow()); }
    // Shows the texts and the rings as the run stands now.
    void refreshTexts();
    // Ctrl+C in the window: its field's picture, and the field as text.
    void copy() const;
    // Shows the run Practice teaches, while it teaches another rule than the main window's.
    void followPractice(const TPractice& practice);

  private:
    std::unique_ptr<TCompanionWindow> makeWindow(QWidget* parent) override;
    void windowMade() override;
    void opening() override;
    void shown() override;
    void refresh() override { refreshTexts(); }
    void between() override { repaintField(); }
    void runMoved() override { notice_.clear(); }
    // The same change as in the main window's field, at once.
    void repaintField();
    // A notice the main window shows in a box, said here too at once, until the run moves on.
    void tell(Notice notice);

    // The run Practice teaches, or null: the main window's run is shown.
    WaveRun* taught() const;

    const TFieldView& mainView_;
    const TPractice* practice_ = nullptr;
    ClassroomCommands commands_;
    QString notice_;
};
