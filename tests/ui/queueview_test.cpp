/*
 * Checks that the queue view shows the waiting cells of the wave, one column per entry with its
 * position, x and y in three rows. The tests change the queue through the form or through wave
 * steps, then compare QueueViewCount and the texts read back from the grid's model. A model tester
 * listens throughout, so a change that is signalled wrongly fails even where the final texts are
 * right. The last test compares the view with CellQueue itself after every step.
 */
#include <gtest/gtest.h>

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTableView>
#include <random>

#include "formfixture.h"
#include "queue.h"
#include "queuemodel.h"

namespace {

class QueueView : public FormTest {
  protected:
    // The base set-up comes first because the tester attaches to form->queueModel. In Fatal mode
    // an inconsistency ends the whole test program, not just the one test.
    void SetUp() override {
        FormTest::SetUp();
        // Checks every signal the model sends against what it then reports.
        tester = std::make_unique<QAbstractItemModelTester>(
            form->queueModel, QAbstractItemModelTester::FailureReportingMode::Fatal);
    }

    // The texts of the first `columns` columns, one "position x y" string a column,
    // read through the model as the grid shows them.
    std::vector<std::string> Shown(int columns) const {
        // Taken from the grid, not from form->queueModel, so that the test reads what the view is
        // really connected to.
        const QAbstractItemModel* grid = form->queueVis->model();
        std::vector<std::string> texts;
        for (int c = 0; c < columns; ++c) {
            QStringList column;
            for (int r = 0; r < 3; ++r) {
                column << grid->index(r, c).data().toString();
            }
            // A column without an entry joins three empty texts and so reads as two blanks, the "
            // " expected throughout these tests.
            texts.push_back(column.join(' ').toStdString());
        }
        return texts;
    }

