#pragma once

#include <QColor>
#include <QFont>
#include <QMargins>
#include <QRect>
#include <QRectF>
#include <QRegion>
#include <QSize>
#include <QStaticText>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <unordered_map>
#include <vector>

#include "cellcoord.h"
#include "fieldcolours.h"
#include "practice.h"
#include "run.h"

class QPainter;

// The field view's size in the window, which a picture at scale 1 has.
inline constexpr QSize FieldViewSize(637, 448);

// The pixel edges of the field's cells in one picture: column x spans the pixel columns
// columns[x] to columns[x + 1] - 1, row y the pixel rows rows[y] to rows[y + 1] - 1.
// Drawing, the hit test, the keyboard cursor and any partial repaint all take their pixels
// from here.
struct FieldLayout {
    std::vector<int32_t> columns;  // FieldWidth + 1 edges, never decreasing
    std::vector<int32_t> rows;     // FieldHeight + 1 edges

    // The edges of `width` x `height` cells filling a picture of `size`.
    static FieldLayout Build(int32_t width, int32_t height, QSize size);
    // The same for cells that fill `cells`, a part of a larger picture.
    static FieldLayout Build(int32_t width, int32_t height, const QRect& cells);

    // The filled rectangle of a cell: from one pixel inside its grid lines up to the next ones.
    QRect cellRect(int32_t x, int32_t y) const;
    // The pixel at the middle of a cell, where lines between cells meet.
    QPoint centre(CellCoord cell) const;
    // Top-left corner of a cell's number in the window's look; it is not scaled with the cell
    // and may spill over.
    QPoint textCorner(int32_t x, int32_t y) const;
};

// What a picture of the field shows besides the engine's field state, which is read as it is
// drawn.
struct FieldOverlays {
    CellCoord cursor{-1, -1};  // the keyboard cursor's frame, or (-1, -1) for none
    CellCoord queued{-1, -1};  // the queue entry's cell under the pointer, outlined
    bool tree = false;         // the lines from each numbered cell to the cell that numbered it
    std::span<const CellMark> marks;  // practice marks, one per cell column by column, or none
    // A step's rings, drawn after the cursor: the cell just taken ((-1, -1) for none) and the
    // cells just numbered.
    CellCoord taken{-1, -1};
    std::span<const CellCoord> numbered;
    // Cells whose number differs from another run's, one per cell column by column (non-zero:
    // differs), or none: hatched in two opposite corners, clear of a centred number, in
    // black or white, whichever stands out on the fill, so that they show in grey print too.
    std::span<const uint8_t> differs;
    // Cells numbered by a wave from the end, one per cell column by column (non-zero), or
    // none: a bar under the number, so that the two waves' numbers are told apart in grey.
    std::span<const uint8_t> fromEnd;
};

// The cells a step's rings pick out: the cell it took and those it numbered (the seeding
// numbers the start and takes none).
struct StepRings {
    CellCoord taken{-1, -1};
    std::vector<CellCoord> numbered;
};
struct WaveStepFacts;
StepRings RingsOf(const WaveStepFacts& step);

// A step ring `width` pixels wide along the inside of `outer`, dashed for a numbered cell.
// The field's rings have a white edge inside them, so that they show on every fill, and
// square corners; the legend's swatches, bevelled ones and no edge.
struct StepRingStyle {
    int width = 2;
    bool edged = true;
    Qt::PenJoinStyle corners = Qt::MiterJoin;
};
void DrawStepRing(QPainter& canvas, const QRect& outer, QRgb colour, bool dashed,
                  const StepRingStyle& style);

// The part of a picture being painted; a drawing that misses it may be skipped.
struct PaintArea {
    const QRegion& region;
    QRect bounds;
    bool oneRect;

    explicit PaintArea(const QRegion& area)
        : region(area), bounds(area.boundingRect()), oneRect(area.rectCount() == 1) {}
    bool reaches(const QRect& r) const {
        return r.intersects(bounds) && (oneRect || region.intersects(r));
    }
};

class FieldPainter;

// What a look draws the numbers of one picture in, where it sizes them to the picture: the
// font, and whether it draws them at all. A change repaints the whole picture.
struct NumberStyle {
    QFont font;
    bool shown = false;
    bool operator==(const NumberStyle& other) const {
        return shown == other.shown && (!shown || font == other.font);
    }
};

// Characters of the decimal text of `value`, a minus sign included.
int32_t TextLength(int32_t value);

