#pragma once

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

  signals:
    // The keyboard's cell moved, or the view took or lost the focus.
    void cursorMoved();

  protected:
    void mousePressEvent(QMouseEvent* event) override;
    void addOverlays(FieldOverlays& overlays) const override;
    void cursorChanged() override;

  private:
    CellCoord taken_{-1, -1};
    std::vector<CellCoord> numbered_;
    bool tree_ = false;
};
