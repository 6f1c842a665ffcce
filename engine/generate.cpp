#include "generate.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <vector>

#include "run.h"
#include "silentview.h"

namespace {

// SplitMix64: small, fast, and the same numbers everywhere. A number below n is taken as the
// remainder, whose slight bias does not matter here and which every platform computes alike.
class Random {
  public:
    explicit Random(uint64_t seed) : state_(seed) {}
    uint64_t next() {
        uint64_t z = (state_ += 0x9E3779B97F4A7C15ULL);
        z = (z ^ (z >> 30U)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27U)) * 0x94D049BB133111EBULL;
        return z ^ (z >> 31U);
    }
    // 0 to n - 1, for n > 0.
    int32_t below(int32_t n) { return static_cast<int32_t>(next() % static_cast<uint64_t>(n)); }
    int32_t between(int32_t low, int32_t high) { return low + below(high - low + 1); }

  private:
    uint64_t state_;
};

struct Profile {
    int32_t minWidth, maxWidth, minHeight, maxHeight;
    int32_t minWallPercent, maxWallPercent;
    // The waves from the start to the end, in halves of the longer side.
    int32_t minWaveHalves, maxWaveHalves;
    // The longest queue at most area / queueDivisor; 0: any.
    int32_t queueDivisor;
    // Ties: at most longer side / fewTiesDivisor, at least minTies and longer side /
    // tieDivisor (a divisor 0: no such bound).
    int32_t fewTiesDivisor, minTies, tieDivisor;
    // Squeezes: at least minSqueezes, at most area / squeezeDivisor (0: any).
    int32_t minSqueezes, squeezeDivisor, maxSqueezes;
};

// The table in generate.h, row for row. maxSqueezes applies when squeezeDivisor is 0.
constexpr std::array<Profile, 3> Profiles{{
    {6, 8, 5, 6, 5, 20, 1, 2, 4, 2, 0, 0, 0, 0, 0},
    {9, 11, 7, 8, 12, 30, 2, 4, 3, 0, 1, 0, 0, 40, 0},
    {12, 14, 9, 10, 30, 60, 2, 8, 0, 0, 1, 5, 1, 0, -1},
}};

const Profile& ProfileOf(Difficulty d) {
    return Profiles[static_cast<std::size_t>(d)];
}

std::size_t At(const CellGrid& g, int32_t x, int32_t y) {
    return static_cast<std::size_t>(x) * static_cast<std::size_t>(g.rows) +
           static_cast<std::size_t>(y);
}

bool Inside(const CellGrid& g, int32_t x, int32_t y) {
    return x >= 0 && x < g.columns && y >= 0 && y < g.rows;
}

// A wave by `rule` from `start` over `cells` as the program runs it, to its end, on a board of
// its own; and the most cells that waited in the queue at once.
struct Wave {
    WaveRun run;
    int32_t longestQueue = 0;
};

Wave RunWave(const CellGrid& cells, CellCoord start, CellCoord end, const WaveRule& rule) {
    Wave w{WaveRun(Board{cells.columns, cells.rows, cells, start, end}, rule)};
    // Room for every cell at once: many fields are measured, and growing slot by slot shows.
    w.run.queue.items.reserve(cells.cells.size() + 1);
    SilentView view;
    w.run.seed(view);
    w.longestQueue = 1;
    while (!w.run.done) {
        w.run.step(view);
        w.longestQueue = std::max(w.longestQueue, w.run.waiting());
    }
    return w;
}

int32_t CountWalls(const CellGrid& cells) {
    return static_cast<int32_t>(std::count(cells.cells.begin(), cells.cells.end(), -1));
}

bool IsWall(const CellGrid& g, int32_t x, int32_t y) {
    return Inside(g, x, y) && g.cells[At(g, x, y)] == -1;
}

// A wall at (x, y) would touch another only at a corner, leaving a squeeze between them.
bool MakesSqueeze(const CellGrid& g, int32_t x, int32_t y) {
    for (const int32_t dx : {-1, 1}) {
        for (const int32_t dy : {-1, 1}) {
            if (IsWall(g, x + dx, y + dy) && !IsWall(g, x + dx, y) && !IsWall(g, x, y + dy)) {
                return true;
            }
        }
    }
    return false;
}