// Numbers laid out once per value in one font: a step repaints a few cells, and laying out
// their text again each time would cost more than the rest of the repaint. A new font empties
// the cache.
class NumberTexts {
  public:
    struct LaidOut {
        QStaticText text;
        QRectF ink;        // with Measure::Ink, relative to the baseline's left end
        qreal ascent = 0;  // with Measure::Ink
    };
    // Measuring each number's ink costs as much again as laying it out, on the first paint
    // of a large field; only a look that centres its numbers needs it.
    enum class Measure : uint8_t { TextOnly, Ink };
    explicit NumberTexts(Measure measure) : measure_(measure) {}

    const LaidOut& of(const QFont& font, int32_t value) const;

  private:
    Measure measure_;
    mutable QFont font_;
    mutable std::unordered_map<int32_t, LaidOut> numbers_;
};

// How a picture looks: a colour table and the few drawings that differ from look to look.
// Everything else (the grid, the fills, the marks, the rings and the cursor) is drawn the same
// way in every look, from its colours. A painter draws with its own copy of a look, which
// keeps what it measured and laid out for that painter's pictures.
class FieldLook {
  public:
    explicit FieldLook(const FieldColourTable& table) : colours(table) {}
    virtual ~FieldLook() = default;
    // A copy of this look, for a painter of its own.
    virtual std::unique_ptr<FieldLook> clone() const = 0;

    FieldColourTable colours;

    // Room left around the cells in a picture of `size`, for labels along its edges.
    virtual QMargins margins(const FieldPainter& painter, QSize size) const;
    // Called first in every paint, with the picture's layout.
    virtual void beginPaint(const FieldPainter& painter, const FieldLayout& layout) const;
    // The labels in that room, if any.
    virtual void drawEdges(QPainter& canvas, const FieldPainter& painter,
                           const FieldLayout& layout) const;
    // The number of cell (x, y), `value`, drawn over its fill.
    virtual void drawNumber(QPainter& canvas, const FieldPainter& painter,
                            const FieldLayout& layout, int32_t x, int32_t y,
                            int32_t value) const = 0;
    // Every pixel that drawNumber can touch for `value` in cell (x, y).
    virtual QRect numberReach(const FieldPainter& painter, const FieldLayout& layout, int32_t x,
                              int32_t y, int32_t value) const = 0;
    // Relative to a cell's top-left grid corner, every pixel that the number of any value can
    // touch, whatever the cell's size; empty when numbers stay inside their cells.
    virtual QRect mostNumberReach(const FieldPainter& painter) const = 0;
    // The traced path, from its second cell (the end keeps its own fill) to the start.
    virtual void drawPath(QPainter& canvas, const FieldPainter& painter, const FieldLayout& layout,
                          const PaintArea& area) const = 0;
    // The wave's tree: each numbered cell joined to the cell that numbered it.
    virtual void drawTree(QPainter& canvas, const FieldPainter& painter,
                          const FieldLayout& layout) const = 0;
    // The numbers' style in a picture of `size`; none where they are always drawn
    // in the text font.
    virtual std::optional<NumberStyle> numberStyle(const FieldPainter& painter, QSize size) const;
    // drawPath fills the path's cells with the path colour, rather than drawing over their
    // own fills.
    virtual bool pathFillsCells() const { return false; }

  protected:
    FieldLook(const FieldLook&) = default;
    FieldLook& operator=(const FieldLook&) = default;
};

// The window's look: numbers at a fixed corner of their cells in the window's font, spilling
// over small cells, the path as red cells and the tree as cyan lines.
class WindowFieldLook : public FieldLook {
  public:
    WindowFieldLook();
    std::unique_ptr<FieldLook> clone() const override;
    void drawNumber(QPainter& canvas, const FieldPainter& painter, const FieldLayout& layout,
                    int32_t x, int32_t y, int32_t value) const override;
    QRect numberReach(const FieldPainter& painter, const FieldLayout& layout, int32_t x, int32_t y,
                      int32_t value) const override;
    QRect mostNumberReach(const FieldPainter& painter) const override;
    void drawPath(QPainter& canvas, const FieldPainter& painter, const FieldLayout& layout,
                  const PaintArea& area) const override;
    void drawTree(QPainter& canvas, const FieldPainter& painter,
                  const FieldLayout& layout) const override;
    bool pathFillsCells() const override { return true; }
};
extern const FieldLook& WindowLook;

// Of a mark's two colours, the one that stands out more on `fill`.
QRgb MarkColourOn(const MarkColours& colours, QRgb fill);

