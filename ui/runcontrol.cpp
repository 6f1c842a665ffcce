#include "runcontrol.h"

#include <QTimer>

#include "field.h"
#include "queue.h"
#include "solve.h"
#include "wave.h"

namespace {

constexpr const char* ProcessCaption = QT_TRANSLATE_NOOP("MainWindow", "Process Wave");
constexpr const char* PauseCaption = QT_TRANSLATE_NOOP("MainWindow", "Pause Wave");

using enum Control;
constexpr ControlSetting::Enabled On = ControlSetting::Enabled::On;
constexpr ControlSetting::Enabled Off = ControlSetting::Enabled::Off;
constexpr ControlSetting::Enabled Keep = ControlSetting::Enabled::Keep;

constexpr ControlSetting EditModeSettings[] = {
    {Height, On}, {Width, On},        {EditWalls, On}, {SetStart, On},
    {SetEnd, On}, {EditClear, On},    {Interval, Off}, {ProcessWave, Off},
    {Clear, Off}, {HilightPath, Off}, {NextStep, Off}, {Reset, Off},
};
constexpr ControlSetting ViewModeSettings[] = {
    {Height, Off}, {Width, Off},     {EditWalls, Off}, {SetStart, Off},
    {SetEnd, Off}, {EditClear, Off}, {Interval, On},   {ProcessWave, On},
    {Clear, On},   {Reset, On},      {NextStep, On},
};
constexpr ControlSetting RunningSettings[] = {
    {ProcessWave, Keep, PauseCaption},
    {Clear, Off},
    {HilightPath, Off},
    {NextStep, Off},
    {ToggleEditMode, Off},
    {Reset, Off},
};
constexpr ControlSetting PausedSettings[] = {
    {ProcessWave, Keep, ProcessCaption},
    {Clear, On},
    {HilightPath, On},
    {NextStep, On},
    {ToggleEditMode, On},
    {Reset, On},
};
constexpr ControlSetting DoneSettings[] = {
    {ProcessWave, Off, ProcessCaption},
    {HilightPath, On},
    {NextStep, Off},
    {Clear, On},
    {Reset, On},
    {ToggleEditMode, On},
};
// A step back from a completed wave leaves it paused, Process Wave ready to resume it.
constexpr ControlSetting DoneUndoneSettings[] = {
    {ProcessWave, On, ProcessCaption},
    {Clear, On},
    {HilightPath, On},
    {NextStep, On},
    {ToggleEditMode, On},
    {Reset, On},
};
constexpr ControlSetting ClearedSettings[] = {
    {ProcessWave, On},
    {NextStep, On},
    {HilightPath, Off},
};
// Reset is enabled only while no timed run goes, so Clear, Reset and Toggle Edit Mode are on.
constexpr ControlSetting ResetSettings[] = {
    {ProcessWave, On, ProcessCaption},
    {NextStep, On},
    {HilightPath, Off},
};
constexpr ControlSetting RunEndedByOpenSettings[] = {
    {ProcessWave, Keep, ProcessCaption},
    {ToggleEditMode, On},
};

}  // namespace

namespace ControlSettings {
const std::span<const ControlSetting> EditMode = EditModeSettings;
const std::span<const ControlSetting> ViewMode = ViewModeSettings;
const std::span<const ControlSetting> Running = RunningSettings;
const std::span<const ControlSetting> Paused = PausedSettings;
const std::span<const ControlSetting> Done = DoneSettings;
const std::span<const ControlSetting> DoneUndone = DoneUndoneSettings;
const std::span<const ControlSetting> Cleared = ClearedSettings;
const std::span<const ControlSetting> Reset = ResetSettings;
const std::span<const ControlSetting> RunEndedByOpen = RunEndedByOpenSettings;
}  // namespace ControlSettings

TRunControl::TRunControl(ControlPanel& panel, WaveView& view, QTimer& timer)
    : panel_(panel), view_(view), timer_(timer) {}

void TRunControl::enterEditMode() {
    panel_.apply(ControlSettings::EditMode);
    EditMode = true;
    ClearRunFlags();
}

void TRunControl::enterViewMode() {
    panel_.apply(ControlSettings::ViewMode);
    EditMode = false;
    // WaveDone stays: only a run, Clear, Reset or edit mode changes it.
    ClearRunFlags(RunFlags::AllButWaveDone);
}

void TRunControl::processWave() {
    if (WaveRunning) {  // pause
        WaveRunning = false;
        timer_.stop();
        panel_.apply(ControlSettings::Paused);
    } else if (WaveStarted) {  // resume where the timer or Next Step left off
        WaveRunning = true;
        timer_.start();
        panel_.apply(ControlSettings::Running);
    } else if (!PointsInsideField()) {
        view_.ShowNotice(Notice::PointsNotSet);
    } else {  // start; the first tick's wave step draws the seeded cell
        WaveRunning = true;
        timer_.start();
        SeedWave(view_);
        panel_.apply(ControlSettings::Running);
    }
}

void TRunControl::tick() {
    // A tick that was already queued when the run paused or ended does nothing.
    if (WaveRunning) {
        doTheWave(view_);
    }
}

void TRunControl::nextStep() {
    if (WaveStarted) {
        doTheWave(view_);
    } else if (PointsInsideField()) {
        // The first press only seeds; the next one takes the start cell.
        SeedWave(view_);
    } else {
        view_.ShowNotice(Notice::PointsNotSet);
    }
}

void TRunControl::completed() {
    timer_.stop();
    panel_.apply(ControlSettings::Done);
}

void TRunControl::cleared() {
    ClearRunFlags();
    panel_.apply(ControlSettings::Cleared);
    emptyQueue();
}

void TRunControl::discardWave() {
    emptyQueue();
    ClearWaveNumbers();
    ClearRunFlags();
}

void TRunControl::reset() {
    discardWave();
    panel_.apply(ControlSettings::Reset);
}

void TRunControl::endedByOpen() {
    // Without this the timer would tick on uselessly and Toggle Edit Mode, locked by the run,
    // would stay disabled.
    timer_.stop();
    panel_.apply(ControlSettings::RunEndedByOpen);
    emptyQueue();
}

void TRunControl::stepBack() {
    if (WaveRunning || !(WaveStarted || WaveDone)) {
        return;  // a timed run would overtake it; idle has nothing to take back
    }
    if (StepWaveBack(view_).completionUndone) {
        panel_.apply(ControlSettings::DoneUndone);
    }
}

void TRunControl::stepForward() {
    if (WaveStarted && !WaveRunning) {
        nextStep();
    }
}

void TRunControl::emptyQueue() {
    panel_.ClearQueueView();
    QueueReset();
}
