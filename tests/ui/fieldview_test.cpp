#include <gtest/gtest.h>

#include <QPainter>

#include "fieldcolours.h"
#include "fieldview.h"
#include "formfixture.h"

namespace {

constexpr QRgb Black = FieldColours.wall;
constexpr QRgb Blue = FieldColours.numbered;
constexpr QRgb Green = FieldColours.start;
constexpr QRgb Yellow = FieldColours.end;
constexpr QRgb Red = FieldColours.path;

class FieldPicture : public FormTest {
  protected:
    QRgb Face() const { return form->palette().color(QPalette::Window).rgb(); }
    FieldLayout Layout() const { return form->daFieldBox->cellLayout(); }

    // The colours on the ring just inside a cell's grid lines and well inside it, away from
    // its number (which sits at the top left).
    struct CellColours {
        QRgb ring;
        QRgb inside;
    };
    CellColours ColoursOf(const QImage& image, int x, int y) const {
        const QRect r = Layout().cellRect(x, y);
        return {image.pixel(r.right(), r.bottom()), image.pixel(r.right() - 3, r.bottom() - 3)};
    }

    static int Count(const QImage& image, const QRect& area, QRgb colour) {
        return CountPixels(image, colour, area);
    }
};

// What the user sees of every kind of cell, against the designed colours written out here;
// the other picture tests name the colours through the program's own table.
TEST_F(FieldPicture, EveryKindOfCellInItsDesignedColour) {
    LoadField({"S...", "..E."});
    SetFieldValues({"1 -1 7 0", "-5 2 3 0"});
    Path = {{2, 1}, {1, 1}};  // the end cell, then one cell of the path
    PathShown = true;
    const QImage image = RenderField();
    const FieldLayout l = Layout();

    constexpr QRgb black = qRgb(0, 0, 0);
    struct Case {
        const char* name;
        CellCoord cell;
        QRgb ring, inside;  // just inside the grid lines, and well inside
    };
    // clang-format off
    const Case cases[] = {
        {"start",    {0, 0}, black,  qRgb(0, 128, 0)},
        {"wall",     {1, 0}, black,  black},
        {"numbered", {2, 0}, black,  qRgb(0, 0, 255)},
        {"free",     {3, 0}, Face(), Face()},
        {"below -1", {0, 1}, Face(), Face()},
        {"path",     {1, 1}, black,  qRgb(255, 0, 0)},
        {"end",      {2, 1}, black,  qRgb(255, 255, 0)},
    };
    // clang-format on
    for (const Case& c : cases) {
        EXPECT_EQ(ColoursOf(image, c.cell.x, c.cell.y).ring, c.ring) << c.name;
        EXPECT_EQ(ColoursOf(image, c.cell.x, c.cell.y).inside, c.inside) << c.name;
    }
    // The grid lines, halfway along a cell.
    EXPECT_EQ(image.pixel(l.columns[1], (l.rows[0] + l.rows[1]) / 2), black);
    EXPECT_EQ(image.pixel((l.columns[0] + l.columns[1]) / 2, l.rows[1]), black);
}

TEST_F(FieldPicture, GridLinesAtEveryEdgeButTheLast) {
    const QImage image = RenderField();
    const FieldLayout l = Layout();
    for (int i = 0; i < 10; ++i) {
        // Down the middle of a row, away from numbers.
        EXPECT_EQ(image.pixel(l.columns[i], 30), Black) << "column line " << i;
        EXPECT_EQ(image.pixel(l.columns[i] + 1, 30), Face()) << "column line " << i;
        EXPECT_EQ(image.pixel(50, l.rows[i]), Black) << "row line " << i;
        EXPECT_EQ(image.pixel(50, l.rows[i] + 1), Face()) << "row line " << i;
    }
    // The last pixel column and row belong to the last cells, not to a line.
    EXPECT_EQ(image.pixel(636, 30), Face());
    EXPECT_EQ(image.pixel(50, 447), Face());
    EXPECT_EQ(Count(image, image.rect(), qRgb(255, 0, 255)), 0);  // nothing left unpainted
}

TEST_F(FieldPicture, FillsWithOutlineInsideTheCell) {
    LoadField({"#...", "....", "...."});
    SetFieldValues({"-1 7 -5 0", "0 0 0 0", "0 0 0 0"});
    const QImage image = RenderField();
    const FieldLayout l = Layout();

    // A wall is black to its edges; its -1 is drawn in the font's black too.
    const QRect wall = l.cellRect(0, 0);
    EXPECT_EQ(Count(image, wall, Black), wall.width() * wall.height());

    // A wave number: blue with a one-pixel black ring from one pixel inside the grid lines
    // to just before the next ones.
    const QRect numbered = l.cellRect(1, 0);
    EXPECT_EQ(numbered.left(), l.columns[1] + 1);
    EXPECT_EQ(numbered.right(), l.columns[2] - 1);
    EXPECT_EQ(image.pixel(numbered.left(), numbered.bottom() - 5), Black);
    EXPECT_EQ(image.pixel(numbered.right(), numbered.bottom() - 5), Black);
    EXPECT_EQ(image.pixel(numbered.right() - 5, numbered.top()), Black);
    EXPECT_EQ(image.pixel(numbered.right() - 5, numbered.bottom()), Black);
    EXPECT_EQ(image.pixel(numbered.left() + 1, numbered.bottom() - 1), Blue);
    EXPECT_EQ(image.pixel(numbered.right() - 1, numbered.top() + 1), Blue);

    // Below -1 and 0: no fill, the face colour shows.
    EXPECT_EQ(ColoursOf(image, 2, 0).ring, Face());
    EXPECT_EQ(ColoursOf(image, 2, 0).inside, Face());
    EXPECT_EQ(ColoursOf(image, 3, 0).ring, Face());
}

TEST_F(FieldPicture, StartCoversValueAndEndCoversBoth) {
    struct Case {
        const char* name;
        std::vector<std::string> field;
        std::string values;
        QRgb ring, inside;
    };
    const Case cases[] = {
        {"start on a numbered cell", {"S.", ".."}, "1 0", Black, Green},
        {"start on a wall", {"s.", ".."}, "-1 0", Black, Green},
        {"end on a wall", {"e.", ".."}, "-1 0", Black, Yellow},
        {"start and end on one cell", {"B.", ".."}, "3 0", Black, Yellow},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LoadField(c.field);
        SetFieldValues({c.values, "0 0"});
        const QImage image = RenderField();
        EXPECT_EQ(ColoursOf(image, 0, 0).ring, c.ring);
        EXPECT_EQ(ColoursOf(image, 0, 0).inside, c.inside);
    }
}

TEST_F(FieldPicture, PointsOutsideTheFieldAreNotDrawn) {
    LoadField({"...", "...", "..."});
    StartPoint = {3, 1};  // left over from a wider field
    EndPoint = {-1, -1};
    const QImage image = RenderField();
    EXPECT_EQ(Count(image, image.rect(), Green), 0);
    EXPECT_EQ(Count(image, image.rect(), Yellow), 0);
}

TEST_F(FieldPicture, PathOverlaySkipsTheEndCell) {
    LoadField({"S..", "...", "..E"});
    SetFieldValues({"1 2 3", "2 2 3", "3 3 3"});
    Path = {{2, 2}, {1, 1}, {0, 0}};

    PathShown = false;
    EXPECT_EQ(Count(RenderField(), QRect(0, 0, 637, 448), Red), 0);

    PathShown = true;
    const QImage image = RenderField();
    EXPECT_EQ(ColoursOf(image, 2, 2).inside, Yellow);  // element 0, the end cell
    EXPECT_EQ(ColoursOf(image, 1, 1).inside, Red);
    EXPECT_EQ(ColoursOf(image, 1, 1).ring, Black);
    EXPECT_EQ(ColoursOf(image, 0, 0).inside, Red);  // the start cell too
    EXPECT_EQ(ColoursOf(image, 1, 0).inside, Blue);

    for (const std::vector<CellCoord>& path :
         {std::vector<CellCoord>{{2, 2}}, std::vector<CellCoord>{}}) {
        Path = path;
        EXPECT_EQ(Count(RenderField(), QRect(0, 0, 637, 448), Red), 0) << path.size();
    }

    // An element left over from a larger field has no cell to draw.
    Path = {{2, 2}, {7, 7}, {0, 0}};
    const QImage leftover = RenderField();
    EXPECT_EQ(ColoursOf(leftover, 0, 0).inside, Red);
    EXPECT_EQ(Count(leftover, leftover.rect(), Red), Count(image, Layout().cellRect(0, 0), Red));
}

// What a number looks like with its top-left corner at `corner`, drawn by Qt's top-aligned
// text layout over a plain background.
QImage ReferenceText(const QFont& font, const QSize& size, QRgb background, const QPoint& corner,
                     const QString& text) {
    QImage image(size, QImage::Format_RGB32);
    image.setDevicePixelRatio(1);
    image.fill(background);
    QPainter p(&image);
    p.setFont(font);
    p.setPen(Qt::black);
    p.drawText(QRect(corner, QSize(200, 100)), Qt::AlignLeft | Qt::AlignTop, text);
    return image;
}

TEST_F(FieldPicture, NumbersSitElevenPixelsInFromTheCellCorner) {
    LoadField({"....", "...."});
    SetFieldValues({"0 0 0 0", "0 0 -5 0"});
    const QImage image = RenderField();
    const FieldLayout l = Layout();
    for (const CellCoord cell : {CellCoord{0, 0}, CellCoord{2, 1}}) {
        const QRect area = l.cellRect(cell.x, cell.y);
        const QPoint corner(l.columns[cell.x] + 11, l.rows[cell.y] + 11);
        const QImage expected = ReferenceText(form->daFieldBox->font(), image.size(), Face(),
                                              corner, QString::number(Field[cell.x][cell.y]));
        EXPECT_LT(Count(expected, area, Face()), area.width() * area.height());  // some ink
        EXPECT_EQ(image.copy(area), expected.copy(area)) << cell.x << ", " << cell.y;
    }
}

TEST_F(FieldPicture, NumbersSpillIntoLaterCellsThatHaveNoFill) {
    // 50 rows of 8 or 9 pixels: each number reaches into the rows below its own.
    ResizeField(2, 50);
    StartPoint = EndPoint = {-1, -1};
    Field[0][10] = -1;
    Field[1][9] = 4;
    const QImage image = RenderField();
    const FieldLayout l = Layout();

    // Cells with a fill are drawn after the ones above them and cover what spilled.
    const QRect wall = l.cellRect(0, 10);
    EXPECT_EQ(Count(image, wall, Black), wall.width() * wall.height());
    const QRect numbered = l.cellRect(1, 9);
    EXPECT_EQ(Count(image, numbered, Blue), (numbered.width() - 2) * (numbered.height() - 2));
    // A free cell shows the spill: the cell's own number starts below it, so this ink is
    // the "4" from above.
    const QRect free = l.cellRect(1, 10);
    EXPECT_LT(Count(image, free, Face()), free.width() * free.height());

    // 50 columns of 12 or 13 pixels: numbers reach into the next column the same way.
    ResizeField(50, 2);
    Field[3][0] = 2500;
    Field[4][0] = -1;
    Field[10][0] = 2500;
    const QImage wide = RenderField();
    const FieldLayout w = Layout();
    const QRect nextWall = w.cellRect(4, 0);
    EXPECT_EQ(Count(wide, nextWall, Black), nextWall.width() * nextWall.height());
    // Left of where the free cell's own number starts.
    const QRect nextFree(QPoint(w.columns[11] + 1, 11), QPoint(w.columns[11] + 10, 22));
    EXPECT_LT(Count(wide, nextFree, Face()), nextFree.width() * nextFree.height());
}

TEST_F(FieldPicture, PaintingPartOfTheViewGivesThatPartOfTheWholePicture) {
    LoadField({"S.#.....", "...#....", "......E."});
    SetFieldValues({"1 2 -1 7 8 9 10 11", "2 2 3 -1 8 9 10 11", "3 3 3 4 5 6 7 8"});
    Path = {{6, 2}, {5, 2}, {4, 2}, {3, 2}, {2, 1}, {1, 0}, {0, 0}};
    PathShown = true;
    const QImage whole = RenderField();

    const QRect area(70, 100, 150, 90);  // cuts through cells, lines and numbers
    QImage part(whole.size(), QImage::Format_RGB32);
    part.fill(Qt::magenta);
    {
        QPainter canvas(&part);
        form->daFieldBox->paintField(canvas, area);
    }
    int wrong = 0;
    for (int y = 0; y < whole.height(); ++y) {
        for (int x = 0; x < whole.width(); ++x) {
            const QRgb expected = area.contains(x, y) ? whole.pixel(x, y) : qRgb(255, 0, 255);
            wrong += part.pixel(x, y) == expected ? 0 : 1;
        }
    }
    EXPECT_EQ(wrong, 0);
}

TEST_F(FieldPicture, BackgroundIsTheWindowFace) {
    const QImage image = RenderField();
    EXPECT_EQ(Face(), form->palette().color(QPalette::Button).rgb());
    EXPECT_EQ(ColoursOf(image, 4, 4).inside, Face());
}

}  // namespace
