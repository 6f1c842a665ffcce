#pragma once

#include <QFont>
#include <QPolygonF>
#include <QRgb>
#include <QString>
#include <cstdint>
#include <map>
#include <memory>
#include <tuple>

#include "fieldpainter.h"

// The readable look, for a projector and for print: numbers centred in their cells in the
// largest size that fits the field's widest number, fills from a colour-blind-safe set that
// stay apart in grey, text in black or white whichever reads better on its fill, column and
// row numbers along the top and left edges, square cells, the path's cells framed in thick
// black and joined by a haloed line through their centres, over their numbers, and the tree as
// arrows towards each cell's parent. Free cells the wave has not reached show no number, and walls
// none either.
class ReadableFieldLook : public FieldLook {
  public:
    ReadableFieldLook();
    std::unique_ptr<FieldLook> clone() const override;
    QMargins margins(const FieldPainter& painter, QSize size) const override;
    void beginPaint(const FieldPainter& painter, const FieldLayout& layout) const override;
    void drawEdges(QPainter& canvas, const FieldPainter& painter,
                   const FieldLayout& layout) const override;
    void drawNumber(QPainter& canvas, const FieldPainter& painter, const FieldLayout& layout,
                    int32_t x, int32_t y, int32_t value) const override;
    QRect numberReach(const FieldPainter& painter, const FieldLayout& layout, int32_t x, int32_t y,
                      int32_t value) const override;
    QRect mostNumberReach(const FieldPainter& painter) const override;
    // The face and size that fit every number of the field's widest length into the smallest
    // cell of a picture of `size`; none are shown where even the smallest size that can be read
    // does not fit.
    std::optional<NumberStyle> numberStyle(const FieldPainter& painter, QSize size) const override;
    void drawPath(QPainter& canvas, const FieldPainter& painter, const FieldLayout& layout,
                  const PaintArea& area) const override;
    void drawTree(QPainter& canvas, const FieldPainter& painter,
                  const FieldLayout& layout) const override;

  private:
    NumberStyle numbersFor(const FieldPainter& painter, const FieldLayout& layout) const;
    // A number drawn centred in its cell in the picture's number style.
    void drawText(QPainter& canvas, const FieldLayout& layout, int32_t x, int32_t y, int32_t value,
                  QRgb fill) const;
    // The largest pixel size at which every number of `length` characters fits `room`; 0
    // when even the smallest readable one does not.
    int largestFitting(const QFont& font, int32_t length, QSize room) const;

    // The number style of the picture being painted, set as it begins.
    mutable NumberStyle painting_;
    NumberTexts numbers_{NumberTexts::Measure::Ink};
    // The sizes found for each font, room and length.
    mutable std::map<std::tuple<QString, int, int, int32_t>, int> fitting_;
    // The last margins worked out, for the picture size, field size and font they are for.
    struct Margins {
        QSize size;
        int32_t width = -1;
        int32_t height = -1;
        QFont font;
        QMargins margins;
    };
    mutable Margins margins_;
    // The last number style worked out, for the font, length and room it is for.
    struct Asked {
        QFont font;
        int32_t length = -1;
        QSize room;
        NumberStyle numbers;
    };
    mutable Asked asked_;
};
extern const FieldLook& ReadableLook;

// The path's marks in pixels for cells `side` pixels wide: the black frame inside a path
// cell's outline, the line's black width and its white halo on each side.
struct ReadablePathWidths {
    qreal frame;
    qreal line;
    qreal halo;
};
ReadablePathWidths ReadablePathWidthsFor(qreal side);
// The path's frame inside a cell's outline (`inside`), and its line through `line`'s points
// with `core` the path's colour; the Classroom's legend draws its swatch with them too.
void DrawReadablePathFrame(QPainter& canvas, const QRect& inside, qreal side);
void DrawReadablePathLine(QPainter& canvas, const QPolygonF& line, qreal side, QRgb core);

// Sets the readable look's font and colours on `painter`: a bold sans-serif face, white
// under free cells and black for the edge labels.
void StyleReadable(FieldPainter& painter);

// The smallest picture whose cells the readable look draws `cell` pixels square, labels
// included, for the painter's field.
QSize ReadablePictureSize(const FieldPainter& painter, int cell);
// How high the digits of `font` stand, in pixels of ink.
int DigitPixels(const QFont& font);

// The WCAG contrast ratio of two colours, 1 to 21.
double ContrastRatio(QRgb a, QRgb b);
// Black or white, whichever stands out more on `fill`; never below 4.58 : 1.
QRgb TextColourOn(QRgb fill);

// The characters of the widest number the readable look draws on the current field: wave
// numbers and other values a field file gave, not 0 (a free cell) nor -1 (a wall). 0 when the
// field shows no number.
int32_t WidestNumberLength();
// The same for the cells of `board`.
int32_t WidestNumberLength(const Board& board);
