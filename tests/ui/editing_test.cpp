/*
 * Drives the form's editing controls by clicks, keys and mouse presses, then checks the global
 * field, points and tool flags, the status line and the picture. A press acts through the tool
 * that is on, so the tests click a tool button before they press cells. Field is indexed by column
 * and then row, with -1 for a wall, 0 for a free cell and positive wave numbers, while FieldValues
 * gives the same cells as rows of text. Tests also write to Field directly, as a marker: a resize
 * wipes it, and the screen shows it only after a repaint.
 */
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <optional>
#include <string>
#include <vector>

#include "fieldcolours.h"
#include "fieldview.h"
#include "formfixture.h"
#include "queuemodel.h"

namespace {

class Editing : public FormTest {
  protected:
    // Shows the window and then changes a cell behind the view's back, so that only a repaint
    // request brings the picture on screen up to date.
    void ShowAndChangeUnseen() {
        Show();
        form->RepaintField();
        // Has to come after the repaint. Written earlier, the 7 would already be on screen and the
        // tests could not tell whether a press asked for a repaint.
        Field[1][1] = 7;
    }
};

TEST_F(Editing, ToolButtonsToggleTheirOwnToolAndClearTheOthers) {
    struct Case {
        std::vector<std::string> clicks;
        bool wall, start, end;
        const char* status;
    };
    const Case cases[] = {
        {{"walls"}, true, false, false, "Edit mode: Wall"},
        {{"walls", "walls"}, false, false, false, "Edit mode"},
        {{"walls", "start"}, false, true, false, "Edit mode: Start point"},
        {{"start", "start"}, false, false, false, "Edit mode"},
        {{"start", "end"}, false, false, true, "Edit mode: End point"},
        {{"end", "walls"}, true, false, false, "Edit mode: Wall"},
        {{"end", "end"}, false, false, false, "Edit mode"},
    };
    for (const Case& c : cases) {
        // The rows share one form, so the flags are cleared by hand. With the wall tool still on
        // from the first row, the two clicks of the second would turn it off and on again, not on
        // and off.
        WallTool = StartTool = EndTool = false;
        std::string trace;
        for (const std::string& click : c.clicks) {
            trace += click + " ";
            (click == "walls"   ? form->btnEditWalls
             : click == "start" ? form->btnSetStart
                                : form->btnSetEnd)
                ->click();
        }
        SCOPED_TRACE(trace);
        EXPECT_EQ(WallTool, c.wall);
        EXPECT_EQ(StartTool, c.start);
        EXPECT_EQ(EndTool, c.end);
        EXPECT_EQ(form->statusText(), c.status);
    }
}

TEST_F(Editing, WallToolTogglesThePressedCell) {
    form->btnEditWalls->click();
    // This point and (317, 223) are one pixel apart on each axis, on either side of the corner
    // where cells (4, 4) and (5, 5) of the 10 by 10 field meet.
    PressAt(318, 224);
    EXPECT_EQ(Field[5][5], -1);
    EXPECT_EQ(form->statusText(), "Edit mode: Wall - (5, 5)");
    PressAt(317, 223);
    EXPECT_EQ(Field[4][4], -1);
    EXPECT_EQ(form->statusText(), "Edit mode: Wall - (4, 4)");
    // Another pixel of cell (5, 5), already a wall from the first press, so this one frees it.
    PressAt(320, 230);
    EXPECT_EQ(Field[5][5], 0);

    Field[2][3] = 6;  // a wave number becomes a wall, then free
    PressCell(2, 3);
    EXPECT_EQ(Field[2][3], -1);
    PressCell(2, 3);
    EXPECT_EQ(Field[2][3], 0);
}

TEST_F(Editing, EveryButtonAndModifierPressesAlike) {
    form->btnEditWalls->click();
    const std::pair<Qt::MouseButton, Qt::KeyboardModifiers> presses[] = {
        {Qt::LeftButton, Qt::NoModifier},
        {Qt::RightButton, Qt::NoModifier},
        {Qt::MiddleButton, Qt::NoModifier},
        {Qt::LeftButton, Qt::ShiftModifier | Qt::ControlModifier},
        {Qt::RightButton, Qt::AltModifier},
    };
    int expected = 0;
    for (const auto& [button, modifiers] : presses) {
        PressAt(100, 100, button, modifiers);
        // The value goes -1, 0, -1, 0, -1 over the five presses. Checking after each one shows
        // which button was ignored, where a check at the end could miss two that were.
        expected = expected == -1 ? 0 : -1;
        EXPECT_EQ(Field[1][2], expected) << button << " " << modifiers;
    }
}

TEST_F(Editing, DoubleClickIsTwoPresses) {
    Show();
    form->btnEditWalls->click();
    // Through the window system, so that the second press arrives as a double click.
    const QPoint at = form->daFieldBox->mapTo(form.get(), QPoint(100, 100));
    QTest::mouseDClick(form->windowHandle(), Qt::LeftButton, Qt::NoModifier, at);
    // The cell goes from 0 to -1 and back to 0. If the double click were dropped, the first press
    // alone would leave a wall here.
    EXPECT_EQ(Field[1][2], 0);
    EXPECT_EQ(form->statusText(), "Edit mode: Wall - (1, 2)");
    QTest::mouseClick(form->windowHandle(), Qt::LeftButton, Qt::NoModifier, at);
    EXPECT_EQ(Field[1][2], -1);
}

TEST_F(Editing, PointsOutsideTheViewActOnTheFirstCell) {
    form->btnEditWalls->click();
    // The view is 637 by 448 pixels, so 637 and 448 are the first coordinates past its right and
    // bottom edges.
    for (const QPoint at : {QPoint(-3, 100), QPoint(100, -3), QPoint(637, 100), QPoint(100, 448)}) {
        PressAt(at.x(), at.y());
        EXPECT_EQ(form->statusText(), "Edit mode: Wall - (0, 0)");
        // The second press undoes the first, so cell (0, 0) is free again before the next point
        // and still free after all four.
        PressAt(at.x(), at.y());
    }
    EXPECT_EQ(Field[0][0], 0);
    PressAt(-3, -3);
    EXPECT_EQ(Field[0][0], -1);
}

TEST_F(Editing, ViewModeIgnoresPressesWithoutARepaint) {
    form->btnEditWalls->click();
    form->btnToggleEditMode->click();
    ShowAndChangeUnseen();
    PressCell(3, 3);
    EXPECT_EQ(Field[3][3], 0);
    EXPECT_EQ(form->statusText(), "View mode");
    // A difference is wanted here: the 7 in cell (1, 1) is still missing on screen, which shows
    // that the ignored press asked for no repaint.
    EXPECT_NE(Difference(Shown(), FullPaint()), "");
}

TEST_F(Editing, NoToolChangesNothingButRepaints) {
    LoadField({"S.#", "..E"});
    ShowAndChangeUnseen();
    // Taken after the unseen change, so the 7 in cell (1, 1) is part of what must stay.
    const std::vector<std::string> before = FieldValues();
    PressCell(2, 0);
    EXPECT_EQ(FieldValues(), before);
    EXPECT_EQ(form->statusText(), "");
    // The 7 is on screen now, so the press repainted although it changed no cell and left the
    // status empty.
    EXPECT_EQ(Difference(Shown(), FullPaint()), "");
}

// Set Start and Set End alike: the point goes to the pressed cell, the cell it leaves and the
// cell it takes lose their walls, and nothing else changes. Each row is written for Set Start
// and runs again with the two points swapped for Set End.
TEST_F(Editing, PointToolsMoveTheirPointAndFreeBothItsCells) {
    struct Case {
        const char* name;
        std::vector<std::string> field;  // S the tool's own point, E the other one
        CellCoord pressed;
        std::vector<std::string> after;
        std::optional<CellCoord> leftover = std::nullopt;  // both points, from a taller field
    };
    // A small letter is a point standing on a wall and B is both points on one cell. In the first
    // row the start leaves (0, 0) for (2, 0); both were walls and both end as 0.
    const Case cases[] = {
        {"onto a wall, from a point on a wall", {"s.#", "..E"}, {2, 0}, {"0 0 0 ", "0 0 0 "}},
        {"onto the other point", {"S.#", "..E"}, {2, 1}, {"0 0 -1 ", "0 0 0 "}},
        {"off a cell the points share, between walls",
         {".#.", "#.B"},
         {0, 0},
         {"0 -1 0 ", "-1 0 0 "}},
        {"the first point has no old cell to free", {"##", "##"}, {1, 1}, {"-1 -1 ", "-1 0 "}},
        // Stored column by column, (2, 7) of the taller field would be (3, 2) of this one.
        {"an old point outside the field frees nothing",
         std::vector<std::string>(5, "##########"),
         {0, 0},
         {"0 -1 -1 -1 -1 -1 -1 -1 -1 -1 ", "-1 -1 -1 -1 -1 -1 -1 -1 -1 -1 ",
          "-1 -1 -1 -1 -1 -1 -1 -1 -1 -1 ", "-1 -1 -1 -1 -1 -1 -1 -1 -1 -1 ",
          "-1 -1 -1 -1 -1 -1 -1 -1 -1 -1 "},
         CellCoord{2, 7}},
    };
    for (const bool end : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(end ? "Set End, " : "Set Start, ") + c.name);
            // Starts every row afresh. A tool still on from the row before would be switched off
            // by this row's click, and the press would then move nothing.
            SetUp();
            std::vector<std::string> field = c.field;
            if (end) {
                // Swaps the roles of the points, so {"s.#", "..E"} becomes {"e.#", "..S"}. B needs
                // no change, since it stands for both.
                for (std::string& row : field) {
                    for (char& letter : row) {
                        letter = letter == 'S'   ? 'E'
                                 : letter == 'E' ? 'S'
                                 : letter == 's' ? 'e'
                                 : letter == 'e' ? 's'
                                                 : letter;
                    }
                }
            }
            LoadField(field);
            // Set after loading, so that the points lie outside the loaded field. With 5 rows, (2,
            // 7) would be stored at 2 * 5 + 7 = 17, the place of (3, 2), whose wall must survive.
            if (c.leftover) {
                StartPoint = EndPoint = *c.leftover;
            }
            // These are references, so after the press they give the new positions. The other
            // point's old position needs a real copy, or it would be compared with itself.
            const CellCoord& own = end ? EndPoint : StartPoint;
            const CellCoord& other = end ? StartPoint : EndPoint;
            const CellCoord otherBefore = other;

            (end ? form->btnSetEnd : form->btnSetStart)->click();
            PressCell(c.pressed.x, c.pressed.y);
            EXPECT_EQ(own, c.pressed);
            EXPECT_EQ(other, otherBefore);
            EXPECT_EQ(FieldValues(), c.after);
            EXPECT_EQ(form->statusText().toStdString(),
                      std::string(end ? "Edit mode: End point" : "Edit mode: Start point") +
                          " - (" + std::to_string(c.pressed.x) + ", " +
                          std::to_string(c.pressed.y) + ")");
        }
    }
}

