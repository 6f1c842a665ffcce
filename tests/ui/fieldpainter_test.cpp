#include <gtest/gtest.h>

#include <QApplication>
#include <QPainter>
#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "application.h"
#include "export.h"
#include "fieldpainter.h"
#include "fieldview.h"
#include "formfixture.h"
#include "path.h"
#include "readablelook.h"

namespace {

// The painter draws pictures of the field without a widget, the window's field view
// included, in a look that a second one can replace.
class FieldPainterTest : public FormTest {
  protected:
    void SetUp() override {
        FormTest::SetUp();
        // Cells smaller than their numbers, which spill into their neighbours, walls the wave
        // goes round, and the path with the tree over it.
        std::vector<std::string> rows(30, std::string(24, '.'));
        for (int y = 0; y < 30; ++y) {
            rows[y][5] = rows[y][18] = y < 25 ? '#' : '.';
            rows[y][12] = y > 4 ? '#' : '.';
        }
        rows[0][0] = 'S';
        rows[29][23] = 'E';
        LoadField(rows);
        RunWaveToCompletion();
        TracePath(*form);
    }

    // A painter in the window's font and colours, made as --export makes it, with no window.
    static FieldPainter StyledPainter(const FieldLook& look) {
        FieldPainter painter(look);
        ApplyFormLook(painter);
        return painter;
    }

