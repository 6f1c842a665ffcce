#include <gtest/gtest.h>

#include <QApplication>
#include <QPainter>
#include <string>
#include <vector>

#include "application.h"
#include "export.h"
#include "fieldpainter.h"
#include "fieldview.h"
#include "formfixture.h"
#include "path.h"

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
    FieldLook framed = WindowLook;
    framed.margins = [](const FieldPainter&, QSize) { return QMargins(30, 20, 10, 5); };
    const FieldPainter plain = StyledPainter(WindowLook);
    const FieldPainter painter = StyledPainter(framed);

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
