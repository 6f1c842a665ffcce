#pragma once

#include <cstdint>

#include "wave.h"

// A WaveView for a run nobody watches. A header of its own, kept out of the wave step's unit:
// seeing its empty functions there, the compiler would test every view call against them.
class SilentView : public WaveView {
  public:
    void pushQueueCell(int32_t, int32_t) override {}
    void popQueueCell() override {}
    void RepaintField() override {}
    void WaveCompleted() override {}
    void ShowNotice(Notice) override {}
};
