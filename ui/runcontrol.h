#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

class QTimer;
class WaveView;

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

// The run states and the transitions between them: the mode flags, the wave timer and the
// controls that each change sets. The wave itself is the engine's; the timer is the window's.
class TRunControl {
  public:
    TRunControl(ControlPanel& panel, WaveView& view, QTimer& timer);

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

  private:
    // Empties the cell queue and the queue view together, so that they always agree.
    void emptyQueue();

    ControlPanel& panel_;
    WaveView& view_;
    QTimer& timer_;
};
