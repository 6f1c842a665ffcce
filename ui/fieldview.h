#pragma once

#include <QWidget>
#include <cstdint>
#include <vector>

#include "cellcoord.h"

class QPainter;

// The pixel edges of the field's cells at one view size: column x spans the pixel columns
// columns[x] to columns[x + 1] - 1, row y the pixel rows rows[y] to rows[y + 1] - 1.
// Drawing, the hit test and any partial repaint all take their pixels from here.
struct FieldLayout {
    std::vector<int32_t> columns;  // FieldWidth + 1 edges
    std::vector<int32_t> rows;     // FieldHeight + 1 edges

    // The filled rectangle of a cell: from one pixel inside its grid lines up to the next ones.
    QRect cellRect(int32_t x, int32_t y) const;
    // Top-left corner of a cell's number; it is not scaled with the cell and may spill over.
    QPoint textCorner(int32_t x, int32_t y) const;
};

// The field view: draws the field state and reports mouse presses. It keeps no state of its
// own; everything it draws is read from the engine's field at paint time.
class TFieldView : public QWidget {
    Q_OBJECT
  public:
    explicit TFieldView(QWidget* parent = nullptr);

    // 0 <= i <= FieldWidth; at the view's current width.
    int32_t ColumnEdge(int32_t i) const;
    // 0 <= j <= FieldHeight; at the view's current height.
    int32_t RowEdge(int32_t j) const;
    FieldLayout layout() const;

    // The cell that contains view pixel (X, Y), or (0, 0) when no cell does.
    CellCoord CellAt(int32_t X, int32_t Y) const;

    // Paints what a paint of the whole field leaves inside `area` onto `canvas`, whose origin
    // is the view's top-left corner. Pixels outside `area` are not touched.
    void paintField(QPainter& canvas, const QRect& area) const;

  signals:
    // Any mouse button pressed on the view, the point in whole view pixels.
    void mouseDown(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, int X, int Y);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

  private:
    // One cell's own drawing: its fill, the start and end fills over it, then its number.
    void paintCell(QPainter& canvas, const FieldLayout& layout, int32_t x, int32_t y) const;
    void paintCellRect(QPainter& canvas, const FieldLayout& layout, int32_t x, int32_t y,
                       const QColor& fill) const;
    void paintCellNumber(QPainter& canvas, const FieldLayout& layout, int32_t x, int32_t y) const;
};
