#include "generate.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "fieldtext.h"
#include "path.h"
#include "queue.h"
#include "rules.h"

namespace {

// The field as LoadField reads it: '.' free, '#' wall, 'S' start, 'E' end.
std::vector<std::string> Rows(const GeneratedField& f) {
    // The texts are indexed row first, the cells column first, hence rows[y][x] from cells[x][y].
    std::vector<std::string> rows(static_cast<std::size_t>(f.cells.rows),
                                  std::string(static_cast<std::size_t>(f.cells.columns), '.'));
    for (int32_t x = 0; x < f.cells.columns; ++x) {
        for (int32_t y = 0; y < f.cells.rows; ++y) {
            rows[y][x] = f.cells[x][y] == -1 ? '#' : '.';
        }
    }
    // Written after the cells, so the letters replace what was there. A wall under the start or
    // the end would not show in the text, which is why the profile test looks at the cells
    // themselves.
    rows[f.start.y][f.start.x] = 'S';
    rows[f.end.y][f.end.x] = 'E';
    return rows;
}

constexpr Difficulty Difficulties[] = {Difficulty::Easy, Difficulty::Medium, Difficulty::Hard};

// The same seed gives the same field, and these seeds give these fields on every platform:
// a change of the generator's numbers or of its use of them shows here first.
TEST(Generate, KnownSeedsGiveKnownFields) {
    // Two calls with the same arguments must agree in cells, start and end, for the smallest and
    // the largest seed as well.
    for (const Difficulty d : Difficulties) {
        for (const uint64_t seed : {uint64_t{0}, uint64_t{12345}, ~uint64_t{0}}) {
            const GeneratedField a = GenerateField(seed, d);
            const GeneratedField b = GenerateField(seed, d);
            EXPECT_EQ(a.cells.cells, b.cells.cells);
            EXPECT_EQ(a.start, b.start);
            EXPECT_EQ(a.end, b.end);
        }
    }
    EXPECT_EQ(Rows(GenerateField(12345, Difficulty::Easy)), (std::vector<std::string>{
                                                                ".......#",
                                                                "........",
                                                                "##.#....",
                                                                ".#E#...S",
                                                                "...#....",
                                                            }));
    EXPECT_EQ(Rows(GenerateField(12345, Difficulty::Medium)), (std::vector<std::string>{
                                                                  ".#.......S.",
                                                                  "..#...##...",
                                                                  "..###......",
                                                                  "..######...",
                                                                  "...##......",
                                                                  "E......#...",
                                                                  ".......#...",
                                                              }));
    EXPECT_EQ(Rows(GenerateField(12345, Difficulty::Hard)), (std::vector<std::string>{
                                                                "###S...######",
                                                                "###....######",
                                                                "##.##########",
                                                                "...##########",
                                                                "...##########",
                                                                ".........####",
                                                                "..#.........#",
                                                                "............#",
                                                                "..######...E#",
                                                            }));
}

// Seeds and difficulties give fields of their own, and a series steps through seeds.
TEST(Generate, SeedsAndDifficultiesGiveDifferentFields) {
    // Fifty seeds for each of three difficulties make 150 fields; a set keeps equal ones once, so
    // its size counts the different ones.
    std::set<std::vector<std::string>> seen;
    for (const Difficulty d : Difficulties) {
        for (uint64_t seed = 0; seed < 50; ++seed) {
            seen.insert(Rows(GenerateField(seed, d)));
        }
    }
    EXPECT_GE(seen.size(), 145u);  // a rare repeat of a small easy field is no fault
    // Exercises count from 1, so exercise n of a series uses the first seed plus n - 1; past the
    // largest seed the sum wraps round to 0.
    EXPECT_EQ(ExerciseSeed(100, 1), 100u);
    EXPECT_EQ(ExerciseSeed(100, 3), 102u);
    EXPECT_EQ(ExerciseSeed(~uint64_t{0}, 2), 0u);
}

TEST(Generate, DifficultyNames) {
    for (const Difficulty d : Difficulties) {
        // Each name must lead back to its difficulty. Names are matched by case, and an unknown or
        // empty name gives nothing.
        EXPECT_EQ(DifficultyNamed(DifficultyName(d)), d);
    }
    EXPECT_EQ(DifficultyNamed("Easy"), std::nullopt);
    EXPECT_EQ(DifficultyNamed(""), std::nullopt);
}

// What the program's own wave makes of a generated field, measured as the profiles measure.
struct WaveRun {
    int32_t walls = 0;
    int32_t waves = -1;  // -1: the end was not reached
    int32_t longestQueue = 0;
    int32_t ties = 0;
    int32_t squeezes = 0;
};

// Runs the engine over the field to its end and counts as it goes. The walls and the squeezes are
// counted even when the end is not reached; waves then stays -1 and ties 0, as there is no path to
// look at.
WaveRun RunProgramsWave(const GeneratedField& f) {
    ResetEngine();
    LoadField(Rows(f));
    RecordingView view;
    WaveRun r;
    r.walls = static_cast<int32_t>(std::count(Field.cells.begin(), Field.cells.end(), -1));
    SeedWave(view);
    // After the seeding the queue holds the start alone, and the loop below measures only after a
    // step.
    r.longestQueue = 1;
    while (!WaveDone) {
        doTheWave(view);
        // Head and tail are positions in the queue, so their difference is the number of cells
        // waiting.
        r.longestQueue = std::max(r.longestQueue, CellQueue.tail - CellQueue.head);
    }
    // A place outside the field reads as a wall, so the neighbours of a border cell can be asked
    // for without a check of their own.
    const auto number = [](int32_t x, int32_t y) {
        return areValidCoords(x, y) ? Field[x][y] : -1;
    };
    // Looks at each block of two by two cells for a diagonal gap: two numbered cells at opposite
    // corners with walls at the other two. With numbers at (0, 0) and (1, 1) and walls at (1, 0)
    // and (0, 1), one squeeze is added. The second sum covers the other diagonal, and a block can
    // match only one of them. It needs the finished wave, since only numbered cells count.
    for (int32_t x = 0; x + 1 < FieldWidth; ++x) {
        for (int32_t y = 0; y + 1 < FieldHeight; ++y) {
            r.squeezes += number(x, y) > 0 && number(x + 1, y + 1) > 0 && number(x + 1, y) == -1 &&
                          number(x, y + 1) == -1;
            r.squeezes += number(x + 1, y) > 0 && number(x, y + 1) > 0 && number(x, y) == -1 &&
                          number(x + 1, y + 1) == -1;
        }
    }
    if (number(EndPoint.x, EndPoint.y) <= 0) {
        return r;
    }
    // The start holds 1, so an end with number 5 is 4 waves away.
    r.waves = number(EndPoint.x, EndPoint.y) - 1;
    TracePath(view);
    // Counts the path's cells where the trace had a choice, that is, more than one neighbour with
    // the next lower number. A cell with 5 beside two or three cells with 4 adds one tie. The path
    // runs from the end, and its last cell, the start, is left out as it has nothing lower to go
    // to.
    for (std::size_t i = 0; i + 1 < Path.size(); ++i) {
        int lower = 0;
        for (const CellCoord d : NeighbourOffsets) {
            lower += number(Path[i].x + d.x, Path[i].y + d.y) == number(Path[i].x, Path[i].y) - 1;
        }
        r.ties += lower > 1 ? 1 : 0;
    }
    return r;
}

// Every field of a thousand seeds keeps its difficulty's profile, as the header's table
// states it, measured by the program's own wave and trace: the end reached, the start and the
// end free and apart.
TEST(Generate, EveryFieldKeepsItsProfile) {
    struct Bounds {
        Difficulty d;
        int32_t minWidth, maxWidth, minHeight, maxHeight;
        int32_t minWallPercent, maxWallPercent;
    };
    const Bounds table[] = {
        {Difficulty::Easy, 6, 8, 5, 6, 5, 20},
        {Difficulty::Medium, 9, 11, 7, 8, 12, 30},
        {Difficulty::Hard, 12, 14, 9, 10, 30, 60},
    };
    // One total per difficulty, in the table's order; back() is the one being added to.
    std::vector<int32_t> squeezes, ties;  // over all seeds, by difficulty
    for (const Bounds& b : table) {
        squeezes.push_back(0);
        ties.push_back(0);
        for (uint64_t seed = 0; seed < 1000; ++seed) {
            SCOPED_TRACE(testing::Message() << DifficultyName(b.d) << " seed " << seed);
            const GeneratedField f = GenerateField(seed, b.d);
            const int32_t w = f.cells.columns, h = f.cells.rows, area = w * h;
            const int32_t longer = std::max(w, h);
            // These checks stop the test at once, because the code after them reads cells at the
            // start and the end and runs the wave on the field.
            ASSERT_GE(w, b.minWidth);
            ASSERT_LE(w, b.maxWidth);
            ASSERT_GE(h, b.minHeight);
            ASSERT_LE(h, b.maxHeight);
            ASSERT_EQ(f.cells[f.start.x][f.start.y], 0);
            ASSERT_EQ(f.cells[f.end.x][f.end.y], 0);
            ASSERT_NE(f.start, f.end);
            const WaveRun r = RunProgramsWave(f);
            ASSERT_GE(r.waves, 1) << "the end is not reached";
            // Multiplied out rather than divided, so no rounding loosens the bound: an easy field
            // of 6 by 5 has 30 cells, and 5 to 20 percent means 150 <= 100 * walls <= 600, from 2
            // to 6 walls.
            EXPECT_GE(r.walls * 100, b.minWallPercent * area);
            EXPECT_LE(r.walls * 100, b.maxWallPercent * area);
            // The bounds grow with the field. For an easy field of 8 by 6 the end is 4 to 8 waves
            // away, the queue holds at most 12 cells and the path has at most 4 ties. For a hard
            // one 12 cells long, 12 / 5 gives at least 2 ties.
            switch (b.d) {
                case Difficulty::Easy:
                    EXPECT_GE(2 * r.waves, longer);
                    EXPECT_LE(r.waves, longer);
                    EXPECT_LE(4 * r.longestQueue, area);
                    EXPECT_LE(2 * r.ties, longer);
                    EXPECT_EQ(r.squeezes, 0);
                    break;
                case Difficulty::Medium:
                    EXPECT_GE(r.waves, longer);
                    EXPECT_LE(r.waves, 2 * longer);
                    EXPECT_LE(3 * r.longestQueue, area);
                    EXPECT_GE(r.ties, 1);
                    EXPECT_LE(40 * r.squeezes, area);
                    break;
                case Difficulty::Hard:
                    EXPECT_GE(r.waves, longer);
                    EXPECT_LE(r.waves, 4 * longer);
                    EXPECT_GE(r.ties, std::max(1, longer / 5));
                    EXPECT_GE(r.squeezes, 1);
                    break;
            }
            // The generator's own measure agrees with the program's wave.
            const FieldMeasures m = MeasureField(f.cells, f.start, f.end);
            EXPECT_EQ(m.waves, r.waves);
            EXPECT_EQ(m.longestQueue, r.longestQueue);
            EXPECT_EQ(m.ties, r.ties);
            EXPECT_EQ(m.squeezes, r.squeezes);
            // Added up for the comparison of the difficulties, which holds for the totals and not
            // for single seeds.
            squeezes.back() += r.squeezes;
            ties.back() += r.ties;
        }
    }
    // Each difficulty asks more than the one before, taken over all the seeds.
    EXPECT_LT(squeezes[0], squeezes[1]);
    EXPECT_LT(squeezes[1], squeezes[2]);
    EXPECT_LT(ties[0], ties[1]);
    EXPECT_LT(ties[1], ties[2]);
}

// A size of one's own, up to the largest field: the difficulty's style and relative measures,
// the end reached.
TEST(Generate, AFieldOfOwnSize) {
    for (const Difficulty d : Difficulties) {
        SCOPED_TRACE(DifficultyName(d));
        const GeneratedField f = GenerateField(7, d, 50, 50);
        ASSERT_EQ(f.cells.columns, 50);
        ASSERT_EQ(f.cells.rows, 50);
        const FieldMeasures m = MeasureField(f.cells, f.start, f.end);
        // With true as its last argument FitsProfile accepts a size outside the profile; without
        // it the same measures fail, as 50 by 50 is larger than any difficulty's own fields.
        EXPECT_TRUE(FitsProfile(m, d, true));
        EXPECT_FALSE(FitsProfile(m, d));  // not the profile's own size
        EXPECT_GE(RunProgramsWave(f).waves, 1);
    }
    // Sizes out of range are brought to the nearest allowed one: a width of 1 becomes 6, the least
    // of the easy profile, and a height of 99 becomes MaxFieldSide.
    const GeneratedField small = GenerateField(7, Difficulty::Easy, 1, 99);
    EXPECT_EQ(small.cells.columns, 6);
    EXPECT_EQ(small.cells.rows, MaxFieldSide);
}

// By a rule of its own, a field keeps the profile measured by that rule's wave: for the waves
// from both ends by the path through their meeting, which is as long as the one-way wave's.
TEST(Generate, AFieldByARuleKeepsTheProfileByThatRule) {
    for (const NamedRule& rule : AllRules()) {
        for (const Difficulty d : Difficulties) {
            for (uint64_t seed = 0; seed < 40; ++seed) {
                SCOPED_TRACE(testing::Message()
                             << rule.name << " " << DifficultyName(d) << " seed " << seed);
                const GeneratedField f = GenerateField(seed, d, *rule.rule);
                const FieldMeasures m = MeasureField(f.cells, f.start, f.end, *rule.rule);
                EXPECT_TRUE(FitsProfile(m, d));
                if (rule.id == RuleId::Bidirectional) {
                    EXPECT_EQ(m.waves, MeasureField(f.cells, f.start, f.end).waves);
                }
            }
        }
    }
    // The program's own rule is the default.
    EXPECT_EQ(Rows(GenerateField(5, Difficulty::Hard, EightNeighbours)),
              Rows(GenerateField(5, Difficulty::Hard)));
}

}  // namespace
