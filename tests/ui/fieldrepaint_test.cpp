#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QPaintEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QSpinBox>
#include <QTableView>
#include <QTest>
#include <cstdint>
#include <functional>
#include <random>
#include <sstream>
#include <string>

#include "fieldview.h"
#include "formfixture.h"
#include "queue.h"

namespace {

// The field view repaints only what a change touched. Whatever the changes, what it shows on
// screen must be what a full paint of the current state gives.
class FieldRepaint : public FormTest {
  protected:
    void SetUp() override {
        FormTest::SetUp();
        Show();
        form->daFieldBox->installEventFilter(&painted);
    }

    // The region the view's paint events covered since the last reset.
    class PaintRecorder : public QObject {
      public:
        QRegion region;
        int events = 0;
        bool eventFilter(QObject*, QEvent* event) override {
            if (event->type() == QEvent::Paint) {
                region += static_cast<QPaintEvent*>(event)->region();
                ++events;
            }
            return false;
        }
        void reset() {
            region = QRegion();
            events = 0;
        }
    };

    void SetSize(int width, int height) {
        form->spinWidth->setValue(width);
        form->spinHeight->setValue(height);
    }

    // Puts the window in edit mode, or in view mode, through Toggle Edit Mode.
    void EditModeOn(bool on) {
        if (EditMode != on) {
            form->btnToggleEditModeClick();
        }
    }

