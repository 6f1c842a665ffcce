/*
 * Turns the JSON text of a recorded run into a LearnerTrace checked against a given board, or into
 * one TraceFault that names the place in the document where reading stopped. ReadTraceJson parses
 * the bytes and hands the pieces to a Reader, whose methods convert values and record trouble in a
 * shared fault instead of throwing. Since a method may return a partial or default value after a
 * fault, loops and later stages test fault() before going on, and the trace is returned only when
 * no fault was set. Places are built on the way down, such as "steps[2].neighbours[0].cell".
 */
#include "tracejson.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QJsonValue>
#include <QStringList>
#include <cmath>
#include <limits>
#include <optional>
#include <vector>

namespace {

using Kind = TraceFault::Kind;

// The largest whole number a JSON number holds exactly.
constexpr double LargestExact = 9007199254740992.0;

// Reads the parts of a trace, keeping the first fault met.
class Reader {
  public:
    // Keeps a reference, not a copy, so the board must outlive the Reader.
    explicit Reader(const Board& board) : board_(board) {}

    const std::optional<TraceFault>& fault() const { return fault_; }

    // A later call leaves the first fault as it is, so a caller may fail again on the way out
    // without hiding the cause. `low` and `high` mean what the kind needs: the allowed range for
    // NotNumber, the found and the expected value for Mismatch.
    void fail(Kind kind, const QString& where, qint64 low = 0, qint64 high = 0) {
        if (!fault_) {
            fault_ = TraceFault{kind, where, {}, low, high};
        }
    }

    // A whole number from `low` to `high`.
    std::optional<qint64> whole(const QJsonValue& v, const QString& where, qint64 low,
                                qint64 high) {
        const double d = v.toDouble();
        if (!v.isDouble() || !std::isfinite(d) || std::trunc(d) != d ||
            std::fabs(d) > LargestExact || d < static_cast<double>(low) ||
            d > static_cast<double>(high)) {
            fail(Kind::NotNumber, where, low, high);
            return std::nullopt;
        }
        return static_cast<qint64>(d);
    }

    // [x, y]: two whole numbers, a cell inside the field where `inside` asks it.
    std::optional<CellCoord> cell(const QJsonValue& v, const QString& where) {
        const QJsonArray a = v.toArray();
        // Tested here rather than through whole(), so that a bad coordinate is reported as NotCell
        // for the pair and not as NotNumber for one half of it.
        const auto part = [](const QJsonValue& p) {
            const double d = p.toDouble();
            return p.isDouble() && std::isfinite(d) && std::trunc(d) == d &&
                   std::fabs(d) <= LargestExact;
        };
        if (!v.isArray() || a.size() != 2 || !part(a[0]) || !part(a[1])) {
            fail(Kind::NotCell, where);
            return std::nullopt;
        }
        const double x = a[0].toDouble();
        const double y = a[1].toDouble();
        // Compared while still doubles: a coordinate such as 4294967296 does not fit int32_t and
        // must be refused before the narrowing. On a field 10 wide, x = 9 passes and x = 10 is
        // Outside.
        if (x < 0 || y < 0 || x >= board_.width || y >= board_.height) {
            fail(Kind::Outside, where);
            return std::nullopt;
        }
        return CellCoord{static_cast<int32_t>(x), static_cast<int32_t>(y)};
    }

    // A list of cells.
    std::vector<CellCoord> cells(const QJsonValue& v, const QString& where) {
        std::vector<CellCoord> found;
        if (!v.isArray()) {
            fail(Kind::NotList, where);
            return found;
        }
        const QJsonArray a = v.toArray();
        // Stops at the first bad cell, so the list may be short; the caller has to ask fault()
        // before using it.
        for (qsizetype i = 0; i < a.size() && !fault_; ++i) {
            if (const auto c = cell(a[i], Place(where, i))) {
                found.push_back(*c);
            }
        }
        return found;
    }

    // A member that must be the field's, where told.
    void sameNumber(const QJsonObject& o, const char* key, int32_t field) {
        // A member left out is accepted; only one that is present must agree.
        if (!o.contains(QLatin1String(key)) || fault_) {
            return;
        }
        const QString where = QLatin1String(key);
        // A width of 0 or "10" in quotes is a NotNumber fault; a Mismatch needs a valid number
        // that differs from the field's.
        if (const auto n = whole(o.value(where), where, 1, std::numeric_limits<int32_t>::max());
            n && *n != field) {
            fail(Kind::Mismatch, where, *n, field);
        }
    }

