#pragma once

#include <utility>

#include "run.h"

// While a ShownRun lives, the program's run is another one, and that one the program's: the
// field's one painter and the words of the run, which read the program's run, draw and tell
// the other just as they do the program's. The two swap whole, which moves no cell. Nothing
// may step, edit or run the event loop meanwhile; one of the same run inside it does nothing,
// so that a paint inside a repaint that already shows it stays right.
class ShownRun {
  public:
    // Shows `run`; null leaves the program's run as it is.
    explicit ShownRun(WaveRun* run) : run_(run != nullptr && in_ == nullptr ? run : nullptr) {
        if (run_ != nullptr) {
            std::swap(ProgramRun, *run_);
            in_ = run_;
        }
    }
    ~ShownRun() {
        if (run_ != nullptr) {
            std::swap(ProgramRun, *run_);
            in_ = nullptr;
        }
    }
    ShownRun(const ShownRun&) = delete;
    ShownRun& operator=(const ShownRun&) = delete;

  private:
    WaveRun* run_;
    inline static WaveRun* in_ = nullptr;
};