// Draws pictures of the field on any QPainter at any scale, without a widget: the grid, the
// cells and their numbers, the path, the tree, practice marks, the queued cell's ring and the
// keyboard cursor. It keeps the cell edges and the laid-out numbers between pictures.
class FieldPainter {
  public:
    explicit FieldPainter(const FieldLook& look = WindowLook);

    // Whether `canvas` draws into a vector file (an SVG picture, a PDF): each filled cell is
    // better one shape than a ring and a fill there, and its text stays text that a search or
    // a copy finds, so that text nobody sees is better left out.
    static bool KeepsShapes(const QPainter& canvas);

    // The text font and the colours of the frame: `face` shows under cells without a fill,
    // `ink` draws the numbers.
    void setStyle(const QFont& font, QColor face, QColor ink);

    // The edges for the current field in a picture of `size`; built again only when either
    // changes.
    const FieldLayout& layout(QSize size) const;

    // Paints what a paint of the whole picture of `size` leaves inside `area`. The canvas's
    // origin is the picture's top-left corner; pixels outside `area` are not touched.
    void paint(QPainter& canvas, QSize size, const FieldOverlays& overlays,
               const QRegion& area) const;

    // The look's number style for a picture of `size`.
    std::optional<NumberStyle> numberStyle(QSize size) const {
        return look_->numberStyle(*this, size);
    }

    // Every pixel that a cell's own drawing, its fill and its number, can touch.
    QRect cellReach(const FieldLayout& layout, int32_t x, int32_t y, int32_t value) const;

    // The run the pictures show: the program's own, unless another is set (null: the
    // program's own again). The layout and the numbers follow its board.
    void setRun(const WaveRun* run) { run_ = run != nullptr ? run : &ProgramRun; }
    const WaveRun& run() const { return *run_; }
    // Numbers are sized as if the widest had at least `length` characters, so that pictures
    // shown side by side give the same number the same size.
    void setNumberLength(int32_t length) { numberLength_ = length; }
    int32_t numberLength() const { return numberLength_; }

    // For looks.
    const FieldLook& look() const { return *look_; }
    const FieldColourTable& colours() const { return look_->colours; }
    const QFont& font() const { return font_; }
    QColor face() const { return face_; }
    QColor ink() const { return ink_; }
    // How far the ink of any number reaches from its top-left corner, in the text font.
    struct TextReach {
        qreal advance = 0;  // the widest character's
        int left = 0;       // pixels left of the corner
        int right = 0;      // pixels right of the last advance
        int top = 0;        // from the corner down to the highest ink; may be negative
        int bottom = 0;     // from the corner down to just below the lowest ink
    };
    const TextReach& textReach() const;
    // `value` laid out in the text font, from the cache.
    const QStaticText& number(int32_t value) const;
    // A one-pixel outline in the line colour with `fill` inside it, within the cell's rectangle.
    void fillCell(QPainter& canvas, const FieldLayout& layout, int32_t x, int32_t y,
                  QRgb fill) const;

  private:
    void drawDiffers(QPainter& canvas, const FieldLayout& layout, int32_t x, int32_t y) const;
    void drawFromEnd(QPainter& canvas, const FieldLayout& layout, int32_t x, int32_t y) const;
    // Measures the digits again when the font has changed.
    void followFont() const;
    void drawMark(QPainter& canvas, const FieldLayout& layout, CellCoord cell, CellMark mark) const;
    // The fill that shows under the marks of `cell`.
    QRgb fillUnder(CellCoord cell) const;
    // A ring of `colour` inside the cell's rectangle, with a white one around it.
    void drawRing(QPainter& canvas, const FieldLayout& layout, CellCoord cell, QRgb colour) const;
    void drawStepRings(QPainter& canvas, const FieldLayout& layout, const FieldOverlays& overlays,
                       const PaintArea& area) const;

    std::unique_ptr<FieldLook> look_;
    const WaveRun* run_ = &ProgramRun;
    int32_t numberLength_ = 0;
    QFont font_;
    QColor face_;
    QColor ink_;

    // What layout_ was built for.
    struct LayoutKey {
        QRect cells;
        int32_t width = -1;
        int32_t height = -1;
        bool operator==(const LayoutKey&) const = default;
    };
    mutable FieldLayout layout_;
    mutable LayoutKey layoutKey_;

    // Laid-out numbers by value, and what the digits measure, for measuredFont_.
    mutable QFont measuredFont_;
    mutable bool measured_ = false;
    mutable TextReach reach_;
    NumberTexts numbers_{NumberTexts::Measure::TextOnly};
};
