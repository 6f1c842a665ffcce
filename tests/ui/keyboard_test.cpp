#include <gtest/gtest.h>

#include <QAccessible>
#include <QPushButton>
#include <QSpinBox>
#include <QTableView>
#include <QTest>

#include "fieldcolours.h"
#include "fieldview.h"
#include "formfixture.h"

namespace {

// The field can be edited without a mouse: Tab gives the view focus, the arrow keys move a
// cursor drawn as a frame, Space presses the cell under it.
class KeyboardField : public FormTest {
  protected:
    void SetUp() override {
        FormTest::SetUp();
        ShowActive();
    }

    // Tab from the last control of the window wraps round to the field view.
    void TabIntoTheField() {
        form->queueVis->setFocus(Qt::OtherFocusReason);
        QTest::keyClick(form->queueVis, Qt::Key_Tab);
        ASSERT_TRUE(form->daFieldBox->hasFocus());
    }

    void Keys(std::initializer_list<Qt::Key> keys) {
        for (Qt::Key key : keys) {
            QTest::keyClick(form->daFieldBox, key);
        }
    }
};

TEST_F(KeyboardField, OnlyTabGivesFocusAndOnlyFocusShowsTheCursor) {
    EXPECT_FALSE(form->daFieldBox->hasFocus());  // not when the window opens
    const QImage before = FullPaint();
    ASSERT_EQ(SettledDifference(before), "");  // the window has just been shown
    PressCell(0, 0);  // no tool: nothing changes, and the mouse takes no focus
    EXPECT_FALSE(form->daFieldBox->hasFocus());
    EXPECT_EQ(Difference(Shown(), before), "");

    TabIntoTheField();
    const QImage focused = Shown();
    EXPECT_EQ(Difference(focused, FullPaint()), "");
    // A white ring around an orange one inside the cursor cell, in the designed colours;
    // nothing else changes.
    const QRect cell = form->daFieldBox->cellLayout().cellRect(0, 0);
    EXPECT_EQ(focused.pixel(cell.topLeft()), qRgb(255, 255, 255));
    EXPECT_EQ(focused.pixel(cell.topLeft() + QPoint(1, 1)), qRgb(255, 128, 0));
    EXPECT_EQ(focused.pixel(cell.bottomRight() - QPoint(2, 2)), qRgb(255, 128, 0));
    QImage outside = focused;
    QImage outsideBefore = before;
    for (QImage* image : {&outside, &outsideBefore}) {
        for (int y = cell.top(); y <= cell.bottom(); ++y) {
            for (int x = cell.left(); x <= cell.right(); ++x) {
                image->setPixel(x, y, 0);
            }
        }
    }
    EXPECT_EQ(Difference(outside, outsideBefore), "");

    form->queueVis->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(Difference(Shown(), before), "");
}

// As a browser's focus ring: the frame shows while the keyboard is used in the field, not
// when the focus came by the mouse or from the program, and a press in the field hides it.
TEST_F(KeyboardField, TheFrameShowsOnlyWhileTheKeyboardIsUsed) {
    LoadField({"S..", "...", "..E"});
    const auto framed = [this] {
        const QImage shown = Shown();
        EXPECT_EQ(Difference(shown, FullPaint()), "");
        return CountPixels(shown, FieldColours.cursor) > 0;
    };
    // A run driven by the mouse: when it ends, Process Wave under the focus is disabled and
    // the focus falls to the field, which shows no frame.
    QTest::mouseClick(form->btnToggleEditMode, Qt::LeftButton);
    QTest::mouseClick(form->btnProcessWave, Qt::LeftButton);
    ASSERT_TRUE(form->btnProcessWave->hasFocus());
    for (int tick = 0; tick < 20 && !WaveDone; ++tick) {
        Perform("T");
    }
    ASSERT_TRUE(WaveDone);
    ASSERT_TRUE(form->daFieldBox->hasFocus());
    EXPECT_FALSE(framed());

    TabIntoTheField();
    EXPECT_TRUE(framed());
    PressCell(2, 2);
    EXPECT_TRUE(form->daFieldBox->hasFocus());  // the focus stays; only the frame goes
    EXPECT_FALSE(framed());
    Keys({Qt::Key_Right});
    EXPECT_EQ(form->daFieldBox->cursorCell(), (CellCoord{1, 0}));
    EXPECT_TRUE(framed());
    PressCell(2, 2);
    Keys({Qt::Key_Space});
    EXPECT_TRUE(framed());
    // Away and back from the program, as after a finished run: no frame.
    form->queueVis->setFocus(Qt::TabFocusReason);
    form->daFieldBox->setFocus(Qt::OtherFocusReason);
    EXPECT_FALSE(framed());
}

TEST_F(KeyboardField, ArrowsStayInTheFieldAndSpacePressesTheCell) {
    form->spinWidth->setValue(3);
    form->spinHeight->setValue(2);
    TabIntoTheField();
    form->btnEditWallsClick();

    Keys({Qt::Key_Right, Qt::Key_Right, Qt::Key_Right, Qt::Key_Down, Qt::Key_Down});
    EXPECT_EQ(form->daFieldBox->cursorCell(), (CellCoord{2, 1}));
    Keys({Qt::Key_Space});
    EXPECT_EQ(Field[2][1], -1);
    EXPECT_EQ(form->statusText(), "Edit mode: Wall - (2, 1)");

    form->btnSetStartClick();
    Keys({Qt::Key_Left, Qt::Key_Space});
    EXPECT_EQ(StartPoint, (CellCoord{1, 1}));

    Keys({Qt::Key_Up, Qt::Key_Up, Qt::Key_Left, Qt::Key_Left});
    EXPECT_EQ(form->daFieldBox->cursorCell(), (CellCoord{0, 0}));
    EXPECT_EQ(Difference(Shown(), FullPaint()), "");

    // In view mode Space, like the mouse, changes nothing.
    form->btnToggleEditModeClick();
    const auto cells = FieldValues();
    Keys({Qt::Key_Space});
    EXPECT_EQ(FieldValues(), cells);
    EXPECT_EQ(form->statusText(), "View mode");
}

TEST_F(KeyboardField, CursorFollowsAFieldMadeSmaller) {
    TabIntoTheField();
    Keys({Qt::Key_Right, Qt::Key_Right, Qt::Key_Right, Qt::Key_Down, Qt::Key_Down});
    EXPECT_EQ(form->daFieldBox->cursorCell(), (CellCoord{3, 2}));
    form->queueVis->setFocus(Qt::TabFocusReason);
    form->spinWidth->setValue(2);
    TabIntoTheField();
    EXPECT_EQ(form->daFieldBox->cursorCell(), (CellCoord{1, 2}));
    EXPECT_EQ(Difference(Shown(), FullPaint()), "");
}

TEST_F(KeyboardField, ScreenReadersHearWhatTheFieldShows) {
    StartPoint = {1, 1};
    Field[2][0] = -1;
    form->RepaintField();
    TabIntoTheField();
    Keys({Qt::Key_Right, Qt::Key_Right});
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(form->daFieldBox);
    ASSERT_NE(face, nullptr);
    EXPECT_EQ(face->text(QAccessible::Name), "Field");
    // What the field shows, then how to edit it beyond a press, as the tooltip says too.
    const QString help = form->daFieldBox->toolTip().replace(QLatin1Char('\n'), QLatin1Char(' '));
    for (const char* words :
         {"drag", "Ctrl+Z", "Ctrl+Shift+Z", "Ctrl+Y", "Ctrl+C", "Ctrl+V", "F3"}) {
        EXPECT_TRUE(help.contains(QLatin1String(words))) << words;
    }
    EXPECT_EQ(
        face->text(QAccessible::Description),
        "A field of 10 by 10 cells. Start (1, 1), end not set. Cursor on (2, 0): a wall. " + help);
    Keys({Qt::Key_Down, Qt::Key_Left});
    EXPECT_EQ(face->text(QAccessible::Description),
              "A field of 10 by 10 cells. Start (1, 1), end not set. Cursor on (1, 1): free, "
              "the start. " +
                  help);
}

}  // namespace
