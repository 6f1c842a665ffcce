#pragma once

#include <QPoint>
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "cellcoord.h"
#include "edittool.h"
#include "history.h"

class TFieldView;

// Field editing: the tools, what a press and the moves after it do to the field, and the
// one way every recorded change of the field is made. It reads and changes the engine's
// field and tool flags; the view maps pixels to cells and shows the result.
class TFieldEditor {
  public:
    // `changed` runs after each change of the field, once the view shows it.
    TFieldEditor(TFieldView& view, TEditHistory& history,
                 std::function<void(const QString&)> showStatus, std::function<void()> changed);

    // Turns `tool` on (and the other two off) or off again, and says so on the status line.
    void toggleTool(EditTool tool);
    // The tool a press acts with now.
    static EditTool activeTool();
    // The status text of the active tool before any press.
    static QString toolStatus();

    // A press in edit mode at view pixel (X, Y), and what follows while its button is held:
    // Edit Walls paints every cell the pointer crosses with what the press made of the first
    // one; Set Start and Set End place the point where the button is released.
    void press(Qt::MouseButton button, int X, int Y);
    void move(Qt::MouseButtons buttons, int X, int Y);
    void release(Qt::MouseButton button, int X, int Y);
    // Records a held stroke as a step of the history, if it changed the field.
    void finishStroke();

    // The one way to make a change that the history records: closes a held stroke, takes the
    // field before, makes the change, repaints and records the step.
    void edit(const std::function<void()>& change);

    void undo();
    void redo();

  private:
    // The field for the history: in view mode the wave's numbers belong to the run, not to
    // the field that edit mode gets back.
    static std::shared_ptr<const FieldState> capture();
    // What a press of `tool` does to `cell`; with `wall`, Edit Walls sets that value instead
    // of toggling.
    void applyTool(EditTool tool, CellCoord cell, std::optional<int32_t> wall);
    // Repaints the view's changes and tells of them.
    void showChange();

    // A press in edit mode and what follows it while its button is held.
    struct Stroke {
        bool active = false;
        Qt::MouseButton button = Qt::NoButton;
        EditTool tool = EditTool::None;
        CellCoord pressed{-1, -1};  // the cell the press acted on
        CellCoord current{-1, -1};  // the cell under the pointer; (-1, -1) outside the view
        QPoint last;                // the pointer's last position, in view pixels
        int32_t wall = 0;           // what Edit Walls paints
        std::shared_ptr<const FieldState> before;  // the field before the press
    };

    TFieldView& view_;
    TEditHistory& history_;
    std::function<void(const QString&)> showStatus_;
    std::function<void()> changed_;
    Stroke stroke_;
};