    // Built without a parent, so the fixture owns it; it checks the model only while it exists.
    std::unique_ptr<QAbstractItemModelTester> tester;
};

TEST_F(QueueView, SeedingShowsTheStartCell) {
    LoadField({"...", "..S"});
    SeedWave(*form);
    EXPECT_EQ(QueueViewCount, 1);
    // The S stands in the third column of the second row, so entry 0 is x 2, y 1.
    EXPECT_EQ(Shown(2), (std::vector<std::string>{"0 2 1", "  "}));
}

TEST_F(QueueView, RemovingTheFirstEntryMovesAndRenumbersTheRest) {
    form->pushQueueCell(4, 5);
    form->pushQueueCell(6, 7);
    form->pushQueueCell(-8, 90);
    EXPECT_EQ(Shown(4), (std::vector<std::string>{"0 4 5", "1 6 7", "2 -8 90", "  "}));
    // Created after the pushes, so that it counts only the signals of the one removal.
    QSignalSpy changed(form->queueModel, &QAbstractItemModel::dataChanged);
    form->popQueueCell();
    EXPECT_EQ(QueueViewCount, 2);
    EXPECT_EQ(Shown(4), (std::vector<std::string>{"0 6 7", "1 -8 90", "  ", "  "}));
    // The grid is told that the three columns it showed entries in now read differently.
    ASSERT_EQ(changed.size(), 1);
    const QModelIndex first = changed[0][0].toModelIndex();
    const QModelIndex last = changed[0][1].toModelIndex();
    // Columns are x and rows are y; both corners belong to the rectangle, so (0, 0) to (2, 2) is 3
    // by 3. The third column is included because it has just become blank.
    EXPECT_EQ(QRect(QPoint(first.column(), first.row()), QPoint(last.column(), last.row())),
              QRect(0, 0, 3, 3));
    form->popQueueCell();
    form->popQueueCell();
    EXPECT_EQ(QueueViewCount, 0);
    EXPECT_EQ(Shown(4), std::vector<std::string>(4, "  "));
}

TEST_F(QueueView, AStepThatTakesTheOnlyEntryAndQueuesNothingEmptiesTheView) {
    LoadField({"#.", "S#"});
    // Indexed x first: this walls up (1, 0), the only free cell touching the start at (0, 1), if
    // only at a corner. The step then has nothing to queue.
    Field[1][0] = -1;
    SeedWave(*form);
    doTheWave(*form);
    EXPECT_EQ(QueueViewCount, 0);
    EXPECT_EQ(Shown(4), std::vector<std::string>(4, "  "));
}

TEST_F(QueueView, ColumnCountFollowsTheFieldNotTheEntries) {
    struct Case {
        int width, height;
        int columns;
    };
    // Each expected count is twice the sum of width and height: 2 * (11 + 10) = 42.
    const Case cases[] = {{1, 1, 4}, {50, 50, 200}, {11, 10, 42}};
    for (const Case& c : cases) {
        ResizeField(c.width, c.height);
        form->SetQueueColumnCount();
        EXPECT_EQ(form->queueVis->model()->columnCount(), c.columns)
            << c.width << " x " << c.height;
    }
    // The field is still 11 x 10 from the last case, so an entry must leave the count at 42.
    form->pushQueueCell(1, 1);
    EXPECT_EQ(form->queueVis->model()->columnCount(), 42);
}

TEST_F(QueueView, EntriesBeyondTheLastColumnComeIntoViewAsEarlierOnesGo) {
    form->spinWidth->setValue(1);
    form->spinHeight->setValue(1);
    ASSERT_EQ(form->queueVis->model()->columnCount(), 4);
    for (int i = 0; i < 7; ++i) {
        form->pushQueueCell(i, 10 + i);
    }
    EXPECT_EQ(Shown(4), (std::vector<std::string>{"0 0 10", "1 1 11", "2 2 12", "3 3 13"}));
    EXPECT_EQ(form->queueModel->text(6, 2), "16");  // kept, though not shown
    form->popQueueCell();
    form->popQueueCell();
    EXPECT_EQ(Shown(4), (std::vector<std::string>{"0 2 12", "1 3 13", "2 4 14", "3 5 15"}));

    // Widening the grid shows what it kept; narrowing it loses nothing.
    form->spinWidth->setValue(2);
    // Two by one gives 2 * (2 + 1) = 6 columns: the five entries left of seven, then a blank one.
    EXPECT_EQ(Shown(6),
              (std::vector<std::string>{"0 2 12", "1 3 13", "2 4 14", "3 5 15", "4 6 16", "  "}));
    form->spinWidth->setValue(1);
    form->popQueueCell();
    form->popQueueCell();
    EXPECT_EQ(Shown(4), (std::vector<std::string>{"0 4 14", "1 5 15", "2 6 16", "  "}));
}

TEST_F(QueueView, ClearEmptiesTheViewInOnePass) {
    // Clearing a view that is already empty must be harmless.
    form->ClearQueueView();
    EXPECT_EQ(QueueViewCount, 0);
    EXPECT_EQ(Shown(1), std::vector<std::string>{"  "});

    for (int i = 0; i < 50; ++i) {
        form->pushQueueCell(i, i);
    }
    form->ClearQueueView();
    EXPECT_EQ(QueueViewCount, 0);
    EXPECT_EQ(form->queueModel->entryCount(), 0);
    EXPECT_EQ(Shown(40), std::vector<std::string>(40, "  "));
    // Positions start again at 0 after a clear.
    form->pushQueueCell(3, 4);
    EXPECT_EQ(Shown(2), (std::vector<std::string>{"0 3 4", "  "}));
}

// After every wave step the view lists exactly the cells waiting in the cell queue.
TEST_F(QueueView, FollowsTheCellQueueThroughAWholeWave) {
    // A fixed seed gives the same walls on every run, so a failure can be repeated.
    std::mt19937 random(7);
    ResizeField(9, 7);
    form->SetQueueColumnCount();
    for (int32_t& v : Field.cells) {
        v = random() % 4 == 0 ? -1 : 0;
    }
    StartPoint = {4, 3};
    EndPoint = {0, 0};
    SeedWave(*form);
    int steps = 0;
    while (!WaveDone) {
        doTheWave(*form);
        ++steps;
        ASSERT_EQ(QueueViewCount, CellQueue.tail - CellQueue.head);
        // Goes one column past the last entry, which must read empty, so an entry left behind by a
        // removal is noticed.
        for (int c = 0; c <= QueueViewCount; ++c) {
            const bool waiting = c < QueueViewCount;
            // The head moves on as cells are taken, so entry c of the view is the item c places
            // after it.
            const CellCoord cell = waiting ? CellQueue.items[CellQueue.head + c] : CellCoord{};
            // Asks the model directly, which also answers for entries beyond the grid's last
            // column.
            ASSERT_EQ(form->queueModel->text(c, 0), waiting ? QString::number(c) : QString());
            ASSERT_EQ(form->queueModel->text(c, 1), waiting ? QString::number(cell.x) : QString());
            ASSERT_EQ(form->queueModel->text(c, 2), waiting ? QString::number(cell.y) : QString());
        }
    }
    // Guards against a start so walled in that the wave ends at once and the loop checks next to
    // nothing.
    EXPECT_GT(steps, 3);
}

}  // namespace
