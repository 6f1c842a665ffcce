/*
 * Stores edits as pairs of whole-field snapshots on a QUndoStack. A caller captures the field
 * before and after a change and hands both to record, which skips equal pairs and pushes the
 * others. Undo and redo write a snapshot into the engine's global field and then run the callback,
 * which finds the field already restored.
 */
#include "history.h"

#include <QUndoCommand>
#include <algorithm>
#include <utility>

#include "field.h"

namespace {

// One step: the field before and after a change. Pushing does not apply it again; the
// change was made before it was recorded.
class FieldStep : public QUndoCommand {
  public:
    FieldStep(std::shared_ptr<const FieldState> before, std::shared_ptr<const FieldState> after,
              std::function<void()>* restored)
        : before_(std::move(before)), after_(std::move(after)), restored_(restored) {}

    void undo() override { apply(*before_); }
    // QUndoStack::push calls redo at once, so the first call only sets the flag and later ones
    // restore.
    void redo() override {
        if (pushed_) {
            apply(*after_);
        }
        pushed_ = true;
    }

    const std::shared_ptr<const FieldState>& after() const { return after_; }

  private:
    void apply(const FieldState& state) {
        state.Restore();
        if (*restored_) {
            (*restored_)();
        }
    }

    std::shared_ptr<const FieldState> before_;
    std::shared_ptr<const FieldState> after_;
    std::function<void()>* restored_;
    bool pushed_ = false;
};

}  // namespace

std::shared_ptr<const FieldState> FieldState::Capture(WaveNumbers numbers) {
    auto state = std::make_shared<FieldState>();
    state->width_ = FieldWidth;
    state->height_ = FieldHeight;
    state->start_ = StartPoint;
    state->end_ = EndPoint;
    state->cells_ = Field.cells;
    // Cells of -1, 0 and 7 become -1, 0 and 0: walls stay, wave numbers go.
    if (numbers == WaveNumbers::Dropped) {
        std::replace_if(
            state->cells_.begin(), state->cells_.end(), [](int32_t v) { return v > 0; }, 0);
    }
    return state;
}

void FieldState::Restore() const {
    FieldWidth = width_;
    FieldHeight = height_;
    Field.redim(width_, height_);
    Field.cells = cells_;
    StartPoint = start_;
    EndPoint = end_;
}

// QUndoStack takes a limit only while it is empty, so it is set here.
TEditHistory::TEditHistory(std::function<void()> restored) : restored_(std::move(restored)) {
    // The stack drops its oldest step itself once there are more.
    stack_.setUndoLimit(MostSteps);
}

TEditHistory::~TEditHistory() = default;

void TEditHistory::record(std::shared_ptr<const FieldState> before,
                          std::shared_ptr<const FieldState> after) {
    // Returning before the push also keeps the steps that could be redone.
    if (*after == *before) {
        return;
    }
    // The state between two steps is kept once. Only FieldSteps are ever pushed.
    if (stack_.index() > 0) {
        // With five steps and two undone, index() is 3 and command(2) is the last step still
        // applied.
        const auto* last = static_cast<const FieldStep*>(stack_.command(stack_.index() - 1));
        // On equal contents the stored state replaces the new capture; a field changed outside the
        // history differs and keeps its own.
        if (*last->after() == *before) {
            before = last->after();
        }
    }
    stack_.push(new FieldStep(std::move(before), std::move(after), &restored_));
}

void TEditHistory::undo() {
    stack_.undo();
}

void TEditHistory::redo() {
    stack_.redo();
}

bool TEditHistory::canUndo() const {
    return stack_.canUndo();
}

bool TEditHistory::canRedo() const {
    return stack_.canRedo();
}

int TEditHistory::count() const {
    return stack_.count();
}
