#pragma once

#include <QObject>
#include <QString>
#include <functional>
#include <memory>

#include "fieldediting.h"
#include "history.h"
#include "runcontrol.h"
#include "wave.h"
#include "waverecord.h"

class QTimer;
class TFieldView;

// The program's run and its edit history in one place: the run states and the transitions
// between them (the mode flags, the wave timer and the controls each change sets), the
// changes edit mode makes and their undo and redo. The wave and the field themselves are the
// engine's; the timer and the controls are the window's. Whatever happens to the run or the
// field is told through the signals below, so that the windows that follow the run need no
// call from each handler and never compare the field to notice a change.
class TRunSession : public QObject {
    Q_OBJECT
  public:
    // `restored` runs after undo or redo has put an edit-mode state back into the field;
    // `showStatus` shows the edit tools' texts.
    TRunSession(ControlPanel& panel, WaveView& view, QTimer& timer, TFieldView& fieldView,
                std::function<void()> restored, std::function<void(const QString&)> showStatus);
    ~TRunSession() override;

    // Every change edit mode makes to the field, a step each.
    TEditHistory& history() { return *history_; }
    TFieldEditor& editor() { return *editor_; }
    // Milliseconds between the ticks of a timed run.
    int stepInterval() const;

    // The flags and controls of the two modes; the window adds its status text and interval.
    void enterEditMode();
    void enterViewMode();

    // Process Wave: start, pause, or resume a run. A start needs both points inside the field.
    void processWave();
    // A tick of the wave timer.
    void tick();
    // Next Step: the first press seeds, every later one takes one cell from the queue.
    void nextStep();
    // The engine reports the wave complete.
    void completed();
    // Hilight Path: the path from the end back to the start, or the notice that there is none.
    void tracePath();
    // Clear, once the field is empty: no run, and the controls of a cleared field.
    void cleared();
    // Leaving view mode: the wave's numbers, its queue and its flags go; walls, start, end
    // and every control stay.
    void discardWave();
    // Reset: the wave goes as in discardWave, and the run controls become those of a run not
    // yet started, since a wave that is gone can neither be traced nor go on.
    void reset();
    // Open ends a timed run as edit mode does, and frees what the run locked.
    void endedByOpen();
    // Ctrl+Z in view mode: takes back one wave step while the wave is stepping, paused or
    // done, never past the seeding; from done the controls become those of a paused wave.
    void stepBack();
    // Ctrl+Shift+Z or Ctrl+Y in view mode: what Next Step does while the wave is stepping or
    // paused; nothing in any other state.
    void stepForward();

    // The one way to make a change of the field that the history records (see TFieldEditor).
    void edit(const std::function<void()>& change);
    // Ctrl+Z and Ctrl+Y in edit mode.
    void undoEdit();
    void redoEdit();

    // The main window's field has been repainted; quiet while a batch goes.
    void repainted();
    // The engine tells `notice` in a box.
    void tell(Notice notice);

    // Runs `moves`, many steps back and forth, as one: the windows that follow the run show
    // only where it ended, and the main window repaints once, when settled() comes.
    void batch(const std::function<void()>& moves);
    bool batching() const { return batching_; }

  signals:
    // A wave step, or the seeding, is about to be taken.
    void aboutToStep();
    // The step has been taken: what it found, as the run record tells it.
    void stepped(const WaveStepFacts& step);
    void steppedBack();
    // Hilight Path was pressed; `shown` whether a path is drawn now.
    void pathTraced(bool shown);
    // The wave, its queue or its timed run has gone (Clear, Reset, edit mode, Open).
    void runDiscarded();
    // The field changed other than by the wave: an edit, its undo or redo, a field read.
    void fieldReplaced();
    void modeChanged(bool editMode);
    // A timed run paused or resumed.
    void runningChanged(bool running);
    void fieldRepainted();
    void noticeTold(Notice notice);
    // A batch has ended.
    void settled();

  private:
    // Empties the cell queue and the queue view together, so that they always agree.
    void emptyQueue();
    void forgetWave();
    // Takes a step with `step` between the two signals.
    void step(void (*step)(WaveView&));

    ControlPanel& panel_;
    WaveView& view_;
    QTimer& timer_;
    std::unique_ptr<TEditHistory> history_;
    std::unique_ptr<TFieldEditor> editor_;
    bool batching_ = false;
};
