// libFuzzer target for the field-file text in memory: the reader of numbers and lines, the
// field parser and the writer, without any file access.
// - The first numbers and line skips read from the whole input and from a source that
//   gives it in small pieces are the same, up to the same error.
// - ParseFieldFile gives the same field or the same error either way; a field it gives
//   has 1 to 50 by 1 to 50 cells.
// - The writer's text for that field reads back as the same sizes, walls and points.
// Buffers are kept from one input to the next.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <utility>

#include "fielderror.h"
#include "fieldformat.h"
#include "fuzzcheck.h"

namespace {

// The source of a piecewise reader: `bytes` in pieces of at most `piece` bytes. The source
// keeps only a pointer to them, small enough for std::function to hold without allocating.
struct Pieces {
    std::string_view bytes;
    std::size_t piece;
};

FieldTextReader::Source InPieces(Pieces& pieces) {
    return [&pieces](char* buffer, std::size_t size) {
        const std::size_t n = std::min(std::min(pieces.piece, size), pieces.bytes.size());
        std::memcpy(buffer, pieces.bytes.data(), n);
        pieces.bytes.remove_prefix(n);
        return n;
    };
}

// The first numbers of the input, read with a SkipLine after every `skipEvery`-th, then
// the number of the error that ended them, if any. The parse covers the rest of the
// input; the bound keeps this part cheap.
struct Numbers {
    static constexpr std::size_t Count = 64;
    int32_t values[Count] = {};
    std::size_t read = 0;
    IoError error = IoSuccess;

    bool operator==(const Numbers& other) const {
        return read == other.read && error == other.error &&
               std::equal(values, values + read, other.values);
    }
};

Numbers ReadNumbers(FieldTextReader& in, std::size_t skipEvery) {
    Numbers numbers;
    while (numbers.read < Numbers::Count) {
        numbers.error = in.ReadNumber(numbers.values[numbers.read]);
        if (numbers.error != IoSuccess) {
            break;
        }
        if (++numbers.read % skipEvery == 0 && (numbers.error = in.SkipLine()) != IoSuccess) {
            break;
        }
    }
    return numbers;
}

bool SameField(const FieldFileContent& a, const FieldFileContent& b) {
    return a.width == b.width && a.height == b.height && a.cells.columns == b.cells.columns &&
           a.cells.rows == b.cells.rows && a.cells.cells == b.cells.cells && a.start == b.start &&
           a.end == b.end;
}

}  // namespace

// ASan fills the first 4 KiB of every block it hands out, which here is mostly the 8 KiB
// buffer of each piecewise reader: more time than the reading itself, and no fault is found
// by it. Its quarantine of freed blocks (256 MB by default) made each run's buffer land on
// memory not touched for thousands of runs, a page fault a run; 16 MB still holds the
// blocks of the last two thousand runs. Every sanitizer check stays on.
// NOLINTNEXTLINE(bugprone-reserved-identifier): the name ASan looks for
extern "C" const char* __asan_default_options() {
    return "max_malloc_fill_size=0:quarantine_size_mb=16";
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Kept across inputs, so that the cells are not allocated anew each time.
    static FieldFileContent whole;
    static FieldFileContent pieces;
    static FieldFileContent written;
    // The last field the writer's text was checked for: the text depends on nothing else,
    // and the fuzzer tries many inputs that read as the same field.
    static FieldFileContent roundTripped;

    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    // The input's own last byte picks the piece size and which of the two reads is also
    // made in pieces, so the fuzzer steers both; one piecewise reader a run keeps it cheap.
    const unsigned pick = size == 0 ? 0 : data[size - 1];
    const std::size_t piece = 1 + pick % 7;
    const bool numbersInPieces = (pick / 7) % 2 == 0;
    const std::size_t skipEvery = 1 + size % 5;

    if (numbersInPieces) {
        FieldTextReader numbersWhole(bytes);
        Pieces source{bytes, piece};
        FieldTextReader numbersPieces(InPieces(source));
        Check(ReadNumbers(numbersPieces, skipEvery) == ReadNumbers(numbersWhole, skipEvery),
              "numbers read in pieces differ from those read whole");
    }

    FieldTextReader inWhole(bytes);
    const IoError error = ParseFieldFile(inWhole, whole);
    if (!numbersInPieces) {
        Pieces source{bytes, piece};
        FieldTextReader inPieces(InPieces(source));
        const IoError piecesError = ParseFieldFile(inPieces, pieces);
        Check(error == piecesError, "a field read in pieces gives another error");
        Check(error != IoSuccess || SameField(whole, pieces), "a field read in pieces differs");
    }
    if (error != IoSuccess) {
        // Within the size limit only the content can be wrong.
        Check(error == IoInvalidNumericInput, "an error other than invalid numeric input");
        return 0;
    }
    Check(whole.width >= 1 && whole.width <= 50 && whole.height >= 1 && whole.height <= 50,
          "a size outside 1 to 50");
    Check(whole.cells.columns == whole.width && whole.cells.rows == whole.height &&
              whole.cells.cells.size() == static_cast<size_t>(whole.width) * whole.height,
          "the cells do not match the sizes");

    for (int32_t& v : whole.cells.cells) {
        v = v == -1 ? -1 : 0;  // only walls are written
    }
    if (SameField(whole, roundTripped)) {
        return 0;
    }
    const std::string text = FormatFieldFile(whole);
    FieldTextReader inWritten(text);
    Check(ParseFieldFile(inWritten, written) == IoSuccess, "the writer's text does not read back");
    Check(SameField(whole, written),
          "the writer's text reads back with other sizes, walls or points");
    std::swap(roundTripped, whole);
    return 0;
}
