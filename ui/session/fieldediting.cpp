#include "fieldediting.h"

#include <QRect>
#include <utility>

#include "field.h"
#include "fieldview.h"
#include "segment.h"
#include "windowtexts.h"

namespace {

bool& FlagOf(EditTool tool) {
    switch (tool) {
        case EditTool::Start:
            return StartTool;
        case EditTool::End:
            return EndTool;
        case EditTool::Wall:
        case EditTool::None:
            break;
    }
    return WallTool;
}

}  // namespace

TFieldEditor::TFieldEditor(TFieldView& view, TEditHistory& history,
                           std::function<void(const QString&)> showStatus,
                           std::function<void()> changed)
    : view_(view),
      history_(history),
      showStatus_(std::move(showStatus)),
      changed_(std::move(changed)) {}

void TFieldEditor::showChange() {
    view_.repaintChanges();
    changed_();
}

void TFieldEditor::toggleTool(EditTool tool) {
    bool& flag = FlagOf(tool);
    flag = !flag;
    if (flag) {
        // At most one tool is active.
        for (bool* other : {&WallTool, &StartTool, &EndTool}) {
            if (other != &flag) {
                *other = false;
            }
        }
        showStatus_(ToolStatus(tool));
    } else {
        showStatus_(ToolStatus(EditTool::None));
    }
}

EditTool TFieldEditor::activeTool() {
    return WallTool    ? EditTool::Wall
           : StartTool ? EditTool::Start
           : EndTool   ? EditTool::End
                       : EditTool::None;
}

QString TFieldEditor::toolStatus() {
    return ToolStatus(activeTool());
}

void TFieldEditor::applyTool(EditTool tool, CellCoord cell, std::optional<int32_t> wall) {
    if (tool == EditTool::None) {
        return;
    }
    showStatus_(ToolStatus(tool, cell));
    if (tool == EditTool::Wall) {
        int32_t& value = Field[cell.x][cell.y];
        value = wall ? *wall : value == -1 ? 0 : -1;
        return;
    }
    CellCoord& point = tool == EditTool::Start ? StartPoint : EndPoint;
    // An old point outside the (since shrunk) field has no cell to clear.
    if (areValidCoords(point.x, point.y)) {
        Field[point.x][point.y] = 0;
    }
    point = cell;
    Field[cell.x][cell.y] = 0;
}

void TFieldEditor::press(Qt::MouseButton button, int X, int Y) {
    // A press while another stroke is going (a second button) ends that one first.
    finishStroke();
    std::shared_ptr<const FieldState> before = capture();
    const CellCoord cell = view_.PressedCell(X, Y);
    const EditTool tool = activeTool();
    // A field without cells has no (0, 0) either; then no tool has a cell to act on.
    const bool inside = areValidCoords(cell.x, cell.y);
    if (inside) {
        applyTool(tool, cell, std::nullopt);
    }
    showChange();
    // A stroke paints what its press made of the first cell.
    stroke_ = Stroke{.active = true,
                     .button = button,
                     .tool = tool,
                     .pressed = cell,
                     .current = cell,
                     .last = QPoint(X, Y),
                     .wall = inside ? Field[cell.x][cell.y] : 0,
                     .before = std::move(before)};
}

void TFieldEditor::move(Qt::MouseButtons buttons, int X, int Y) {
    if (!stroke_.active || !EditMode || !(buttons & stroke_.button)) {
        return;
    }
    const QPoint from = std::exchange(stroke_.last, QPoint(X, Y));
    if (stroke_.tool != EditTool::Wall) {
        return;  // the start and the end go where the button is released
    }
    // Every pixel of the straight segment, so that a fast move leaves no gap; the cells it
    // crosses form one 8-connected line. Pixels outside the view act on nothing.
    bool changed = false;
    const QRect area = view_.rect();
    WalkSegment(from, QPoint(X, Y), [&](QPoint p) {
        if (!area.contains(p)) {
            stroke_.current = CellCoord{-1, -1};
            return;
        }
        const CellCoord cell = view_.CellContaining(p.x(), p.y());
        if (cell.x < 0 || cell == stroke_.current) {
            return;
        }
        stroke_.current = cell;
        if (areValidCoords(cell.x, cell.y)) {
            const int32_t old = Field[cell.x][cell.y];
            applyTool(EditTool::Wall, cell, stroke_.wall);
            changed = changed || old != Field[cell.x][cell.y];
        }
    });
    if (changed) {
        showChange();
    }
}

void TFieldEditor::release(Qt::MouseButton button, int X, int Y) {
    if (!stroke_.active || button != stroke_.button) {
        return;
    }
    if (!EditMode) {
        // Nothing more to do to the field; the stroke only ends.
    } else if (stroke_.tool == EditTool::Wall) {
        move(button, X, Y);
    } else if (stroke_.tool != EditTool::None && view_.rect().contains(X, Y)) {
        const CellCoord cell = view_.CellContaining(X, Y);
        if (areValidCoords(cell.x, cell.y) && !(cell == stroke_.pressed)) {
            applyTool(stroke_.tool, cell, std::nullopt);
            showChange();
        }
    }
    finishStroke();
}

void TFieldEditor::finishStroke() {
    if (!stroke_.active) {
        return;
    }
    stroke_.active = false;
    history_.record(std::move(stroke_.before), capture());
}

void TFieldEditor::edit(const std::function<void()>& change) {
    finishStroke();
    std::shared_ptr<const FieldState> before = capture();
    change();
    showChange();
    history_.record(std::move(before), capture());
}

void TFieldEditor::undo() {
    finishStroke();
    history_.undo();
}

void TFieldEditor::redo() {
    finishStroke();
    history_.redo();
}

std::shared_ptr<const FieldState> TFieldEditor::capture() {
    return FieldState::Capture(EditMode ? WaveNumbers::Kept : WaveNumbers::Dropped);
}
