#pragma once

#include <QPoint>
#include <QRect>
#include <QScrollArea>
#include <QSize>
#include <array>
#include <functional>

// A window onto a large picture of the field: the picture fits the area, or it is zoomed so
// that its digits stand at least a chosen height, and the rest is reached by dragging it, by
// the wheel's sideways scroll or by the scroll bars. The wheel zooms about the pointer, with
// or without Ctrl, as on a map: dragging is what moves the picture.
class TZoomArea : public QScrollArea {
    Q_OBJECT
  public:
    // The digits' heights in pixels that zooming in and out steps through.
    static constexpr std::array<int, 9> DigitSteps{16, 20, 24, 32, 40, 48, 64, 80, 96};

    // Shows `content`. `sizeFor(digits)` is the size of the picture whose digits stand at
    // least `digits` pixels high, `digitsAt(size)` how high they stand in a picture of
    // `size` (0 when it shows none).
    TZoomArea(QWidget* content, std::function<QSize(int)> sizeFor,
              std::function<int(QSize)> digitsAt, QWidget* parent);

    // 0 while the picture fits the area, else the digits' height it keeps.
    int zoomDigits() const { return digits_; }
    bool fitted() const { return digits_ == 0; }
    // The next step up from what the picture shows now, or down (down from the lowest: fit).
    void zoomIn();
    void zoomOut();
    void fit();
    // Zooms to keep the digits `digits` pixels high (0: fit), the picture's point at
    // `anchor` in the area staying there.
    void zoomTo(int digits, QPoint anchor);
    // Sizes the picture again, its point in the middle of the area kept there: the size the
    // digits need grows with the numbers' length.
    void relayout();
    // While zoomed, keeps `must` of the picture in view, and as much of `wanted` around it as
    // the view holds: the view moves only once they leave it, and then to show the whole of
    // `wanted` in its middle where it fits, rather than creeping with every step of a run.
    void follow(const QRect& must, const QRect& wanted);
    // The part of the picture that grows with the zoom, by which a point is kept in place as
    // it zooms: the whole picture unless told.
    void setScaledPart(std::function<QRect()> part) { scaledPart_ = std::move(part); }
    // Brings `area` of the picture into view by the least move.
    void keepInView(const QRect& area);
    // The part of the picture in view, in the picture's pixels.
    QRect shownPart() const;
    // True while the picture is being dragged.
    bool dragging() const { return dragging_; }

  protected:
    void resizeEvent(QResizeEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    // The digits' height one step up from what is shown, or down (0: fit).
    int stepUp() const;
    int stepDown() const;
    QSize contentSize() const;
    // Resizes the picture, the point at `anchor` of the area kept where it is.
    void resizeContent(QPoint anchor);
    void scrollTo(QPoint topLeft);

    std::function<QSize(int)> sizeFor_;
    std::function<int(QSize)> digitsAt_;
    std::function<QRect()> scaledPart_;
    int digits_ = 0;
    int wheelRest_ = 0;
    bool pressed_ = false;
    bool dragging_ = false;
    QPoint pressAt_;
    QPoint scrollAtPress_;
};
