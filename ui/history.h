#pragma once

#include <QUndoStack>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "cellcoord.h"

// The field as the edit history keeps it: size, cells, start and end. Cells are stored a
// byte each when every value fits, as drawn fields always do; only values from files need
// four.
class FieldState {
  public:
    // The engine's field now. With `dropWaveNumbers`, cells above 0 are kept as 0: a wave's
    // numbers belong to its run, not to the field that edit mode gets back.
    static std::shared_ptr<const FieldState> Capture(bool dropWaveNumbers);
    // Makes the engine's field this one.
    void Restore() const;

    int32_t width() const { return width_; }
    int32_t height() const { return height_; }
    // What the state holds in memory, roughly, for the history's budget.
    std::size_t bytes() const;
    bool operator==(const FieldState&) const = default;

  private:
    int32_t width_ = 0;
    int32_t height_ = 0;
    std::vector<int8_t> narrow_;  // column by column, when every value fits a byte
    std::vector<int32_t> wide_;   // otherwise
    CellCoord start_{-1, -1};
    CellCoord end_{-1, -1};
};

// Undo and redo of the changes that edit mode makes to the field. Each step holds the field
// as it was before and after; consecutive steps share the state between them.
class TEditHistory {
  public:
    static constexpr int MostSteps = 1000;
    static constexpr std::size_t MostBytes = 10 * 1000 * 1000;

    // `restored` runs after undo or redo has put a state into the engine's field.
    explicit TEditHistory(std::function<void()> restored);
    ~TEditHistory();

    // Records a change already made: from `before` to the field as it is now. A change that
    // left the field as it was is no step. Drops whatever could have been redone.
    void record(std::shared_ptr<const FieldState> before, bool dropWaveNumbers = false);

    void undo();
    void redo();
    bool canUndo() const;
    bool canRedo() const;
    int count() const;
    // What the kept states take, for the budget.
    std::size_t bytes() const;

    QUndoStack& stack() { return stack_; }

  private:
    // Pushes a step onto the stack without applying it again.
    void push(std::shared_ptr<const FieldState> before, std::shared_ptr<const FieldState> after);
    // Drops the oldest steps until `more` further bytes fit the budget.
    void makeRoom(std::size_t more);

    QUndoStack stack_;
    std::function<void()> restored_;
};