TEST_F(Editing, AWallDrawnOnAPointStaysUntilThePointMoves) {
    LoadField({"S.", ".E"});
    form->btnEditWalls->click();
    PressCell(0, 0);
    PressCell(1, 1);
    EXPECT_EQ(FieldValues(), (std::vector<std::string>{"-1 0 ", "0 -1 "}));
    EXPECT_EQ(StartPoint, (CellCoord{0, 0}));
    EXPECT_EQ(EndPoint, (CellCoord{1, 1}));

    form->btnSetStart->click();
    PressCell(1, 0);
    // Only the start has moved, so only its old cell (0, 0) loses its wall. The one under the end
    // point at (1, 1) stays.
    EXPECT_EQ(FieldValues(), (std::vector<std::string>{"0 0 ", "0 -1 "}));
}

TEST_F(Editing, ResizingEmptiesTheFieldKeepsThePointsAndSetsTheQueueColumns) {
    LoadField({"S.#.", "...E"});
    form->spinWidth->setValue(10);  // the spinner showed 10 already: no change, no event
    EXPECT_EQ(FieldWidth, 4);
    EXPECT_EQ(Field[2][0], -1);

    // Steps from the 10 that the spinner shows, not from the field's own width of 4, so the new
    // width is 11 and not 5.
    form->spinWidth->stepUp();
    EXPECT_EQ(FieldWidth, 11);
    EXPECT_EQ(FieldHeight, 2);  // the field's own height, not the other spinner's 10
    EXPECT_EQ(FieldValues(), std::vector<std::string>(2, "0 0 0 0 0 0 0 0 0 0 0 "));
    EXPECT_EQ(StartPoint, (CellCoord{0, 0}));
    EXPECT_EQ(EndPoint, (CellCoord{3, 1}));
    // Both column counts here are twice the sum of width and height: 2 * (11 + 2) = 26, and 2 *
    // (11 + 11) = 44 after the next step.
    EXPECT_EQ(form->queueModel->columnCount(), 26);

    form->spinHeight->stepUp();
    EXPECT_EQ(FieldWidth, 11);
    EXPECT_EQ(FieldHeight, 11);
    EXPECT_EQ(form->queueModel->columnCount(), 44);
}

