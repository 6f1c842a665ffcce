#pragma once

#include <QRegion>
#include <QSize>
#include <QString>
#include <cstdint>
#include <vector>

#include "cellcoord.h"
#include "fieldwidget.h"

// The Classroom window's field: the engine's field in the readable look, filling the widget
// with square cells, the cell the last step took and the cells it numbered picked out. Like
// the main window's field view it repaints only what a change touched, so that both can follow
// a run at the timer's pace.
class TClassroomView : public TFieldWidget {
    Q_OBJECT
  public:
    explicit TClassroomView(QWidget* parent = nullptr);

    // What is picked out: the cell just taken ((-1, -1) for none) and the cells just numbered.
    void setStepCells(CellCoord taken, std::vector<CellCoord> numbered);
    void setTreeShown(bool shown);

    // What a screen reader says of the keyboard's cell.
    QString cursorText() const;

    // The size of the view at which the digits of the field's numbers stand at least `digits`
    // pixels high, the cells square and no larger than that needs.
    QSize sizeForDigits(int digits) const;
    // How high the digits stand in a view of `size`; 0 where it shows no numbers.
    int digitsAt(QSize size) const;

  signals:
    // The keyboard's cell moved, or the view took or lost the focus.
    void cursorMoved();
    // The arrow keys moved the keyboard's cell.
    void cursorKeyed();

  protected:
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    // Zoomed, the view is larger than what shows of it.
    QRegion shownArea() const override { return visibleRegion(); }
    void addOverlays(FieldOverlays& overlays) const override;
    void cursorChanged() override;

  private:
    // Measures pictures at other sizes without touching what the view's painter keeps.
    mutable FieldPainter measure_;
    struct Sized {
        int digits = -1;
        int32_t width = -1;
        int32_t height = -1;
        int32_t length = -1;
        QSize size;
    };
    mutable Sized sized_;
    CellCoord taken_{-1, -1};
    std::vector<CellCoord> numbered_;
    bool tree_ = false;
};
