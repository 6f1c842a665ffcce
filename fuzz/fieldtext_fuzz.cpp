// libFuzzer target for the field-file text in memory: the reader of numbers and lines, the
// field parser and the writer, without any file access.
// - The first numbers and line skips read from the whole input and from a source that
//   gives it in small pieces are the same, up to the same error.
// - ParseFieldFile gives the same field or the same error either way; a field it gives
//   has 1 to 50 by 1 to 50 cells.
// - The writer's text for that field reads back as the same sizes, walls and points.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "fielderror.h"
#include "fieldformat.h"
#include "fieldsnapshot.h"
#include "fuzzcheck.h"

namespace {

// The source of a piecewise reader: `bytes` in pieces of at most `piece` bytes.
FieldTextReader::Source InPieces(std::string_view bytes, std::size_t piece) {
    return [bytes, piece, offset = std::size_t{0}](char* buffer, std::size_t size) mutable {
        const std::size_t n = std::min({piece, size, bytes.size() - offset});
        bytes.copy(buffer, n, offset);
        offset += n;
        return n;
    };
}

// What the first numbers of the input give, read with a SkipLine after every
// `skipEvery`-th: the numbers, then the number of the error that ended them, if any. The
// parse covers the rest of the input; the bound keeps this part cheap.
std::vector<int64_t> ReadNumbers(FieldTextReader& in, std::size_t skipEvery) {
    constexpr std::size_t Count = 64;
    std::vector<int64_t> read;
    read.reserve(Count + 1);
    try {
        for (std::size_t i = 1; i <= Count; ++i) {
            read.push_back(in.ReadNumber());
            if (i % skipEvery == 0) {
                in.SkipLine();
            }
        }
    } catch (const FieldFileError& e) {
        read.push_back((int64_t{1} << 40) | e.code());  // apart from every number
    }
    return read;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const std::size_t piece = 1 + size % 7;
    const std::size_t skipEvery = 1 + size % 5;
    FieldTextReader whole(bytes);
    FieldTextReader pieces(InPieces(bytes, piece));
    Check(ReadNumbers(whole, skipEvery) == ReadNumbers(pieces, skipEvery),
          "numbers read in pieces differ from those read whole");

    Outcome parsed;
    std::optional<FieldFileContent> content;
    try {
        FieldTextReader in(bytes);
        content = ParseFieldFile(in);
        parsed.field = TakeFieldSnapshot(*content);
    } catch (const FieldFileError& e) {
        parsed.error = e.code();
    }
    Check(ParseFromMemory(bytes, piece) == parsed, "a field read in pieces differs");
    if (!content) {
        // Within the size limit only the content can be wrong.
        Check(parsed.error == IoInvalidNumericInput, "an error other than invalid numeric input");
        return 0;
    }
    const FieldSnapshot& field = *parsed.field;
    Check(field.width >= 1 && field.width <= 50 && field.height >= 1 && field.height <= 50,
          "a size outside 1 to 50");
    Check(field.columns == field.width && field.rows == field.height &&
              field.cells.size() == static_cast<size_t>(field.width) * field.height,
          "the cells do not match the sizes");

    const std::string text = FormatFieldFile(*content);
    FieldSnapshot expected = field;
    for (int32_t& v : expected.cells) {
        v = v == -1 ? -1 : 0;  // only walls are written
    }
    FieldTextReader written(text);
    Check(TakeFieldSnapshot(ParseFieldFile(written)) == expected,
          "the writer's text reads back with other sizes, walls or points");
    return 0;
}