TEST_F(Editing, ShrunkAwayStartIsNotDrawn) {
    LoadField({"..........", "..........", "..........", "..........", "..........", "..........",
               "..........", "..........", "..........", ".........S"});
    form->spinWidth->setValue(5);
    // The point keeps its old position although columns now end at 4, so the drawing has to leave
    // out a point that lies beyond the field.
    EXPECT_EQ(StartPoint, (CellCoord{9, 9}));
    const QImage image = RenderField();
    EXPECT_EQ(CountPixels(image, FieldColours.start), 0);
}

TEST_F(Editing, SizeSpinnersStopAtTheirBoundsAndTakeNoTyping) {
    Show();
    form->spinWidth->setValue(50);
    // A marker: resizing empties the field, so this wall survives only if the key press at the
    // upper bound of 50 causes no resize.
    Field[3][3] = -1;
    form->spinWidth->setFocus();
    QTest::keyClick(form->spinWidth, Qt::Key_Up);
    EXPECT_EQ(form->spinWidth->value(), 50);
    EXPECT_EQ(Field[3][3], -1);  // no event, so no resize

    form->spinHeight->setValue(1);
    // The same marker for the lower bound, placed in row 0 because that is the only row left.
    Field[3][0] = -1;
    form->spinHeight->stepDown();
    EXPECT_EQ(FieldHeight, 1);
    EXPECT_EQ(Field[3][0], -1);

    form->spinHeight->setFocus();
    QTest::keyClicks(form->spinHeight, "7");
    EXPECT_EQ(form->spinHeight->value(), 1);
    // The text is checked besides the value, because a spinner can show typed digits before it
    // takes them as its value.
    EXPECT_EQ(form->spinHeight->text(), "1");
    QTest::keyClick(form->spinHeight, Qt::Key_Up);  // the arrow keys still step
    EXPECT_EQ(form->spinHeight->value(), 2);
    EXPECT_EQ(FieldHeight, 2);
}

