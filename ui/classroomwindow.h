#pragma once

#include <QObject>
#include <QString>
#include <QTimer>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "cellcoord.h"

class QAction;
class QLabel;
class QScrollArea;
class TClassroomView;
class TFieldView;

// The Classroom window: the field large and readable for a projector, the run's step line, a
// legend of the cell kinds, the queue as a wrapping list and the last step in words. An
// ordinary window: resizable, maximised or full screen (F11, Escape leaves it).
class TClassroomWindow : public QWidget {
    Q_OBJECT
  public:
    explicit TClassroomWindow(QWidget* parent = nullptr);
    // Silences the field first: as the window's children go, the field would still tell of
    // its cursor to a window that is no longer whole.
    ~TClassroomWindow() override;

    TClassroomView* field;
    QLabel* stepLine;
    // What the main window's message box says of the run, while the run stands as it did.
    QLabel* notice;
    QLabel* queueList;
    QLabel* words;
    QWidget* legend;
    QLabel* keys;
    QAction* nextStepAction;
    QAction* processAction;
    QAction* homeAction;
    QAction* endAction;
    QAction* fullScreenAction;
    QAction* leaveFullScreenAction;

    // F11: full screen, or back to the state before it.
    void toggleFullScreen();
    // Gives the words under the field every line they need: three at least, as many as the
    // longest step so far at the window's size.
    void keepWordsWhole();

  signals:
    // Closed by its close button, F5 or the program.
    void closed();

  protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    // Sizes the texts to the window: read from the back of a room on a large screen, still
    // fitting a small one.
    void fitTexts();
    QScrollArea* queueArea_;
    int textPixels_ = 0;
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
// field after every repaint of the main window's field and after every handler, its texts at
// most every few frames during a fast timed run, and the rings on the last step's cells with
// its texts; its size, state and screen are remembered.
class TClassroom : public QObject {
    Q_OBJECT
  public:
    TClassroom(QWidget& mainWindow, const TFieldView& mainView, ClassroomCommands commands);
    ~TClassroom() override;

    bool active() const { return active_; }
    // F5: opens the window, or closes it.
    void toggle();
    // The window, once F5 has made it; null before.
    TClassroomWindow* window() const { return window_.get(); }
    // Where the main window repaints its field: the same change shows here at once.
    void repaintField();
    // After every handler, with the timer's interval: the field at once, and the texts and
    // the rings with them at once or, in a fast timed run, soon.
    void follow(int stepIntervalMs);
    // Shows the texts and the rings as the run stands now.
    void refreshTexts();
    // A notice the main window shows in a box, said here too at once, until the run moves on.
    void tell(const QString& notice);
    // Ctrl+C in the window: its field's picture, and the field as text.
    void copy() const;

  private:
    void open();
    void place();
    void remember() const;

    QWidget& main_;
    const TFieldView& mainView_;
    ClassroomCommands commands_;
    std::unique_ptr<TClassroomWindow> window_;
    bool active_ = false;
    QTimer pending_;

    // What a notice was told about: it holds while all of this stays.
    struct RunState {
        int32_t width = 0;
        int32_t height = 0;
        std::vector<int32_t> cells;
        CellCoord start{-1, -1};
        CellCoord end{-1, -1};
        int32_t step = -1;
        bool editMode = false;
        bool pathShown = false;
        bool operator==(const RunState&) const = default;
    };
    static RunState CurrentRunState();
    QString notice_;
    RunState noticeFor_;
};