// Scattered single walls up to `target`, none touching another only at a corner.
void ScatterWalls(CellGrid& g, Random& random, int32_t target) {
    const auto area = static_cast<int32_t>(g.cells.size());
    for (int32_t walls = CountWalls(g), tries = 0; walls < target && tries < 16 * area; ++tries) {
        const int32_t i = random.below(area);
        int32_t& cell = g.cells[static_cast<std::size_t>(i)];
        if (cell == 0 && !MakesSqueeze(g, i / g.rows, i % g.rows)) {
            cell = -1;
            ++walls;
        }
    }
}

// Straight wall segments of 2 to 4 cells, and some single walls, up to `target`.
void SegmentWalls(CellGrid& g, Random& random, int32_t target) {
    int32_t walls = CountWalls(g);
    while (walls < target) {
        int32_t x = random.below(g.columns);
        int32_t y = random.below(g.rows);
        const bool across = random.below(2) == 0;
        const int32_t length = random.below(3) == 0 ? 1 : random.between(2, 4);
        for (int32_t i = 0; i < length && walls < target && Inside(g, x, y); ++i) {
            if (g.cells[At(g, x, y)] == 0) {
                g.cells[At(g, x, y)] = -1;
                ++walls;
            }
            (across ? x : y) += 1;
        }
    }
}

// Rock with rooms cut into it, each joined to the one before by a corridor that steps
// diagonally where it can, which leaves squeezes between the rock's corners. Returns the
// first room's top left cell.
CellCoord RoomsAndCorridors(CellGrid& g, Random& random) {
    std::fill(g.cells.begin(), g.cells.end(), -1);
    const int32_t rooms = 3 + static_cast<int32_t>(g.cells.size()) / 40;
    CellCoord first{0, 0};
    CellCoord previous{-1, -1};
    for (int32_t i = 0; i < rooms; ++i) {
        const int32_t w = random.between(2, 4);
        const int32_t h = random.between(2, 3);
        const int32_t left = random.below(g.columns - w + 1);
        const int32_t top = random.below(g.rows - h + 1);
        for (int32_t x = left; x < left + w; ++x) {
            for (int32_t y = top; y < top + h; ++y) {
                g.cells[At(g, x, y)] = 0;
            }
        }
        const CellCoord door{left + random.below(w), top + random.below(h)};
        if (i == 0) {
            first = CellCoord{left, top};
        } else {
            CellCoord c = previous;
            while (!(c == door)) {
                const int32_t dx = (door.x > c.x) - (door.x < c.x);
                const int32_t dy = (door.y > c.y) - (door.y < c.y);
                // Now and then one side at a time, so that corridors also bend.
                if (dx != 0 && dy != 0 && random.below(3) == 0) {
                    if (random.below(2) == 0) {
                        c.x += dx;
                    } else {
                        c.y += dy;
                    }
                } else {
                    c.x += dx;
                    c.y += dy;
                }
                g.cells[At(g, c.x, c.y)] = 0;
            }
        }
        previous = door;
    }
    return first;
}

CellCoord RandomFreeCell(const CellGrid& g, Random& random) {
    const auto area = static_cast<int32_t>(g.cells.size());
    for (;;) {
        const int32_t i = random.below(area);
        if (g.cells[static_cast<std::size_t>(i)] == 0) {
            return CellCoord{i / g.rows, i % g.rows};
        }
    }
}

int32_t LongerSide(const FieldMeasures& m) {
    return std::max(m.width, m.height);
}

// The bounds of the waves from start to end for a field of this longer side.
int32_t MinWaves(const Profile& p, int32_t longer) {
    return (p.minWaveHalves * longer + 1) / 2;
}
int32_t MaxWaves(const Profile& p, int32_t longer) {
    return p.maxWaveHalves * longer / 2;
}