    void samePoint(const QJsonObject& o, const char* key, CellCoord field) {
        if (!o.contains(QLatin1String(key)) || fault_) {
            return;
        }
        const QString where = QLatin1String(key);
        if (const auto c = cell(o.value(where), where); c && !(*c == field)) {
            fail(Kind::Mismatch, where);
            // fault_ is sure to hold a value, and this very mismatch: it was empty on entry,
            // cell() succeeded, and fail() has just set it.
            fault_->fieldCell = field;
        }
    }

    TraceStep step(const QJsonValue& v, const QString& where) {
        TraceStep s;
        if (!v.isObject()) {
            fail(Kind::NotObject, where);
            return s;
        }
        const QJsonObject o = v.toObject();
        const QString takenAt = where + QStringLiteral(".taken");
        if (!o.contains(QLatin1String("taken"))) {
            fail(Kind::Missing, takenAt);
            return s;
        }
        // "taken" must be present but may be null, which leaves s.taken unset.
        if (!o.value(QLatin1String("taken")).isNull()) {
            s.taken = cell(o.value(QLatin1String("taken")), takenAt);
        }
        // "queued" wins over "neighbours" when a step has both; the neighbours are then not read
        // or checked.
        if (o.contains(QLatin1String("queued"))) {
            // One cell, as the seeding prints it, or a list of them.
            const QJsonValue q = o.value(QLatin1String("queued"));
            const QString at = where + QStringLiteral(".queued");
            const QJsonArray a = q.toArray();
            // The first element tells the forms apart: [3, 1] is one cell, [[3, 1], [4, 1]] a
            // list. An empty array goes to cells() and queues nothing.
            if (q.isArray() && !a.isEmpty() && !a[0].isArray()) {
                if (const auto c = cell(q, at)) {
                    s.queued.push_back(*c);
                }
            } else {
                s.queued = cells(q, at);
            }
        } else if (o.contains(QLatin1String("neighbours"))) {
            neighbours(o.value(QLatin1String("neighbours")), where + QStringLiteral(".neighbours"),
                       s);
        }
        if (o.contains(QLatin1String("alsoQueued"))) {
            if (const auto c = cell(o.value(QLatin1String("alsoQueued")),
                                    where + QStringLiteral(".alsoQueued"))) {
                s.queued.push_back(*c);
                // s.numbers is either empty or as long as s.queued, entry for entry, with -1 for a
                // number not given. Without this padding the two would fall out of step.
                if (!s.numbers.empty()) {
                    s.numbers.push_back(-1);
                }
            }
        }
        return s;
    }

    std::optional<CellGrid> numbers(const QJsonValue& v) {
        const QString where = QStringLiteral("numbers");
        if (!v.isArray()) {
            fail(Kind::NotList, where);
            return std::nullopt;
        }
        const QJsonArray rows = v.toArray();
        // Height is checked against the rows and width against each row, so the indexing below
        // stays within both arrays.
        if (rows.size() != board_.height) {
            fail(Kind::Mismatch, where, rows.size(), board_.height);
            return std::nullopt;
        }
        CellGrid grid;
        grid.redim(board_.width, board_.height);
        for (int32_t y = 0; y < board_.height && !fault_; ++y) {
            const QString rowAt = Place(where, y);
            if (!rows[y].isArray()) {
                fail(Kind::NotList, rowAt);
                break;
            }
            const QJsonArray row = rows[y].toArray();
            if (row.size() != board_.width) {
                fail(Kind::Mismatch, rowAt, row.size(), board_.width);
                break;
            }
            for (int32_t x = 0; x < board_.width && !fault_; ++x) {
                if (const auto n =
                        whole(row[x], Place(rowAt, x), std::numeric_limits<int32_t>::min(),
                              std::numeric_limits<int32_t>::max())) {
                    // The JSON is listed row by row, but the grid takes the column first:
                    // numbers[2][5] goes to grid[5][2].
                    grid[x][y] = static_cast<int32_t>(*n);
                }
            }
        }
        return grid;
    }

    static QString Place(const QString& where, qsizetype i) {
        return where + QLatin1Char('[') + QString::number(i) + QLatin1Char(']');
    }

