#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

// The controls whose state a mode switch or a run-state change sets.
enum class Control : uint8_t {
    Height,
    Width,
    EditWalls,
    SetStart,
    SetEnd,
    EditClear,
    Interval,
    ProcessWave,
    NextStep,
    HilightPath,
    // Trap: the button captioned "Clear" is btnReset, and "Reset" is btnPartialReset.
    Clear,
    Reset,
    ToggleEditMode,
    Count  // not a control: how many there are
};
inline constexpr std::size_t ControlCount = static_cast<std::size_t>(Control::Count);

// What a mode switch or a run-state change does to one control. A change names only the
// controls that it touches, in the order it touches them; every other control keeps its
// state, so no control's state is derived from the flags.
struct ControlSetting {
    enum class Enabled : uint8_t { Keep, On, Off };

    Control control;
    Enabled enabled;
    const char* caption = nullptr;  // the button's new caption, where the change sets one
};

// The settings of each mode and run state, in the order they are applied.
namespace ControlSettings {
// The six edit controls on, the interval spinner and the five run buttons off.
extern const std::span<const ControlSetting> EditMode;
// The reverse, except that Hilight Path waits for a wave to trace.
extern const std::span<const ControlSetting> ViewMode;
// A timed run locks everything but Process Wave, which pauses it.
extern const std::span<const ControlSetting> Running;
extern const std::span<const ControlSetting> Paused;
extern const std::span<const ControlSetting> Done;
// A step back from a completed wave: the controls of a paused wave.
extern const std::span<const ControlSetting> DoneUndone;
// Clear leaves an empty field ready for a new run.
extern const std::span<const ControlSetting> Cleared;
// Reset leaves the field as it was and a run not yet started: nothing to trace.
extern const std::span<const ControlSetting> Reset;
// What Open adds to edit mode when it ends a timed run: what a run's end sets elsewhere.
extern const std::span<const ControlSetting> RunEndedByOpen;
}  // namespace ControlSettings

// What run control needs of the window besides the engine's WaveView: the main window, or a
// test's stand-in.
class ControlPanel {
  public:
    virtual ~ControlPanel() = default;
    // Sets the controls as `settings` name them, in their order.
    virtual void apply(std::span<const ControlSetting> settings) = 0;
    // Empties the queue view in one pass.
    virtual void ClearQueueView() = 0;
};