// One attempt at a field of the given size in the difficulty's style; nothing when its free
// cells leave no end at the profile's distance from the start.
std::optional<GeneratedField> Attempt(Random& random, Difficulty difficulty, int32_t width,
                                      int32_t height, const WaveRule& rule) {
    const Profile& p = ProfileOf(difficulty);
    GeneratedField f;
    f.cells.redim(width, height);
    const int32_t area = width * height;
    const int32_t wallTarget =
        random.between((area * p.minWallPercent + 99) / 100, area * p.maxWallPercent / 100);
    CellCoord start{-1, -1};
    switch (difficulty) {
        case Difficulty::Easy:
            ScatterWalls(f.cells, random, wallTarget);
            start = RandomFreeCell(f.cells, random);
            break;
        case Difficulty::Medium:
            SegmentWalls(f.cells, random, wallTarget);
            start = RandomFreeCell(f.cells, random);
            break;
        case Difficulty::Hard: {
            const CellCoord room = RoomsAndCorridors(f.cells, random);
            start = CellCoord{room.x + random.below(2), room.y + random.below(2)};
            break;
        }
    }
    // The end is yet to be chosen: the rule's wave from the start alone.
    WaveRule fromStart = rule;
    fromStart.fromBothEnds = false;
    const Wave wave = RunWave(f.cells, start, CellCoord{-1, -1}, fromStart);
    const int32_t longer = std::max(width, height);
    std::vector<CellCoord> ends;
    for (int32_t x = 0; x < width; ++x) {
        for (int32_t y = 0; y < height; ++y) {
            const int32_t waves = wave.run.board.cells[x][y] - 1;
            if (waves >= std::max(1, MinWaves(p, longer)) && waves <= MaxWaves(p, longer)) {
                ends.push_back(CellCoord{x, y});
            }
        }
    }
    if (ends.empty()) {
        return std::nullopt;
    }
    f.start = start;
    f.end = ends[static_cast<std::size_t>(random.below(static_cast<int32_t>(ends.size())))];
    return f;
}

GeneratedField Generate(uint64_t seed, Difficulty difficulty, std::optional<CellCoord> size,
                        const WaveRule& rule) {
    // Each difficulty its own stream, so that one seed gives three unrelated fields.
    Random random(seed ^ (0xD1B54A32D192ED03ULL * (static_cast<uint64_t>(difficulty) + 1)));
    const Profile& p = ProfileOf(difficulty);
    std::optional<GeneratedField> kept;
    // Far from the profile's own sizes a profile may be out of reach: after this many
    // attempts the last field whose end was reached is taken as it is.
    constexpr int MaxAttempts = 20000;
    for (int attempt = 0; attempt < MaxAttempts; ++attempt) {
        const int32_t width = size ? size->x : random.between(p.minWidth, p.maxWidth);
        const int32_t height = size ? size->y : random.between(p.minHeight, p.maxHeight);
        std::optional<GeneratedField> f = Attempt(random, difficulty, width, height, rule);
        if (!f) {
            continue;
        }
        if (FitsProfile(MeasureField(f->cells, f->start, f->end, rule), difficulty,
                        size.has_value())) {
            return std::move(*f);
        }
        kept = std::move(f);
    }
    if (kept) {
        return std::move(*kept);
    }
    // Never met in practice; a free field keeps the promise of a reachable end.
    GeneratedField open;
    const CellCoord s = size.value_or(CellCoord{p.minWidth, p.minHeight});
    open.cells.redim(s.x, s.y);
    open.start = CellCoord{0, 0};
    open.end = CellCoord{s.x - 1, s.y - 1};
    return open;
}

}  // namespace

std::string_view DifficultyName(Difficulty difficulty) {
    switch (difficulty) {
        case Difficulty::Easy:
            return "easy";
        case Difficulty::Medium:
            return "medium";
        case Difficulty::Hard:
            return "hard";
    }
    return "";
}

