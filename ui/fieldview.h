#pragma once

#include <QFont>
#include <QRegion>
#include <QSize>
#include <QStaticText>
#include <QWidget>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "cellcoord.h"
#include "practice.h"

class QPainter;

// The pixel edges of the field's cells at one view size: column x spans the pixel columns
// columns[x] to columns[x + 1] - 1, row y the pixel rows rows[y] to rows[y + 1] - 1.
// Drawing, the hit test, the keyboard cursor and any partial repaint all take their pixels
// from here.
struct FieldLayout {
    std::vector<int32_t> columns;  // FieldWidth + 1 edges, never decreasing
    std::vector<int32_t> rows;     // FieldHeight + 1 edges

    // The edges of `width` x `height` cells on a view of `size`.
    static FieldLayout Build(int32_t width, int32_t height, QSize size);

    // The filled rectangle of a cell: from one pixel inside its grid lines up to the next ones.
    QRect cellRect(int32_t x, int32_t y) const;
    // Top-left corner of a cell's number; it is not scaled with the cell and may spill over.
    QPoint textCorner(int32_t x, int32_t y) const;
};

// The field view: draws the field state and reports mouse presses. What it draws is read from
// the engine's field at paint time; what it remembers of its last picture serves only to find
// the part of the view that a change touched.
class TFieldView : public QWidget {
    Q_OBJECT
  public:
    explicit TFieldView(QWidget* parent = nullptr);

    // 0 <= i <= FieldWidth; at the view's current width.
    int32_t ColumnEdge(int32_t i) const;
    // 0 <= j <= FieldHeight; at the view's current height.
    int32_t RowEdge(int32_t j) const;
    // The edges for the current field and view size; built again only when either changes.
    const FieldLayout& cellLayout() const;

    // The cell a press at view pixel (X, Y) acts on: the cell that contains it, or (0, 0)
    // when no cell does.
    CellCoord PressedCell(int32_t X, int32_t Y) const;
    // The cell that contains view pixel (X, Y), or (-1, -1) when no cell does.
    CellCoord CellContaining(int32_t X, int32_t Y) const;

    // Brings the view up to the current field state before it returns: repaints the pixels
    // that the changes since the last picture can have altered, or the whole view when the
    // field, the view, the font or the colours changed. The result is the picture a full
    // paint gives.
    void repaintChanges();

    // Paints what a paint of the whole field leaves inside `area` onto `canvas`, whose origin
    // is the view's top-left corner. Pixels outside `area` are not touched.
    void paintField(QPainter& canvas, const QRect& area) const;
    void paintField(QPainter& canvas, const QRegion& area) const;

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
    // The cell under the keyboard cursor, kept inside the field. The cursor is drawn, as a
    // frame over its cell, only while the view has keyboard focus; only Tab gives it focus,
    // so the picture of a mouse user never shows it.
    CellCoord cursorCell() const;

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
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void showEvent(QShowEvent* event) override;

  private:
    // What geometry_ was built for.
    struct GeometryKey {
        QSize view;
        int32_t width = -1;
        int32_t height = -1;
        bool operator==(const GeometryKey&) const = default;
    };
    mutable FieldLayout geometry_;
    mutable GeometryKey geometryKey_;

    // Everything a picture of the field depends on.
    struct Picture {
        QSize view;
        int32_t width = 0;
        int32_t height = 0;
        std::vector<int32_t> cells;  // as Field.cells, column by column
        CellCoord start{-1, -1};
        CellCoord end{-1, -1};
        std::vector<CellCoord> overlay;  // the cells the path overlay draws, in its order
        CellCoord focus{-1, -1};         // the cursor's cell while the view has focus
        CellCoord queued{-1, -1};        // the queue entry's cell under the pointer
        bool tree = false;               // the wave's tree drawn over the cells
        std::vector<CellMark> marks;     // the practice marks drawn, or none
        QFont font;
        QRgb face = 0;
        QRgb ink = 0;

        bool operator==(const Picture&) const = default;
    };

    // How far the ink of any number reaches from its top-left corner, for the current font.
    struct TextReach {
        qreal advance = 0;  // the widest character's
        int left = 0;       // pixels left of the corner
        int right = 0;      // pixels right of the last advance
        int top = 0;        // from the corner down to the highest ink; may be negative
        int bottom = 0;     // from the corner down to just below the lowest ink
    };

    Picture currentPicture() const;
    // True when `a` and `b` are drawn at the same sizes in the same font and colours, so that
    // only cells can tell their pictures apart.
    static bool sameFrame(const Picture& a, const Picture& b);
    // The pixels whose colour can differ between full paints of `before` and `after`, which
    // share a frame.
    QRegion changedArea(const Picture& before, const Picture& after, const FieldLayout& l) const;
    // Every pixel that a cell's own drawing, its fill and its number, can touch.
    QRect cellReach(const FieldLayout& l, int32_t x, int32_t y, int32_t value) const;
    // The number laid out in the view's font, from the cache.
    const QStaticText& number(int32_t value) const;
    // Empties the number cache and measures the digits again when the font has changed.
    void followFont() const;

    // One cell's own drawing: its fill, the start and end fills over it, then its number.
    void paintCell(QPainter& canvas, const FieldLayout& layout, int32_t x, int32_t y) const;
    void paintCellRect(QPainter& canvas, const FieldLayout& layout, int32_t x, int32_t y,
                       QRgb fill) const;
    void paintCellNumber(QPainter& canvas, const FieldLayout& layout, int32_t x, int32_t y) const;
    // The keyboard cursor's frame, drawn last, inside the cell's rectangle.
    void paintCursor(QPainter& canvas, const FieldLayout& layout, CellCoord cell) const;
    // A ring of `colour` inside the cell's rectangle, with a white one around it.
    void paintRing(QPainter& canvas, const FieldLayout& layout, CellCoord cell, QRgb colour) const;
    // A practice mark inside the cell, within the keyboard cursor's ring where there is room.
    void paintMark(QPainter& canvas, const FieldLayout& layout, CellCoord cell,
                   CellMark mark) const;
    // What a cell is and why, with its practice mark, for its tooltip and screen readers.
    static QString cellText(int32_t x, int32_t y, CellMark mark);
    // The tree's lines, between the centres of the cells.
    void paintTree(QPainter& canvas, const FieldLayout& layout) const;
    // The cursor's cell while the view has focus, otherwise (-1, -1).
    CellCoord drawnCursor() const;
    // Repaints what changed and tells screen readers what the view now shows.
    void cursorMoved();

    // Where the keyboard cursor is; it may lie outside a field made smaller since.
    CellCoord cursor_{0, 0};
    CellCoord queued_{-1, -1};
    bool treeShown_ = false;
    std::vector<CellMark> marks_;
    QString practiceNote_;

    // While shownValid_, the view shows the picture of shown_.
    Picture shown_;
    bool shownValid_ = false;
    // The area that repaintChanges is repainting, while it does, and whether it got painted.
    const QRegion* pendingArea_ = nullptr;
    bool pendingPainted_ = false;

    // Laid-out numbers by value, and what the digits measure, for textFont_.
    mutable QFont textFont_;
    mutable bool textMeasured_ = false;
    mutable TextReach reach_;
    mutable std::unordered_map<int32_t, QStaticText> numbers_;
};