// Return in a size spinner reports its value again; the field changes only with the value.
TEST_F(Editing, ReturnInASizeSpinnerKeepsTheField) {
    // The window must be active for the spinner to get the keyboard focus and for Ctrl+Z to work
    // as a shortcut.
    ShowActive();
    const std::vector<std::string> rows = {"S.#.", "...E"};  // smaller than the spinners show
    for (QSpinBox* spin : {form->spinHeight, form->spinWidth}) {
        SCOPED_TRACE(spin->objectName().toStdString());
        LoadField(rows);
        const std::vector<std::string> values = FieldValues();
        spin->setFocus();
        for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter}) {
            QTest::keyClick(spin, key);
        }
        EXPECT_EQ(FieldWidth, 4);
        // In the first pass the height spinner shows 10 over a field 2 high, so a Return that
        // applied the shown value would resize and empty the field.
        EXPECT_EQ(FieldHeight, 2);
        EXPECT_EQ(FieldValues(), values);
        EXPECT_FALSE(form->history().canUndo());
        // A change still resizes, and Return after it changes nothing more.
        const int shown = spin->value();
        QTest::keyClick(spin, Qt::Key_Down);
        // Compared with the number shown before the key, since the undo at the end of the first
        // pass sets spinners to the restored size.
        EXPECT_EQ(spin == form->spinWidth ? FieldWidth : FieldHeight, shown - 1);
        // The resize has just emptied the field, so a wall is needed to show whether Return
        // resizes again.
        Field[0][0] = -1;
        QTest::keyClick(spin, Qt::Key_Return);
        EXPECT_EQ(Field[0][0], -1);
        // After an undo the spinner shows the restored size, and Return keeps it too.
        TypeKey(Qt::Key_Z, Qt::ControlModifier);
        QTest::keyClick(spin, Qt::Key_Return);
        EXPECT_EQ(spin->value(), spin == form->spinWidth ? FieldWidth : FieldHeight);
        // One undo is enough: the resize is the only step in the history, as the wall at (0, 0)
        // was written directly.
        EXPECT_EQ(FieldValues(), values);
    }
}

TEST_F(Editing, ClearFieldKeepsToolAndStatus) {
    LoadField({"S#", "#E"});
    form->btnSetStart->click();
    form->btnEditClear->click();
    EXPECT_EQ(FieldValues(), (std::vector<std::string>{"0 0 ", "0 0 "}));
    // Clearing also takes both points away, (-1, -1) being the position of a point that is not
    // set.
    EXPECT_EQ(StartPoint, (CellCoord{-1, -1}));
    EXPECT_EQ(EndPoint, (CellCoord{-1, -1}));
    // The tool stays on, so the next press can set a new start without another click on the
    // button.
    EXPECT_TRUE(StartTool);
    EXPECT_EQ(form->statusText(), "Edit mode: Start point");
}

}  // namespace
