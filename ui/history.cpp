#include "history.h"

#include <QUndoCommand>
#include <algorithm>
#include <limits>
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
    void redo() override {
        // QUndoStack::push calls redo at once; without this flag, recording would restore the
        // field and run the callback.
        if (pushed_) {
            apply(*after_);
        }
        pushed_ = true;
    }

    const std::shared_ptr<const FieldState>& before() const { return before_; }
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
    // Points at the history's own member, which the step does not own.
    std::function<void()>* restored_;
    bool pushed_ = false;
};

const FieldStep* StepAt(const QUndoStack& stack, int i) {
    return static_cast<const FieldStep*>(stack.command(i));
}

}  // namespace

std::shared_ptr<const FieldState> FieldState::Capture(bool dropWaveNumbers) {
    auto state = std::make_shared<FieldState>();
    state->width_ = FieldWidth;
    state->height_ = FieldHeight;
    state->start_ = StartPoint;
    state->end_ = EndPoint;
    const auto kept = [dropWaveNumbers](int32_t v) { return dropWaveNumbers && v > 0 ? 0 : v; };
    const bool narrow = std::all_of(Field.cells.begin(), Field.cells.end(), [&](int32_t v) {
        return kept(v) >= std::numeric_limits<int8_t>::min() &&
               kept(v) <= std::numeric_limits<int8_t>::max();
    });
    if (narrow) {
        state->narrow_.reserve(Field.cells.size());
        for (const int32_t v : Field.cells) {
            state->narrow_.push_back(static_cast<int8_t>(kept(v)));
        }
    } else {
        state->wide_.reserve(Field.cells.size());
        for (const int32_t v : Field.cells) {
            state->wide_.push_back(kept(v));
        }
    }
    return state;
}

void FieldState::Restore() const {
    FieldWidth = width_;
    FieldHeight = height_;
    Field.redim(width_, height_);
    if (!narrow_.empty()) {
        std::copy(narrow_.begin(), narrow_.end(), Field.cells.begin());
    } else {
        std::copy(wide_.begin(), wide_.end(), Field.cells.begin());
    }
    StartPoint = start_;
    EndPoint = end_;
}

std::size_t FieldState::bytes() const {
    return sizeof(FieldState) + narrow_.capacity() + wide_.capacity() * sizeof(int32_t);
}

TEditHistory::TEditHistory(std::function<void()> restored) : restored_(std::move(restored)) {
    // The stack drops its oldest step itself once there are more.
    stack_.setUndoLimit(MostSteps);
}

TEditHistory::~TEditHistory() = default;

void TEditHistory::record(std::shared_ptr<const FieldState> before, bool dropWaveNumbers) {
    std::shared_ptr<const FieldState> after = FieldState::Capture(dropWaveNumbers);
    if (*after == *before) {
        return;
    }
    // The state between two steps is kept once.
    if (stack_.index() > 0) {
        const std::shared_ptr<const FieldState>& last = StepAt(stack_, stack_.index() - 1)->after();
        if (*last == *before) {
            before = last;
        }
    }
    push(std::move(before), std::move(after));
}

void TEditHistory::push(std::shared_ptr<const FieldState> before,
                        std::shared_ptr<const FieldState> after) {
    makeRoom(after->bytes() + (stack_.index() == 0 ? before->bytes() : 0));
    stack_.push(new FieldStep(std::move(before), std::move(after), &restored_));
}

void TEditHistory::makeRoom(std::size_t more) {
    // Only the steps up to the current one stay after a push: it drops the redo steps.
    // From the newest back, the oldest step from which on everything fits: a state that two
    // consecutive steps share is counted once, and the fewer steps kept, the fewer bytes.
    const int count = stack_.index();
    int first = count;
    std::size_t later = 0;  // the steps after `first - 1`
    while (first > 0) {
        const FieldStep* step = StepAt(stack_, first - 1);
        if (later + step->after()->bytes() + step->before()->bytes() + more > MostBytes) {
            break;
        }
        const bool shared = first >= 2 && StepAt(stack_, first - 2)->after() == step->before();
        later += step->after()->bytes() + (shared ? 0 : step->before()->bytes());
        --first;
    }
    if (first == 0) {
        return;
    }
    // QUndoStack cannot drop its oldest commands on demand: build it again from the rest.
    // Nothing is applied; the field stays as it is.
    std::vector<std::pair<std::shared_ptr<const FieldState>, std::shared_ptr<const FieldState>>>
        kept;
    for (int i = first; i < count; ++i) {
        const FieldStep* step = StepAt(stack_, i);
        kept.emplace_back(step->before(), step->after());
    }
    stack_.clear();
    stack_.setUndoLimit(MostSteps);
    for (const auto& [before, after] : kept) {
        stack_.push(new FieldStep(before, after, &restored_));
    }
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

// Undone steps count too, until a new one replaces them.
int TEditHistory::count() const {
    return stack_.count();
}

std::size_t TEditHistory::bytes() const {
    std::size_t sum = 0;
    for (int i = 0; i < stack_.count(); ++i) {
        const FieldStep* step = StepAt(stack_, i);
        sum += step->after()->bytes();
        if (i == 0 || step->before() != StepAt(stack_, i - 1)->after()) {
            sum += step->before()->bytes();
        }
    }
    return sum;
}
