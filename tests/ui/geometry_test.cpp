/*
 * Checks how the edges between field cells are rounded to whole pixels, and how a pixel is turned
 * back into its cell. The first tests call ScaledEdge directly, against written tables and against
 * the same computation done in long double. The later ones go through the form's field view, whose
 * ColumnEdge, RowEdge and PressedCell must follow the current field and view size. Edges links the
 * two halves: it builds the expected edge lists from ScaledEdge, and a plain walk over those lists
 * gives the cell that PressedCell has to find.
 */
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <random>
#include <vector>

#include "fieldgeometry.h"
#include "fieldview.h"
#include "formfixture.h"

namespace {

// Gives count + 1 values, both borders included, so cell i covers the pixels from edges[i] up to
// but not including edges[i + 1].
std::vector<int32_t> Edges(int32_t count, int32_t extent) {
    std::vector<int32_t> edges;
    for (int32_t i = 0; i <= count; ++i) {
        edges.push_back(ScaledEdge(i, count, extent));
    }
    return edges;
}

TEST(ScaledEdge, DesignedViewSizes) {
    struct Case {
        int32_t count;
        int32_t extent;
        std::vector<int32_t> edges;
    };
    // 637 / 14 is exactly 45.5, so in the 14-column case the odd edges are ties: 45.5 goes to 46
    // and 136.5 to 136. Edges 5 and 11 leave that pattern because the quotient is rounded before
    // it is multiplied.
    const Case cases[] = {
        // 318.5 goes to the even neighbour.
        {10, 637, {0, 64, 127, 191, 255, 318, 382, 446, 510, 573, 637}},
        {10, 448, {0, 45, 90, 134, 179, 224, 269, 314, 358, 403, 448}},
        // 227 and 501 come from the rounded quotient; exact arithmetic gives 228 and 500.
        {14, 637, {0, 46, 91, 136, 182, 227, 273, 318, 364, 410, 455, 501, 546, 592, 637}},
        {2, 637, {0, 318, 637}},
        {1, 637, {0, 637}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Edges(c.count, c.extent), c.edges) << c.count << " cells in " << c.extent;
    }
}

// 448 / 50 is 8.96, so neighbouring edges lie 9 apart, or 8 where the rounding catches up: row 12
// runs from 108 (107.52) to 116 (116.48).
TEST(ScaledEdge, FiftyRowsAreEightOrNinePixelsHigh) {
    const std::vector<int32_t> edges = Edges(50, 448);
    ASSERT_EQ(edges.front(), 0);
    ASSERT_EQ(edges.back(), 448);
    for (std::size_t j = 1; j < edges.size(); ++j) {
        const int32_t height = edges[j] - edges[j - 1];
        EXPECT_TRUE(height == 8 || height == 9) << "row " << j - 1 << " is " << height;
    }
}

// The extended-precision hardware computation itself, where long double is that format.
int32_t ExtendedPrecisionEdge(int32_t index, int32_t count, int32_t extent) {
    // Dividing first is essential: 5 * 637 / 14 would be exactly 227.5 and round to 228, not 227.
    // The volatile variables make each intermediate result be stored as a long double, so both
    // roundings really happen.
    volatile long double quotient = static_cast<long double>(index) / count;
    volatile long double product = quotient * extent;
    return static_cast<int32_t>(std::lrint(product));  // to nearest, ties to even
}

TEST(ScaledEdge, AgreesWithExtendedPrecisionForEveryFieldAndViewSize) {
    if (LDBL_MANT_DIG != 64) {
        GTEST_SKIP() << "long double is not the 64-bit-significand format here";
    }
    int mismatches = 0;
    for (int32_t count = 1; count <= 50; ++count) {
        for (int32_t extent = 1; extent <= 4096; ++extent) {
            for (int32_t i = 0; i <= count; ++i) {
                const int32_t expected = ExtendedPrecisionEdge(i, count, extent);
                // The order of the && operands matters: the counter rises only on a mismatch, and
                // goes on counting after the first ten have been printed.
                if (ScaledEdge(i, count, extent) != expected && ++mismatches <= 10) {
                    ADD_FAILURE() << "edge " << i << " of " << count << " in " << extent
                                  << ": expected " << expected;
                }
            }
        }
    }
    EXPECT_EQ(mismatches, 0);
}

TEST(ScaledEdge, AgreesWithExtendedPrecisionFarBeyondFieldSizes) {
    if (LDBL_MANT_DIG != 64) {
        GTEST_SKIP() << "long double is not the 64-bit-significand format here";
    }
    // The fixed seed makes a failure repeatable with the same standard library.
    std::mt19937 random(20240601);
    std::uniform_int_distribution<int32_t> counts(1, 1 << 30);
    std::uniform_int_distribution<int32_t> extents(1, INT32_MAX);
    for (int n = 0; n < 200000; ++n) {
        const int32_t count = counts(random);
        const int32_t extent = extents(random);
        // The index never exceeds count, so the edge stays within extent and fits an int32_t.
        const int32_t index = std::uniform_int_distribution<int32_t>(0, count)(random);
        ASSERT_EQ(ScaledEdge(index, count, extent), ExtendedPrecisionEdge(index, count, extent))
            << "edge " << index << " of " << count << " in " << extent;
    }
}

using FieldViewGeometry = FormTest;

TEST_F(FieldViewGeometry, EdgesFollowFieldAndViewSize) {
    const TFieldView* view = form->daFieldBox;
    EXPECT_EQ(view->ColumnEdge(5), 318);
    EXPECT_EQ(view->RowEdge(3), 134);
    EXPECT_EQ(view->ColumnEdge(10), 637);
    EXPECT_EQ(view->RowEdge(10), 448);

    // The view pointer is kept across both size changes, so the edges must be those of the current
    // sizes, not of the sizes at construction.
    ResizeField(14, 50);
    EXPECT_EQ(view->ColumnEdge(5), 227);
    EXPECT_EQ(view->RowEdge(50), 448);

    form->daFieldBox->resize(100, 60);
    EXPECT_EQ(view->ColumnEdge(14), 100);
    EXPECT_EQ(view->RowEdge(25), 30);
}

TEST_F(FieldViewGeometry, HitTestFindsTheDrawnCellOrFallsBackToTheFirst) {
    struct Case {
        int X, Y;
        CellCoord cell;
    };
    // Column 1 starts at 64 and row 1 at 45, so (64, 44) is in cell (1, 0) and (63, 45) in cell
    // (0, 1).
    const Case cases[] = {
        {318, 224, {5, 5}},  // the first pixels of cell (5, 5)
        {317, 223, {4, 4}},  // the last pixels of cell (4, 4)
        {0, 0, {0, 0}},       {636, 447, {9, 9}}, {64, 44, {1, 0}},
        {63, 45, {0, 1}},     {-1, 100, {0, 0}},  // left of the view
        {100, -1, {0, 0}},                        // above it
        {637, 100, {0, 0}},                       // at its width
        {600, 448, {0, 0}},                       // at its height
        {5000, 5000, {0, 0}},
    };
    for (const Case& c : cases) {
        const CellCoord hit = form->daFieldBox->PressedCell(c.X, c.Y);
        EXPECT_EQ(hit, c.cell) << "at (" << c.X << ", " << c.Y << ") got (" << hit.x << ", "
                               << hit.y << ")";
    }
}

// The hit test searches the edges; it must pick what a walk over every cell in drawing order
// picks, also where a view narrower than the field gives columns of no width.
TEST_F(FieldViewGeometry, HitTestAgreesWithAWalkOverEveryCell) {
    // The cells in drawing order, column by column, each tested as a press tests it.
    const auto walk = [](int32_t X, int32_t Y, const std::vector<int32_t>& columns,
                         const std::vector<int32_t>& rows) {
        CellCoord hit{0, 0};
        for (std::size_t x = 0; x + 1 < columns.size(); ++x) {
            for (std::size_t y = 0; y + 1 < rows.size(); ++y) {
                // Both ranges are half-open, so a column whose two edges are equal can never
                // match.
                if (columns[x] <= X && X < columns[x + 1] && rows[y] <= Y && Y < rows[y + 1]) {
                    hit = CellCoord{static_cast<int32_t>(x), static_cast<int32_t>(y)};
                    // This leaves only the row loop. The later columns are still tested, but they
                    // start at or beyond this column's right edge and cannot match.
                    break;
                }
            }
        }
        return hit;
    };
    const std::pair<CellCoord, QSize> cases[] = {
        {{10, 10}, {637, 448}}, {{14, 3}, {637, 448}}, {{50, 50}, {637, 448}},
        {{1, 1}, {637, 448}},   {{50, 7}, {30, 20}},   {{3, 50}, {11, 13}},
    };
    for (const auto& [size, view] : cases) {
        ResizeField(size.x, size.y);
        form->daFieldBox->resize(view);
        const std::vector<int32_t> columns = Edges(size.x, view.width());
        const std::vector<int32_t> rows = Edges(size.y, view.height());
        int mismatches = 0;
        // Every row, and every pixel of small views and of every 23rd row.
        for (int32_t Y = -2; Y < view.height() + 2; ++Y) {
            // On wide views most rows test X at -2, 11, 24 and so on up to 635; the pixels past
            // the right border are reached only in the full rows.
            for (int32_t X = -2; X < view.width() + 2;
                 X += (view.width() < 100 || Y % 23 == 0 ? 1 : 13)) {
                const CellCoord expected = walk(X, Y, columns, rows);
                const CellCoord hit = form->daFieldBox->PressedCell(X, Y);
                // The count starts again for each size, so one bad size cannot use up the messages
                // of the next.
                if (!(hit == expected) && ++mismatches <= 5) {
                    ADD_FAILURE() << size.x << " x " << size.y << " on " << view.width() << " x "
                                  << view.height() << " at (" << X << ", " << Y << "): got ("
                                  << hit.x << ", " << hit.y << "), walk gives (" << expected.x
                                  << ", " << expected.y << ")";
                }
            }
        }
    }
}

}  // namespace
