#pragma once

#include <QFont>
#include <QImage>
#include <QRegion>
#include <QSize>
#include <QWidget>
#include <cstdint>
#include <vector>

#include "cellcoord.h"
#include "fieldpainter.h"
#include "keyboardframe.h"
#include "practice.h"

class QPainter;

// The field view: shows the field state through a field painter and reports mouse presses. What
// it shows is read from the engine's field at paint time; what it remembers of its last picture
// serves only to find the part of the view that a change touched.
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
    // The view's picture as it shows it now, the keyboard cursor included, at `pixelRatio`
    // device pixels per view pixel.
    QImage picture(qreal pixelRatio) const;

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
    // frame over its cell, only while the view has keyboard focus and the keyboard is in use
    // there (TKeyboardFrame); only Tab gives it focus, and a press hides the frame, so the
    // picture of a mouse user never shows it.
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

    Picture currentPicture() const;
    // True when `a` and `b` are drawn at the same sizes in the same font and colours, so that
    // only cells can tell their pictures apart.
    static bool sameFrame(const Picture& a, const Picture& b);
    // The pixels whose colour can differ between full paints of `before` and `after`, which
    // share a frame.
    QRegion changedArea(const Picture& before, const Picture& after, const FieldLayout& l) const;
    // The painter, given the view's font and colours.
    const FieldPainter& styledPainter() const;
    // What the view draws over the field state now.
    FieldOverlays overlays() const;
    // What a cell is and why, with its practice mark, for its tooltip and screen readers.
    static QString cellText(int32_t x, int32_t y, CellMark mark);
    // The cursor's cell while the view has focus and shows its frame, otherwise (-1, -1).
    CellCoord drawnCursor() const;
    // Repaints what changed and tells screen readers what the view now shows.
    void cursorMoved();

    // Where the keyboard cursor is; it may lie outside a field made smaller since.
    CellCoord cursor_{0, 0};
    // Whether the cursor's frame shows while the view has the focus.
    TKeyboardFrame frame_;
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

    // Draws every picture; it keeps the cell edges and the laid-out numbers.
    mutable FieldPainter painter_;
};
