#pragma once

#include <QString>
#include <cstdint>
#include <vector>

#include "cellcoord.h"
#include "fieldwidget.h"
#include "practice.h"

// The field view: shows the field state in the window's look and reports mouse presses. Only
// Tab gives it focus, and a press hides the cursor's frame, so the picture of a mouse user
// never shows the keyboard cursor.
class TFieldView : public TFieldWidget {
    Q_OBJECT
  public:
    explicit TFieldView(QWidget* parent = nullptr);

    // 0 <= i <= FieldWidth; at the view's current width.
    int32_t ColumnEdge(int32_t i) const;
    // 0 <= j <= FieldHeight; at the view's current height.
    int32_t RowEdge(int32_t j) const;

    // The cell a press at view pixel (X, Y) acts on: the cell that contains it, or (0, 0)
    // when no cell does.
    CellCoord PressedCell(int32_t X, int32_t Y) const;

  signals:
    // Any mouse button pressed on the view, the point in whole view pixels. Space on the
    // keyboard cursor's cell reports a left-button press on that cell.
    void mouseDown(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, int X, int Y);
    // The pointer moved while `buttons` were held, after a press on the view; the point may
    // lie outside the view.
    void mouseMove(Qt::MouseButtons buttons, int X, int Y);
    // A button released after a press on the view; Space's press is followed by one too.
    void mouseUp(Qt::MouseButton button, int X, int Y);

  public:
    // Says what the view shows, for screen readers: the field's size, the start and the end,
    // and what lies under the keyboard cursor (in view mode, why it holds what it holds).
    QString describe() const;

    // Outlines `cell`, the one a pointer over the queue strip names; (-1, -1) for none.
    void setQueuedCell(CellCoord cell);
    CellCoord queuedCell() const { return queued_; }
    // Shows or hides the wave's tree: a line from each numbered cell to the cell that numbered
    // it. Hidden at start.
    void setTreeShown(bool shown);
    bool treeShown() const { return treeShown_; }
    // Shows practice marks, one per cell of the field column by column (empty for none); marks
    // made for another field size are not drawn. `note`, how the last answer went, is read
    // to screen readers with the cursor's cell.
    void setMarks(std::vector<CellMark> marks, QString note = {});
    CellMark markAt(int32_t x, int32_t y) const;

  protected:
    // In view mode a cell's tooltip says what it is and why; in edit mode it is the help text.
    bool event(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    // Space presses the cursor's cell; the arrows move the cursor.
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

    void addOverlays(FieldOverlays& overlays) const override;
    // The painter, given the view's font and colours.
    const FieldPainter& styledPainter() const override;
    // Repaints what changed and tells screen readers what the view now shows.
    void cursorChanged() override;
    void pictureChanging() override;

  private:
    // What a cell is and why, with its practice mark, for its tooltip and screen readers.
    static QString cellText(int32_t x, int32_t y, CellMark mark);

    CellCoord queued_{-1, -1};
    bool treeShown_ = false;
    std::vector<CellMark> marks_;
    QString practiceNote_;
};