std::optional<Difficulty> DifficultyNamed(std::string_view name) {
    for (const Difficulty d : {Difficulty::Easy, Difficulty::Medium, Difficulty::Hard}) {
        if (DifficultyName(d) == name) {
            return d;
        }
    }
    return std::nullopt;
}

FieldMeasures MeasureField(const CellGrid& cells, CellCoord start, CellCoord end,
                           const WaveRule& rule) {
    FieldMeasures m;
    m.width = cells.columns;
    m.height = cells.rows;
    m.walls = CountWalls(cells);
    if (!Inside(cells, start.x, start.y) || !Inside(cells, end.x, end.y)) {
        return m;
    }
    Wave wave = RunWave(cells, start, end, rule);
    m.longestQueue = wave.longestQueue;
    const auto number = [&](int32_t x, int32_t y) {
        return Inside(cells, x, y) ? wave.run.board.cells[x][y] : -1;
    };
    for (int32_t x = 0; x + 1 < m.width; ++x) {
        for (int32_t y = 0; y + 1 < m.height; ++y) {
            const bool fallingWalls = number(x + 1, y) == -1 && number(x, y + 1) == -1;
            const bool risingWalls = number(x, y) == -1 && number(x + 1, y + 1) == -1;
            if (fallingWalls && number(x, y) > 0 && number(x + 1, y + 1) > 0) {
                ++m.squeezes;
            }
            if (risingWalls && number(x + 1, y) > 0 && number(x, y + 1) > 0) {
                ++m.squeezes;
            }
        }
    }
    // The trace from the end, as Hilight Path walks it; a one-way wave's path is as long as
    // the end's number, and the path of waves from both ends goes through their meeting.
    SilentView view;
    wave.run.trace(view);
    m.reached = wave.run.pathShown;
    if (!m.reached) {
        return m;
    }
    m.waves = static_cast<int32_t>(wave.run.path.size()) - 1;
    for (const TraceChoice& choice : wave.run.pathChoices()) {
        m.ties += choice.lowerCount > 1 ? 1 : 0;
    }
    return m;
}

bool FitsProfile(const FieldMeasures& m, Difficulty difficulty, bool ownSize) {
    const Profile& p = ProfileOf(difficulty);
    const int32_t area = m.width * m.height;
    const int32_t longer = LongerSide(m);
    const bool sized = ownSize || (m.width >= p.minWidth && m.width <= p.maxWidth &&
                                   m.height >= p.minHeight && m.height <= p.maxHeight);
    const bool walls =
        m.walls * 100 >= area * p.minWallPercent && m.walls * 100 <= area * p.maxWallPercent;
    const bool waves =
        m.reached && m.waves >= std::max(1, MinWaves(p, longer)) && m.waves <= MaxWaves(p, longer);
    const bool queue = p.queueDivisor == 0 || m.longestQueue * p.queueDivisor <= area;
    const bool ties = (p.fewTiesDivisor == 0 || m.ties <= longer / p.fewTiesDivisor) &&
                      m.ties >= p.minTies && (p.tieDivisor == 0 || m.ties >= longer / p.tieDivisor);
    const bool squeezes =
        m.squeezes >= p.minSqueezes &&
        (p.squeezeDivisor != 0 ? m.squeezes <= area / p.squeezeDivisor
                               : p.maxSqueezes < 0 || m.squeezes <= p.maxSqueezes);
    return sized && walls && waves && queue && ties && squeezes;
}

GeneratedField GenerateField(uint64_t seed, Difficulty difficulty, const WaveRule& rule) {
    return Generate(seed, difficulty, std::nullopt, rule);
}

GeneratedField GenerateField(uint64_t seed, Difficulty difficulty, int32_t width, int32_t height,
                             const WaveRule& rule) {
    const auto side = [](int32_t s) { return std::clamp<int32_t>(s, 6, MaxFieldSide); };
    return Generate(seed, difficulty, CellCoord{side(width), side(height)}, rule);
}

uint64_t ExerciseSeed(uint64_t seed, int32_t number) {
    return seed + static_cast<uint64_t>(number - 1);  // wraps, as unsigned numbers do
}
