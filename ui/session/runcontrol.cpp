/*
 * Holds, as constant tables, which controls a mode or run-state change turns on or off and which
 * caption Process Wave gets. The run session hands a table to ControlPanel::apply at such a
 * change. A control missing from it keeps what an earlier table set, so the result depends on the
 * order of changes.
 */
#include "runcontrol.h"

#include <QtGlobal>

namespace {

// QT_TRANSLATE_NOOP only marks the text for translation in the MainWindow context; the constant
// still holds the English text.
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
// Turns on again every control that Running turned off, and puts the caption back.
constexpr ControlSetting PausedSettings[] = {
    {ProcessWave, Keep, ProcessCaption},
    {Clear, On},
    {HilightPath, On},
    {NextStep, On},
    {ToggleEditMode, On},
    {Reset, On},
};
// A timed run gets here straight from Running, so the caption and Toggle Edit Mode must be put
// back here too.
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
// Done may have turned Process Wave off. No caption is needed: Clear is off during a timed run,
// and leaving one puts the caption back.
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
// The edit mode table names neither a caption nor Toggle Edit Mode, so both are set here; Process
// Wave stays off.
constexpr ControlSetting RunEndedByOpenSettings[] = {
    {ProcessWave, Keep, ProcessCaption},
    {ToggleEditMode, On},
};

}  // namespace

namespace ControlSettings {
// The spans view static arrays, so they stay valid for the whole program.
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