    PaintRecorder painted;
};

TEST_F(FieldRepaint, AWaveStepRepaintsTheCellsItNumbersAndNothingElse) {
    SetSize(50, 50);
    Field[0][30] = -1;
    StartPoint = {25, 25};
    EndPoint = {49, 49};
    form->RepaintField();
    EditModeOn(false);
    form->btnNextStepClick();  // seeds

    // A whole wave: most steps number a cell or more, those at the field's edges none.
    const FieldLayout l = form->daFieldBox->cellLayout();
    int numbering = 0;
    int quiet = 0;
    for (int step = 0; !WaveDone; ++step) {
        const std::vector<int32_t> before = Field.cells;
        painted.reset();
        form->btnNextStepClick();
        QRegion cells;
        for (std::size_t i = 0; i < before.size(); ++i) {
            if (Field.cells[i] != before[i]) {
                cells += l.cellRect(static_cast<int>(i / 50), static_cast<int>(i % 50));
            }
        }
        SCOPED_TRACE(step);
        if (cells.isEmpty()) {
            ++quiet;
            ASSERT_EQ(painted.events, 0);
        } else {
            ++numbering;
            ASSERT_EQ(painted.events, 1);
            ASSERT_TRUE(cells.subtracted(painted.region).isEmpty());
            // The new cells with their numbers' reach: a few cells' worth, not the view.
            ASSERT_LT(painted.region.boundingRect().width(), 8 * (l.columns[1] - l.columns[0]));
            ASSERT_LT(painted.region.boundingRect().height(), 8 * (l.rows[1] - l.rows[0]));
        }
    }
    EXPECT_GT(numbering, 1000);
    EXPECT_GT(quiet, 50);
    EXPECT_EQ(Difference(Shown(), FullPaint()), "");
}

// One random sequence of changes per seed, each on a fresh window.
class FieldRepaintSequence : public FieldRepaint, public ::testing::WithParamInterface<unsigned> {};

TEST_P(FieldRepaintSequence, ShowsAFullPaintAfterAnySequenceOfChanges) {
    // Each step changes the state in one way a user, a field file or the platform can, and
    // says whether it ended with a repaint request; after those, the view must show exactly
    // what a full paint shows. A change the view was not told of, painted by the platform or
    // rendered into an image meanwhile, must not be taken for what the screen shows.
    std::mt19937 random(GetParam());
    const auto pick = [&random](int low, int high) {
        return std::uniform_int_distribution<int>(low, high)(random);
    };
    const auto anyCell = [&] {
        // Sometimes outside the field, or unset.
        return pick(0, 9) == 0 ? CellCoord{pick(-1, 60), pick(-1, 60)}
                               : CellCoord{pick(0, FieldWidth - 1), pick(0, FieldHeight - 1)};
    };
    const auto anyValue = [&] {
        const int32_t values[] = {0, 0, -1, -1, 1, 7, 42, 2500, -5, 123456789, INT32_MIN};
        return values[pick(0, static_cast<int>(std::size(values)) - 1)];
    };

    struct Step {
        const char* name;
        std::function<bool()> run;  // true when it ended with a repaint request
    };
    const Step steps[] = {
        {"press a tool on a cell",
         [&] {
             EditModeOn(true);
             const int tool = pick(0, 3);
             WallTool = tool == 1;
             StartTool = tool == 2;
             EndTool = tool == 3;
             PressCell(pick(0, FieldWidth - 1), pick(0, FieldHeight - 1));
             return true;
         }},
        {"resize the field",
         [&] {
             EditModeOn(true);
             // Mostly large fields, where numbers spill over several cells.
             (pick(0, 1) ? form->spinWidth : form->spinHeight)
                 ->setValue(pick(0, 3) == 0 ? pick(1, 50) : pick(30, 50));
             return true;
         }},
        {"clear the field",
         [&] {
             EditModeOn(true);
             form->btnEditClearClick();
             return true;
         }},
        {"step the wave",
         [&] {
             EditModeOn(false);
             bool repainted = false;
             for (int n = pick(1, 60); n > 0 && form->btnNextStep->isEnabled(); --n) {
                 repainted = repainted || WaveStarted;  // the first press only seeds
                 form->btnNextStep->click();
             }
             return repainted;
         }},
        {"trace the path",
         [&] {
             EditModeOn(false);
             form->btnHilightPathClick();
             return true;
         }},
        {"reset the run",
         [&] {
             EditModeOn(false);
             form->btnPartialResetClick();
             return true;
         }},
        {"clear field and run",
         [&] {
             EditModeOn(false);
             form->btnResetClick();
             return true;
         }},
        {"back to edit mode",
         [&] {
             EditModeOn(false);
             form->btnToggleEditModeClick();
             return true;
         }},
        {"set cells, points and path as a file or a stale trace might",
         [&] {
             for (int n = pick(1, 12); n > 0; --n) {
                 const CellCoord c{pick(0, FieldWidth - 1), pick(0, FieldHeight - 1)};
                 Field[c.x][c.y] = anyValue();
             }
             if (pick(0, 1)) {
                 StartPoint = anyCell();
             }
             if (pick(0, 1)) {
                 EndPoint = anyCell();
             }
             if (pick(0, 2) == 0) {
                 Path.resize(static_cast<std::size_t>(pick(0, 30)));
                 for (CellCoord& p : Path) {
                     p = anyCell();
                 }
                 PathShown = pick(0, 3) != 0;
             }
             form->RepaintField();
             return true;
         }},
        {"resize the view",
         [&] {
             form->daFieldBox->resize(pick(0, 2) == 0 ? QSize(637, 448)
                                                      : QSize(pick(60, 637), pick(40, 448)));
             form->RepaintField();
             return true;
         }},
        {"move the keyboard cursor, with focus or without",
         [&] {
             if (pick(0, 2) == 0) {
                 form->activateWindow();
                 form->daFieldBox->setFocus(Qt::TabFocusReason);
             } else if (pick(0, 3) == 0) {
                 form->queueVis->setFocus(Qt::TabFocusReason);
             }
             const Qt::Key keys[] = {Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down};
             for (int n = pick(1, 6); n > 0; --n) {
                 QTest::keyClick(form->daFieldBox, keys[pick(0, 3)]);
             }
             return true;
         }},
        {"change the font",
         [&] {
             QFont font = form->daFieldBox->font();
             font.setPixelSize(pick(0, 1) ? 11 : 15);
             form->daFieldBox->setFont(font);
             form->RepaintField();
             return true;
         }},
        {"change a cell unseen, let the platform repaint it, change it back, repaint",
         [&] {
             const CellCoord c{pick(0, FieldWidth - 1), pick(0, FieldHeight - 1)};
             const int32_t old = Field[c.x][c.y];
             Field[c.x][c.y] = old == 2500 ? -1 : 2500;
             const FieldLayout l = form->daFieldBox->cellLayout();
             form->daFieldBox->update(QRect(l.textCorner(c.x, c.y), QSize(pick(1, 40), 12)));
             QCoreApplication::processEvents();
             Field[c.x][c.y] = old;
             form->RepaintField();
             return true;
         }},
        {"change a cell unseen, render the view into an image, repaint",
         [&] {
             Field[pick(0, FieldWidth - 1)][pick(0, FieldHeight - 1)] = anyValue();
             RenderField();
             form->RepaintField();
             return true;
         }},
    };

    SetSize(50, 50);
    form->RepaintField();
    std::string history;
    int compared = 0;
    for (int n = 0; n < 60; ++n) {
        const Step& step = steps[pick(0, static_cast<int>(std::size(steps)) - 1)];
        history += std::string("\n  ") + step.name;
        if (step.run()) {
            ++compared;
            ASSERT_EQ(Difference(Shown(), FullPaint()), "") << "after:" << history;
        }
    }
    EXPECT_GT(compared, 30);
}

INSTANTIATE_TEST_SUITE_P(Seeds, FieldRepaintSequence, ::testing::Values(1u, 2u, 3u, 4u, 5u));

}  // namespace