  private:
    // The neighbours as --solve --json --steps prints them: those found "queued" are the
    // step's queued cells.
    void neighbours(const QJsonValue& v, const QString& where, TraceStep& s) {
        if (!v.isArray()) {
            fail(Kind::NotList, where);
            return;
        }
        const QJsonArray a = v.toArray();
        for (qsizetype i = 0; i < a.size() && !fault_; ++i) {
            const QString at = Place(where, i);
            if (!a[i].isObject()) {
                fail(Kind::NotObject, at);
                return;
            }
            const QJsonObject n = a[i].toObject();
            const QString found = n.value(QLatin1String("found")).toString();
            static const QStringList known{QStringLiteral("outside"), QStringLiteral("wall"),
                                           QStringLiteral("numbered"), QStringLiteral("queued"),
                                           QStringLiteral("refused")};
            // A "found" that is absent or not a string reads as an empty string, which is not in
            // the list, and so is a fault too.
            if (!known.contains(found)) {
                fail(Kind::NotFound, at + QStringLiteral(".found"));
                return;
            }
            // Skipped before its cell is read, so a neighbour beyond the edge, whose coordinates
            // cell() would refuse, does no harm.
            if (found != QLatin1String("queued")) {
                continue;
            }
            if (!n.contains(QLatin1String("cell"))) {
                fail(Kind::Missing, at + QStringLiteral(".cell"));
                return;
            }
            const auto c = cell(n.value(QLatin1String("cell")), at + QStringLiteral(".cell"));
            int32_t number = -1;
            if (n.contains(QLatin1String("number"))) {
                // An absent number stays -1. A bad one gives -1 as well, but whole() has then set
                // the fault, which ends the loop and discards the trace.
                number = static_cast<int32_t>(whole(n.value(QLatin1String("number")),
                                                    at + QStringLiteral(".number"), 1,
                                                    std::numeric_limits<int32_t>::max())
                                                  .value_or(-1));
            }
            if (c) {
                s.queued.push_back(*c);
                s.numbers.push_back(number);
            }
        }
    }

    const Board& board_;
    std::optional<TraceFault> fault_;
};

}  // namespace

std::variant<LearnerTrace, TraceFault> ReadTraceJson(const QByteArray& bytes, const Board& board) {
    // Checked before parsing, so an oversized input costs no parse; exactly MaxTraceBytes is still
    // accepted.
    if (bytes.size() > MaxTraceBytes) {
        return TraceFault{Kind::TooLarge, {}, {}, 0, MaxTraceBytes};
    }
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError) {
        // For NotJson, `low` carries the parser's byte offset and the text its message.
        return TraceFault{Kind::NotJson, {}, error.errorString(), error.offset, 0};
    }
    Reader read(board);
    if (!document.isObject()) {
        read.fail(Kind::NotObject, {});
        return *read.fault();
    }
    const QJsonObject top = document.object();
    read.sameNumber(top, "width", board.width);
    read.sameNumber(top, "height", board.height);
    read.samePoint(top, "start", board.start);
    read.samePoint(top, "end", board.end);
    LearnerTrace trace;
    const QString stepsAt = QStringLiteral("steps");
    if (!read.fault() && !top.contains(stepsAt)) {
        read.fail(Kind::Missing, stepsAt);
    } else if (!read.fault() && !top.value(stepsAt).isArray()) {
        read.fail(Kind::NotList, stepsAt);
    }
    // Empty when "steps" is missing or not an array, and the loop tests the fault besides.
    const QJsonArray steps = top.value(stepsAt).toArray();
    for (qsizetype i = 0; i < steps.size() && !read.fault(); ++i) {
        trace.steps.push_back(read.step(steps[i], Reader::Place(stepsAt, i)));
    }
    const QJsonValue numbers = top.value(QLatin1String("numbers"));
    // A null "numbers" counts as absent.
    if (!read.fault() && !numbers.isUndefined() && !numbers.isNull()) {
        trace.numbers = read.numbers(numbers);
    }
    const QJsonValue path = top.value(QLatin1String("path"));
    // Here null differs from absent: null stores an empty path, while a missing member leaves
    // trace.path as it was constructed.
    if (!read.fault() && !path.isUndefined()) {
        trace.path =
            path.isNull() ? std::vector<CellCoord>{} : read.cells(path, QStringLiteral("path"));
    }
    if (read.fault()) {
        return *read.fault();
    }
    return trace;
}
