#pragma once

#include <QUndoStack>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "cellcoord.h"

// Whether a captured field keeps the cells' wave numbers.
enum class WaveNumbers : uint8_t { Kept, Dropped };

// The field as the edit history keeps it: size, cells, start and end. A 50 x 50 field takes
// 10 kB, so a thousand steps fit in about 10 MB.
class FieldState {
  public:
    // The engine's field now; with WaveNumbers::Dropped, cells above 0 are kept as 0.
    static std::shared_ptr<const FieldState> Capture(WaveNumbers numbers);
    // Makes the engine's field this one.
    void Restore() const;

    int32_t width() const { return width_; }
    int32_t height() const { return height_; }
    bool operator==(const FieldState&) const = default;

  private:
    int32_t width_ = 0;
    int32_t height_ = 0;
    std::vector<int32_t> cells_;  // column by column, as the engine keeps them
    CellCoord start_{-1, -1};
    CellCoord end_{-1, -1};
};

// Undo and redo of the changes that edit mode makes to the field. Each step holds the field
// as it was before and after; consecutive steps share the state between them.
class TEditHistory {
  public:
    static constexpr int MostSteps = 1000;

    // `restored` runs after undo or redo has put a state into the engine's field.
    explicit TEditHistory(std::function<void()> restored);
    ~TEditHistory();

    // Records a change already made, from `before` to `after`. A change that left the field
    // as it was is no step. Drops whatever could have been redone.
    void record(std::shared_ptr<const FieldState> before, std::shared_ptr<const FieldState> after);

    void undo();
    void redo();
    bool canUndo() const;
    bool canRedo() const;
    int count() const;

  private:
    QUndoStack stack_;
    std::function<void()> restored_;
};
