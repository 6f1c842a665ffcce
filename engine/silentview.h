#pragma once

#include <cstdint>

#include "wave.h"

// A WaveView for a run nobody watches. Final, so that a run given one by its own type drops
// the calls altogether.
class SilentView final : public WaveView {
  public:
    void pushQueueCell(int32_t, int32_t) override {}
    void popQueueCell() override {}
    void RepaintField() override {}
    void WaveCompleted() override {}
    void ShowNotice(Notice) override {}
};
