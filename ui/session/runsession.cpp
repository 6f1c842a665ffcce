#include "runsession.h"

#include <QTimer>

#include "field.h"
#include "path.h"
#include "queue.h"

TRunSession::TRunSession(ControlPanel& panel, WaveView& view, QTimer& timer, TFieldView& fieldView,
                         std::function<void()> restored,
                         std::function<void(const QString&)> showStatus)
    : panel_(panel), view_(view), timer_(timer) {
    history_ = std::make_unique<TEditHistory>([this, restored = std::move(restored)] {
        restored();
        emit fieldReplaced();
    });
    editor_ = std::make_unique<TFieldEditor>(fieldView, *history_, std::move(showStatus),
                                             [this] { emit fieldReplaced(); });
}

TRunSession::~TRunSession() = default;

int TRunSession::stepInterval() const {
    return timer_.interval();
}

void TRunSession::enterEditMode() {
    panel_.apply(ControlSettings::EditMode);
    EditMode = true;
    ClearRunFlags();
    emit modeChanged(true);
}

void TRunSession::enterViewMode() {
    panel_.apply(ControlSettings::ViewMode);
    EditMode = false;
    // WaveDone stays: only a run, Clear, Reset or edit mode changes it.
    ClearRunFlags(RunFlags::AllButWaveDone);
    emit modeChanged(false);
}

void TRunSession::step(void (*step)(WaveView&)) {
    emit aboutToStep();
    step(view_);
    emit stepped(RecordedStep(CurrentRecordedStep()));
}

void TRunSession::processWave() {
    if (WaveRunning) {  // pause
        WaveRunning = false;
        timer_.stop();
        panel_.apply(ControlSettings::Paused);
        emit runningChanged(false);
    } else if (WaveStarted) {  // resume where the timer or Next Step left off
        WaveRunning = true;
        timer_.start();
        panel_.apply(ControlSettings::Running);
        emit runningChanged(true);
    } else if (!PointsInsideField()) {
        view_.ShowNotice(Notice::PointsNotSet);
    } else {  // start; the first tick's wave step draws the seeded cell
        WaveRunning = true;
        timer_.start();
        emit aboutToStep();
        SeedWave(view_);
        panel_.apply(ControlSettings::Running);
        emit stepped(RecordedStep(CurrentRecordedStep()));
    }
}

void TRunSession::tick() {
    // A tick that was already queued when the run paused or ended does nothing.
    if (WaveRunning) {
        step(doTheWave);
    }
}

void TRunSession::nextStep() {
    if (WaveStarted) {
        step(doTheWave);
    } else if (PointsInsideField()) {
        // The first press only seeds; the next one takes the start cell.
        step(SeedWave);
    } else {
        view_.ShowNotice(Notice::PointsNotSet);
    }
}

void TRunSession::completed() {
    timer_.stop();
    panel_.apply(ControlSettings::Done);
}

void TRunSession::tracePath() {
    TracePath(view_);
    emit pathTraced(PathShown);
}

void TRunSession::cleared() {
    ClearRunFlags();
    panel_.apply(ControlSettings::Cleared);
    emptyQueue();
    emit runDiscarded();
}

void TRunSession::forgetWave() {
    emptyQueue();
    ClearWaveNumbers();
    ClearRunFlags();
}

void TRunSession::discardWave() {
    forgetWave();
    emit runDiscarded();
}

void TRunSession::reset() {
    forgetWave();
    panel_.apply(ControlSettings::Reset);
    emit runDiscarded();
}

void TRunSession::endedByOpen() {
    // Without this the timer would tick on uselessly and Toggle Edit Mode, locked by the run,
    // would stay disabled.
    timer_.stop();
    panel_.apply(ControlSettings::RunEndedByOpen);
    emptyQueue();
    emit runDiscarded();
}

void TRunSession::stepBack() {
    if (WaveRunning || !(WaveStarted || WaveDone)) {
        return;  // a timed run would overtake it; idle has nothing to take back
    }
    const WaveStepBack back = StepWaveBack(view_);
    if (back.completionUndone) {
        panel_.apply(ControlSettings::DoneUndone);
    }
    if (back.steppedBack) {
        emit steppedBack();
    }
}

void TRunSession::stepForward() {
    if (WaveStarted && !WaveRunning) {
        nextStep();
    }
}

void TRunSession::edit(const std::function<void()>& change) {
    editor_->edit(change);
}

void TRunSession::undoEdit() {
    editor_->undo();
}

void TRunSession::redoEdit() {
    editor_->redo();
}

void TRunSession::repainted() {
    if (!batching_) {
        emit fieldRepainted();
    }
}

void TRunSession::tell(Notice notice) {
    emit noticeTold(notice);
}

void TRunSession::batch(const std::function<void()>& moves) {
    if (batching_) {
        moves();
        return;
    }
    batching_ = true;
    try {
        moves();
    } catch (...) {
        batching_ = false;
        emit settled();
        throw;
    }
    batching_ = false;
    emit settled();
}

void TRunSession::emptyQueue() {
    panel_.ClearQueueView();
    QueueReset();
}
