#include <gtest/gtest.h>

#include <QPushButton>
#include <QTest>

#include "fieldview.h"
#include "formfixture.h"

namespace {

// Pointer strokes on the field view: a press, moves with the button held, a release.
class Drag : public FormTest {
  protected:
    void SetUp() override {
        FormTest::SetUp();
        Show();
    }

    QPoint Centre(int x, int y) const {
        const TFieldView* view = form->daFieldBox;
        return QPoint((view->ColumnEdge(x) + view->ColumnEdge(x + 1)) / 2,
                      (view->RowEdge(y) + view->RowEdge(y + 1)) / 2);
    }
    // Presses at the first point, moves through the others with the button held (one move
    // event each, however far) and releases at the last.
    void Stroke(const std::vector<QPoint>& points, Qt::MouseButton button = Qt::LeftButton) {
        QTest::mousePress(form->daFieldBox, button, Qt::NoModifier, points.front());
        for (std::size_t i = 1; i < points.size(); ++i) {
            QTest::mouseMove(form->daFieldBox, points[i]);
        }
        QTest::mouseRelease(form->daFieldBox, button, Qt::NoModifier, points.back());
    }

    // The field as rows of '.' free and '#' wall.
    static std::vector<std::string> Walls() {
        std::vector<std::string> rows(FieldHeight, std::string(FieldWidth, '.'));
        for (int y = 0; y < FieldHeight; ++y) {
            for (int x = 0; x < FieldWidth; ++x) {
                rows[y][x] = Field[x][y] == -1 ? '#' : Field[x][y] == 0 ? '.' : '?';
            }
        }
        return rows;
    }
};

TEST_F(Drag, OneFastMovePaintsAnUnbrokenLineOfWalls) {
    ResizeField(50, 50);
    form->RepaintField();
    form->btnEditWalls->click();
    // Corner to corner of the view in a single move event: 50 columns crossed at once.
    Stroke({QPoint(1, 1), QPoint(636, 447)});
    int walls = 0;
    for (int x = 0; x < 50; ++x) {
        for (int y = 0; y < 50; ++y) {
            walls += Field[x][y] == -1 ? 1 : 0;
        }
    }
    // At least one cell a column, and no more than a line that steps by sides only.
    EXPECT_GE(walls, 50);
    EXPECT_LE(walls, 99);
    // One 8-connected line from corner to corner: every wall is reached from (0, 0) through
    // walls touching by side or corner, and (49, 49) is among them.
    ASSERT_EQ(Field[0][0], -1);
    std::vector<CellCoord> reached{{0, 0}};
    std::vector<bool> seen(2500, false);
    seen[0] = true;
    for (std::size_t i = 0; i < reached.size(); ++i) {
        for (int dx = -1; dx <= 1; ++dx) {
            for (int dy = -1; dy <= 1; ++dy) {
                const int x = reached[i].x + dx;
                const int y = reached[i].y + dy;
                if (x >= 0 && x < 50 && y >= 0 && y < 50 && !seen[x * 50 + y] &&
                    Field[x][y] == -1) {
                    seen[x * 50 + y] = true;
                    reached.push_back(CellCoord{x, y});
                }
            }
        }
    }
    EXPECT_EQ(static_cast<int>(reached.size()), walls);
    EXPECT_TRUE(seen[49 * 50 + 49]);
    EXPECT_EQ(form->statusText(), "Edit mode: Wall - (49, 49)");
    EXPECT_EQ(Difference(Shown(), FullPaint()), "");
}

TEST_F(Drag, AStrokeSetsWhatItsPressMadeAndNeverFlipsACellBack) {
    struct Case {
        const char* name;
        std::vector<std::string> field;
        std::vector<std::string> after;  // a stroke along row 1 from column 0 to column 4
    };
    const Case cases[] = {
        {"from a free cell it paints, over walls too",
         {".....", ".#.#.", "....."},
         {".....", "#####", "....."}},
        {"from a wall it erases", {".....", "##.#.", "....."}, {".....", ".....", "....."}},
    };
    form->btnEditWalls->click();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LoadField(c.field);
        form->RepaintField();
        // Back and forth over the same cells: still one value for all of them.
        Stroke({Centre(0, 1), Centre(4, 1), Centre(2, 1), Centre(4, 1)});
        EXPECT_EQ(Walls(), c.after);
        EXPECT_EQ(form->statusText(), "Edit mode: Wall - (4, 1)");
    }
}

TEST_F(Drag, NothingOutsideTheViewIsActedOn) {
    LoadField({".....", ".....", "....."});
    form->RepaintField();
    form->btnEditWalls->click();
    const TFieldView* view = form->daFieldBox;
    // Out through the right edge and back in through the bottom: the cells on the way in and
    // out are painted, and nothing takes the (0, 0) fallback of a press.
    const int right = view->width() + 40;
    const int below = view->height() + 30;
    Stroke({Centre(2, 0), QPoint(right, Centre(0, 0).y()), QPoint(right, below),
            QPoint(Centre(3, 2).x(), below), Centre(3, 2)});
    EXPECT_EQ(Walls(), (std::vector<std::string>{"..###", ".....", "...#."}));
    EXPECT_EQ(form->statusText(), "Edit mode: Wall - (3, 2)");
}

TEST_F(Drag, StartAndEndGoWhereTheButtonIsReleased) {
    struct Case {
        const char* name;
        QPushButton* TmainForm::*tool;
        std::vector<QPoint> stroke;
        CellCoord start, end;
        const char* status;
    };
    LoadField({".#.", "S#.", ".#E"});
    const std::vector<std::string> walls = Walls();
    const Case cases[] = {
        {"start over walls to the far side",
         &TmainForm::btnSetStart,
         {Centre(0, 0), Centre(1, 0), Centre(1, 2), Centre(2, 0)},
         {2, 0},
         {2, 2},
         "Edit mode: Start point - (2, 0)"},
        {"end released outside stays at the press",
         &TmainForm::btnSetEnd,
         {Centre(0, 2), Centre(1, 1), QPoint(-5, 10)},
         {2, 0},
         {0, 2},
         "Edit mode: End point - (0, 2)"},
        {"no tool: nothing",
         nullptr,
         {Centre(0, 0), Centre(2, 2)},
         {2, 0},
         {0, 2},
         "Edit mode: End point - (0, 2)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WallTool = StartTool = EndTool = false;
        if (c.tool != nullptr) {
            (form.get()->*c.tool)->click();
        }
        Stroke(c.stroke);
        EXPECT_EQ(StartPoint, c.start);
        EXPECT_EQ(EndPoint, c.end);
        EXPECT_EQ(Walls(), walls);  // the cells passed over keep their walls
        EXPECT_EQ(form->statusText(), c.status);
    }
    EXPECT_EQ(Difference(Shown(), FullPaint()), "");
}

TEST_F(Drag, DoesNothingInViewModeOrAfterTheRelease) {
    LoadField({"....", "....", "...."});
    form->btnEditWalls->click();
    form->btnToggleEditMode->click();
    Stroke({Centre(0, 0), Centre(3, 2)});
    EXPECT_EQ(Walls(), (std::vector<std::string>{"....", "....", "...."}));
    EXPECT_EQ(form->statusText(), "View mode");

    form->btnToggleEditMode->click();
    Stroke({Centre(0, 0), Centre(1, 0)});
    // A move with no button held is no stroke.
    QTest::mouseMove(form->daFieldBox, Centre(3, 2));
    EXPECT_EQ(Walls(), (std::vector<std::string>{"##..", "....", "...."}));
}

}  // namespace