    static QImage Paint(const FieldPainter& painter, QSize size, const FieldOverlays& overlays) {
        QImage image(size, QImage::Format_RGB32);
        image.fill(Qt::magenta);
        QPainter canvas(&image);
        painter.paint(canvas, size, overlays, QRegion(image.rect()));
        return image;
    }
};

// Every practice mark stands out from each fill it can lie on by 3 : 1 at least, in the
// window's look and in the readable one: the face of a free cell, the start before the
// seeding, a numbered cell, the end and a cell of the path. A grey print keeps the ratio, which
// compares lightness alone.
TEST_F(FieldPainterTest, PracticeMarksStandOutOnEveryFill) {
    FieldPainter readable(ReadableLook);
    StyleReadable(readable);
    const FieldPainter window = StyledPainter(WindowLook);
    struct State {
        const char* name;
        std::vector<std::string> rows;
        bool run;
        std::vector<CellCoord> cells;
    };
    const State states[] = {
        {"before the wave", {"S.E"}, false, {{0, 0}, {1, 0}, {2, 0}}},
        {"path traced", {"S.E", "..."}, true, {{0, 0}, {1, 0}, {1, 1}, {2, 0}}},
    };
    const CellMark kinds[] = {CellMark::Guess, CellMark::Right, CellMark::Missed, CellMark::Wrong};
    for (const FieldPainter* painter : {&window, static_cast<const FieldPainter*>(&readable)}) {
        const FieldColourTable& c = painter->colours();
        const std::set<QRgb> fills{painter->face().rgb(), c.numbered, c.start, c.end, c.path};
        std::set<QRgb> seen;
        for (const State& state : states) {
            ResetEngine();
            LoadField(state.rows);
            if (state.run) {
                RunWaveToCompletion();
                TracePath(*form);
            }
            const FieldLayout& l = painter->layout(FieldViewSize);
            const QImage plain = Paint(*painter, FieldViewSize, {});
            for (const CellMark kind : kinds) {
                const std::vector<CellMark> marks(Field.cells.size(), kind);
                FieldOverlays overlays;
                overlays.marks = marks;
                const QImage marked = Paint(*painter, FieldViewSize, overlays);
                for (const CellCoord cell : state.cells) {
                    SCOPED_TRACE(testing::Message()
                                 << (painter == &window ? "window" : "readable") << ", "
                                 << state.name << ", mark " << static_cast<int>(kind) << " on ("
                                 << cell.x << ", " << cell.y << ")");
                    // Where the mark's drawing lies: a ring's left side, a dash at the top
                    // left corner, the middle of the cross.
                    const QRect outer = l.cellRect(cell.x, cell.y).adjusted(3, 3, -3, -3);
                    const QRect inner = outer.adjusted(1, 1, -1, -1);
                    const QPoint at = kind == CellMark::Wrong ? outer.center()
                                      : kind == CellMark::Missed
                                          ? inner.topLeft()
                                          : QPoint(inner.left(), inner.center().y());
                    // The fill: the colour most of the cell holds, whatever number, frame or
                    // line is drawn over it.
                    std::map<QRgb, int> held;
                    const QRect inside = l.cellRect(cell.x, cell.y);
                    for (int y = inside.top(); y <= inside.bottom(); ++y) {
                        for (int x = inside.left(); x <= inside.right(); ++x) {
                            ++held[plain.pixel(x, y)];
                        }
                    }
                    const QRgb fill = std::max_element(held.begin(), held.end(),
                                                       [](const auto& a, const auto& b) {
                                                           return a.second < b.second;
                                                       })
                                          ->first;
                    ASSERT_TRUE(fills.contains(fill)) << std::hex << fill;
                    seen.insert(fill);
                    const QRgb mark = marked.pixel(at);
                    EXPECT_GE(ContrastRatio(mark, fill), 3.0) << std::hex << mark << " on " << fill;
                }
            }
        }
        // Every kind of fill was met: the window look fills the path's cells, the readable
        // look frames theirs and draws a line over them.
        EXPECT_EQ(seen.size(), painter == &window ? 5U : 4U);
    }
}

TEST_F(FieldPainterTest, DrawsWhatTheWindowShowsWithNoWidgetMade) {
    form->daFieldBox->setTreeShown(true);
    const QImage shown = RenderField();
    const qsizetype widgets = QApplication::allWidgets().size();

    const FieldPainter painter = StyledPainter(WindowLook);
    FieldOverlays overlays;
    overlays.tree = true;
    EXPECT_EQ(Difference(Paint(painter, FieldViewSize, overlays), shown), "");
    // --export's picture at twice the size, drawn at that resolution.
    const QImage exported = QImage::fromData(DrawPicture(painter, PictureFormat::Png, 2), "PNG");
    EXPECT_EQ(exported.size(), FieldViewSize * 2);
    EXPECT_EQ(QApplication::allWidgets().size(), widgets);
}

// A look may keep room around the cells, for labels along the edges: the cells then fill
// what is left, drawn as they would be in a picture of that size, and the room shows the face.
TEST_F(FieldPainterTest, ALooksMarginsMoveTheCellsInward) {
    struct Framed : WindowFieldLook {
        std::unique_ptr<FieldLook> clone() const override {
            return std::make_unique<Framed>(*this);
        }
        QMargins margins(const FieldPainter&, QSize) const override { return {30, 20, 10, 5}; }
    };
    const FieldPainter plain = StyledPainter(WindowLook);
    const FieldPainter painter = StyledPainter(Framed());

    const FieldLayout& l = painter.layout(FieldViewSize);
    EXPECT_EQ(l.columns.front(), 30);
    EXPECT_EQ(l.rows.front(), 20);
    EXPECT_EQ(l.columns.back(), FieldViewSize.width() - 10);
    EXPECT_EQ(l.rows.back(), FieldViewSize.height() - 5);

    FieldOverlays overlays;
    overlays.cursor = CellCoord{2, 1};
    const QImage picture = Paint(painter, FieldViewSize, overlays);
    const QSize inner = FieldViewSize.shrunkBy(QMargins(30, 20, 10, 5));
    const QImage cells = Paint(plain, inner, overlays);
    EXPECT_EQ(Difference(picture.copy(QRect(QPoint(30, 20), inner)), cells), "");
    // Numbers spill over the last cells into the room; its top and left stay the face.
    const QRgb face = QApplication::palette().color(QPalette::Button).rgb();
    EXPECT_EQ(CountPixels(picture, face, QRect(0, 0, FieldViewSize.width(), 20)),
              FieldViewSize.width() * 20);
    EXPECT_EQ(CountPixels(picture, face, QRect(0, 0, 30, FieldViewSize.height())),
              30 * FieldViewSize.height());
}

}  // namespace
