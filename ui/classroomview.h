#pragma once

#include <QImage>
#include <QRegion>
#include <QWidget>
#include <cstdint>
#include <vector>

#include "cellcoord.h"
#include "fieldpainter.h"
#include "keyboardframe.h"
#include "readablelook.h"

// The Classroom window's field: the engine's field in the readable look, filling the widget
// with square cells, the cell the last step took and the cells it numbered picked out. Like
// the main window's field view it repaints only what a change touched, so that both can follow
// a run at the timer's pace.
class TClassroomView : public QWidget {
    Q_OBJECT
  public:
    explicit TClassroomView(QWidget* parent = nullptr);

    // What is picked out: the cell just taken ((-1, -1) for none) and the cells just numbered.
    void setStepCells(CellCoord taken, std::vector<CellCoord> numbered);
    void setTreeShown(bool shown);

    // Brings the picture up to the engine's state before it returns, repainting only the cells
    // whose drawing changed, or everything when the size, the field or the numbers' font did.
    void repaintChanges();

    // The field as the view shows it, at `pixelRatio` device pixels per view pixel.
    QImage picture(qreal pixelRatio) const;
    const FieldLayout& cellLayout() const { return painter_.layout(size()); }

    // The keyboard's cell, kept inside the field, and what a screen reader says of it.
    CellCoord cursorCell() const;
    QString cursorText() const;

  signals:
    // The keyboard's cell moved, or the view took or lost the focus.
    void cursorMoved();

  protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

  private:
    // Everything the picture depends on.
    struct Picture {
        QSize view;
        int32_t width = 0;
        int32_t height = 0;
        std::vector<int32_t> cells;
        CellCoord start{-1, -1};
        CellCoord end{-1, -1};
        std::vector<CellCoord> path;  // empty while no path is shown
        bool tree = false;
        CellCoord taken{-1, -1};
        std::vector<CellCoord> numbered;
        CellCoord cursor{-1, -1};
        ReadableNumbers numbers;
        bool operator==(const Picture&) const = default;
    };
    Picture currentPicture() const;
    QRegion changedArea(const Picture& before, const Picture& after) const;
    void paintField(QPainter& canvas, const QRegion& area) const;
    CellCoord drawnCursor() const;
    void moveCursor(CellCoord to);

    CellCoord cursor_{0, 0};
    // As in the main window's view: the cursor's frame only while the keyboard is in use.
    TKeyboardFrame frame_;
    CellCoord taken_{-1, -1};
    std::vector<CellCoord> numbered_;
    bool tree_ = false;

    Picture shown_;
    bool shownValid_ = false;
    const QRegion* pendingArea_ = nullptr;
    bool pendingPainted_ = false;

    FieldPainter painter_;
};
