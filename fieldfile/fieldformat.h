#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "cellcoord.h"
#include "field.h"
#include "fielderror.h"

// The field-file text without any file access: the writer's bytes, and the reader of
// numbers and line ends that the file reader runs over the bytes of a file.

// The largest field file that is read: the largest the program writes is under 8 KiB and
// no hand-made one comes near a megabyte, while reading gigabytes would freeze the window.
inline constexpr std::size_t MaxFieldFileSize = std::size_t{16} * 1024 * 1024;

// A field as a field file holds it: what the reader gives, before it replaces the current
// field, and what the writer takes.
using FieldFileContent = Board;

// The bytes of a field file for `field`: "W H", one line per row with "-1 " for a wall
// and "0 " for every other value, then the start and the end point; every line ends in
// CR LF. The cells must hold width x height values.
std::string FormatFieldFile(const FieldFileContent& field);

// Reads numbers and skips lines of field-file text. A byte of code 26 is the end of the
// file: nothing after it is read, and every later read meets the end again. Errors are
// returned, not thrown: most inputs a fuzzer tries are refused, and a throw costs far more
// than the read. ReadFieldFile throws the error that a read ends with; only the source's
// own exceptions pass through the reader.
class FieldTextReader {
  public:
    // Puts the next bytes of the input into `buffer` (at most `size`) and returns how
    // many; 0 at the end of the input. It may throw, and the reader passes that on.
    using Source = std::function<std::size_t(char* buffer, std::size_t size)>;

    // The whole input at once.
    explicit FieldTextReader(std::string_view text);
    // The input in pieces, so a file is never held whole: only what the reader reaches
    // is read at all. When a source gives more than MaxFieldFileSize bytes, the read that
    // passes that size fails with IoFileTooLarge, with at most one piece more asked for; so
    // a file that grows, or one that streams without end, is not read on for ever.
    explicit FieldTextReader(Source source);
    // The reader keeps a view into its own buffer, which a copy would not own.
    FieldTextReader(const FieldTextReader&) = delete;
    FieldTextReader& operator=(const FieldTextReader&) = delete;

    // Skips bytes of code 0 to 32 across lines and converts the run of at most 32 bytes
    // that follows into `value`: an optional sign, then decimal digits within the 32-bit
    // range, or a prefix ($, x, X, 0x, 0X) and at most eight significant hexadecimal
    // digits taken as a 32-bit pattern. The end of the file gives 0; other text fails with
    // IoInvalidNumericInput. After a failure `value` holds nothing to use.
    [[nodiscard]] IoError ReadNumber(int32_t& value);

    // Consumes bytes up to and including the next LF, or to the end of the file.
    [[nodiscard]] IoError SkipLine();

    // Whether the end of the file has been met: every later number reads as 0.
    bool AtEnd() const { return ended_; }

  private:
    // The next byte (0 to 255) without consuming it, -1 at the end of the file, or
    // TooLarge when the source has passed the size limit.
    static constexpr int TooLarge = -2;
    int Peek();

    Source source_;
    std::string_view data_;  // the bytes not yet consumed of what is buffered
    bool ended_ = false;
    std::unique_ptr<char[]> buffer_;          // only with a Source; not cleared first
    std::size_t allowed_ = MaxFieldFileSize;  // what the source may still give
};

// Reads a whole field into `field`. Every cell value and both points are taken as they
// stand; a width or height outside MinFieldSide to MaxFieldSide fails with
// IoInvalidNumericInput before anything is allocated. Stops reading after the end point's
// line. After a failure `field` is partly read. The cells' storage of `field` is reused,
// so a caller that parses many inputs need not allocate.
[[nodiscard]] IoError ParseFieldFile(FieldTextReader& in, FieldFileContent& field);
