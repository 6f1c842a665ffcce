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

// A widget that shows the engine's field through a field painter: the main window's field
// view and the Classroom's field. It keeps the keyboard cursor and its frame, moves the cursor
// with the arrow keys, finds the cell under a point through the field's layout, and repaints
// only what a change touched. What it remembers of its last picture serves only to find that
// part; what it shows is read from the engine at paint time.
class TFieldWidget : public QWidget {
    Q_OBJECT
  public:
    TFieldWidget(const FieldLook& look, QWidget* parent);

    // The edges for the current field and view size; built again only when either changes.
    const FieldLayout& cellLayout() const;
    // The cell that contains view pixel (X, Y), or (-1, -1) when no cell does.
    CellCoord CellContaining(int32_t X, int32_t Y) const;

    // The cell under the keyboard cursor, kept inside the field. Its frame is drawn only while
    // the view has keyboard focus and the keyboard is in use there (TKeyboardFrame).
    CellCoord cursorCell() const;

    // Brings the view up to the current state before it returns: repaints the pixels that the
    // changes since the last picture can have altered, or the whole view when the field, the
    // view, the look's fonts or the colours changed. The result is the picture a full paint
    // gives.
    void repaintChanges();

    // Paints what a paint of the whole view leaves inside `area` onto `canvas`, whose origin
    // is the view's top-left corner. Pixels outside `area` are not touched.
    void paintField(QPainter& canvas, const QRegion& area) const;
    // The view's picture as it shows it now, the keyboard cursor included, at `pixelRatio`
    // device pixels per view pixel.
    QImage picture(qreal pixelRatio) const;
    // The same picture as a view of `size` would show it.
    QImage picture(qreal pixelRatio, QSize size) const;

  protected:
    // What the view draws over the field state now besides the cursor's frame.
    virtual void addOverlays(FieldOverlays& overlays) const = 0;
    // The painter, styled as the view draws now.
    virtual const FieldPainter& styledPainter() const { return painter_; }
    // The cursor moved, or its frame showed or hid: repaint what changed and tell.
    virtual void cursorChanged() = 0;
    // The view is about to repaint a changed picture.
    virtual void pictureChanging() {}
    // The part of the view that can reach the screen: a repaint of the changes paints only
    // there, and what lies outside is painted from the state it shows when it comes into view.
    virtual QRegion shownArea() const { return QRegion(rect()); }

    FieldPainter& painter() const { return painter_; }
    TKeyboardFrame& frame() { return frame_; }
    void setCursorCell(CellCoord cell) { cursor_ = cell; }
    // The cursor's cell while the view has focus and shows its frame, otherwise (-1, -1).
    CellCoord drawnCursor() const;

    void paintEvent(QPaintEvent* event) override;
    // The arrow keys move the cursor within the field and show its frame.
    void keyPressEvent(QKeyEvent* event) override;
    // Not QWidget's handlers: they would repaint the whole view, and the frame, the only thing
    // the focus changes, is repainted where it changed.
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

  private:
    // Everything a picture of the field depends on.
    struct Picture {
        QSize view;
        int32_t width = 0;
        int32_t height = 0;
        std::vector<int32_t> cells;  // as Field.cells, column by column
        CellCoord start{-1, -1};
        CellCoord end{-1, -1};
        std::vector<CellCoord> path;  // Path while it is shown
        CellCoord cursor{-1, -1};
        CellCoord queued{-1, -1};
        CellCoord taken{-1, -1};
        std::vector<CellCoord> numbered;
        bool tree = false;
        std::vector<CellMark> marks;  // the practice marks drawn, or none
        QFont font;
        QRgb face = 0;
        QRgb ink = 0;
        std::optional<NumberStyle> numbers;  // what the look draws the numbers in

        bool operator==(const Picture&) const = default;
    };

    // What the view draws over the field state now.
    FieldOverlays overlays() const;
    Picture currentPicture() const;
    // True when `a` and `b` are drawn at the same sizes in the same fonts and colours, so that
    // only cells can tell their pictures apart.
    static bool sameFrame(const Picture& a, const Picture& b);
    // The pixels whose colour can differ between full paints of `before` and `after`, which
    // share a frame.
    QRegion changedArea(const Picture& before, const Picture& after) const;

    // Where the keyboard cursor is; it may lie outside a field made smaller since.
    CellCoord cursor_{0, 0};
    TKeyboardFrame frame_;

    // While shownValid_, the view shows the picture of shown_.
    Picture shown_;
    bool shownValid_ = false;
    // The area that repaintChanges is repainting, while it does, and whether it got painted.
    const QRegion* pendingArea_ = nullptr;
    bool pendingPainted_ = false;

    // Draws every picture; it keeps the cell edges and the laid-out numbers.
    mutable FieldPainter painter_;
};
