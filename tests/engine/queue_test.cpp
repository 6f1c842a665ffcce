/*
 * Checks the first-in, first-out queue of cells through push, pop and reset, and through the
 * indices and storage behind them. A push writes at tail and a pop only moves head, so taken
 * entries stay in items until a reset. CellQueue outlives a single test, so each one starts with a
 * reset.
 */
#include <gtest/gtest.h>

#include "queue.h"

namespace {

class QueueTest : public ::testing::Test {
  protected:
    void SetUp() override { QueueReset(); }
};

TEST_F(QueueTest, NewQueueIsEmptyAndPopChangesNothing) {
    EXPECT_TRUE(QueueIsEmpty());
    // An empty queue answers (-1, -1) and leaves head alone, so repeated pops cannot carry head
    // past tail.
    EXPECT_EQ(QueuePop(), (CellCoord{-1, -1}));
    EXPECT_EQ(CellQueue.head, 0);
    EXPECT_EQ(CellQueue.tail, 0);
    EXPECT_EQ(CellQueue.items.size(), 1u);
}

TEST_F(QueueTest, TakenEntriesStayStoredWithOneSpareSlot) {
    QueuePush(1, 2);
    QueuePush(3, 4);
    QueuePush(5, 6);
    EXPECT_EQ(CellQueue.items.size(), 4u);
    EXPECT_EQ(QueuePop(), (CellCoord{1, 2}));
    EXPECT_EQ(QueuePop(), (CellCoord{3, 4}));
    EXPECT_EQ(QueuePop(), (CellCoord{5, 6}));
    EXPECT_TRUE(QueueIsEmpty());
    EXPECT_EQ(CellQueue.head, 3);
    EXPECT_EQ(CellQueue.tail, 3);
    ASSERT_EQ(CellQueue.items.size(), 4u);
    EXPECT_EQ(CellQueue.items[0], (CellCoord{1, 2}));
    EXPECT_EQ(CellQueue.items[2], (CellCoord{5, 6}));
    EXPECT_EQ(CellQueue.items[3], (CellCoord{0, 0}));

    EXPECT_EQ(QueuePop(), (CellCoord{-1, -1}));
    EXPECT_EQ(CellQueue.head, 3);
}

TEST_F(QueueTest, InterleavedTrafficKeepsFifoOrderAndAcceptsAnything) {
    QueuePush(-7, 100000);
    QueuePush(2, 2);
    EXPECT_EQ(QueuePop(), (CellCoord{-7, 100000}));
    QueuePush(2, 2);  // the same cell twice is accepted
    EXPECT_EQ(QueuePop(), (CellCoord{2, 2}));
    EXPECT_FALSE(QueueIsEmpty());
    EXPECT_EQ(QueuePop(), (CellCoord{2, 2}));
    EXPECT_TRUE(QueueIsEmpty());
    // Three pushes leave tail at 3 and four slots, whatever pops came between.
    EXPECT_EQ(CellQueue.items.size(), static_cast<std::size_t>(CellQueue.tail) + 1);
}

TEST_F(QueueTest, ResetLeavesOneSlotAndNextPushFillsSlotZero) {
    // Grows the storage far beyond one slot and moves head, so that the reset has both to undo.
    for (int i = 0; i < 2500; ++i) {
        QueuePush(i, i);
    }
    QueuePop();
    QueueReset();
    EXPECT_TRUE(QueueIsEmpty());
    EXPECT_EQ(CellQueue.head, 0);
    EXPECT_EQ(CellQueue.tail, 0);
    EXPECT_EQ(CellQueue.items.size(), 1u);
    QueuePush(9, 8);
    EXPECT_EQ(CellQueue.items[0], (CellCoord{9, 8}));
    EXPECT_EQ(CellQueue.items.size(), 2u);
}

}  // namespace
