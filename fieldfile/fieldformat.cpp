#include "fieldformat.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <optional>
#include <utility>

namespace {

constexpr int EndOfFileChar = 26;
constexpr std::size_t MaxTokenLength = 32;
constexpr std::size_t SourceChunk = std::size_t{8} * 1024;

// Bytes of code 0 to 32 separate numbers.
constexpr bool IsBlank(char c) {
    return static_cast<unsigned char>(c) <= ' ';
}

void AppendNumber(std::string& out, int32_t value) {
    char digits[12];
    const auto result = std::to_chars(digits, digits + sizeof digits, value);
    out.append(digits, result.ptr);
}

// "a b" and a line end: the sizes line and the two point lines.
void AppendPairLine(std::string& out, int32_t a, int32_t b) {
    AppendNumber(out, a);
    out += ' ';
    AppendNumber(out, b);
    out += "\r\n";
}

int HexDigitValue(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

// The value of one token, or nothing when it is not a number.
std::optional<int32_t> ConvertNumber(std::string_view text) {
    bool negative = false;
    if (!text.empty() && (text[0] == '+' || text[0] == '-')) {
        negative = text[0] == '-';
        text.remove_prefix(1);
    }
    std::size_t prefix = 0;
    if (!text.empty() && (text[0] == '$' || text[0] == 'x' || text[0] == 'X')) {
        prefix = 1;
    } else if (text.size() >= 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
        prefix = 2;
    }
    if (prefix != 0) {
        text.remove_prefix(prefix);
        if (text.empty()) {
            return std::nullopt;
        }
        uint32_t pattern = 0;
        int significant = 0;
        for (char c : text) {
            const int digit = HexDigitValue(c);
            if (digit < 0) {
                return std::nullopt;
            }
            if (significant > 0 || digit != 0) {
                if (++significant > 8) {
                    return std::nullopt;
                }
            }
            pattern = (pattern << 4) | static_cast<uint32_t>(digit);
        }
        // Negated as a pattern, so "-$80000000" wraps to itself instead of overflowing.
        return static_cast<int32_t>(negative ? 0u - pattern : pattern);
    }
    if (text.empty()) {
        return std::nullopt;
    }
    const int64_t limit = negative ? int64_t{1} << 31 : (int64_t{1} << 31) - 1;
    int64_t magnitude = 0;
    for (char c : text) {
        if (c < '0' || c > '9') {
            return std::nullopt;
        }
        magnitude = magnitude * 10 + (c - '0');
        if (magnitude > limit) {
            return std::nullopt;
        }
    }
    return static_cast<int32_t>(negative ? -magnitude : magnitude);
}

}  // namespace

std::string FormatFieldFile(const FieldFileContent& field) {
    std::string out;
    out.reserve(32 + static_cast<std::size_t>(field.height) * (3 * field.width + 2));
    AppendPairLine(out, field.width, field.height);
    for (int32_t y = 0; y < field.height; ++y) {
        for (int32_t x = 0; x < field.width; ++x) {
            // Wave numbers and any other value are not kept: only walls are.
            out += field.cells[x][y] == -1 ? "-1 " : "0 ";
        }
        out += "\r\n";
    }
    AppendPairLine(out, field.start.x, field.start.y);
    AppendPairLine(out, field.end.x, field.end.y);
    return out;
}

FieldTextReader::FieldTextReader(std::string_view text) : data_(text) {}

FieldTextReader::FieldTextReader(Source source)
    : source_(std::move(source)), buffer_(new char[SourceChunk]) {}

int FieldTextReader::Peek() {
    if (ended_) {
        return -1;
    }
    if (data_.empty()) {
        const std::size_t n = source_ ? source_(buffer_.get(), SourceChunk) : 0;
        if (n == 0) {
            ended_ = true;
            return -1;
        }
        // A whole piece is asked for even near the limit: some files (/proc's) refuse a
        // read of an odd size.
        if (n > allowed_) {
            return TooLarge;
        }
        allowed_ -= n;
        data_ = std::string_view(buffer_.get(), n);
    }
    const int c = static_cast<unsigned char>(data_.front());
    if (c == EndOfFileChar) {
        ended_ = true;
        return -1;
    }
    return c;
}

IoError FieldTextReader::ReadNumber(int32_t& value) {
    // Runs of bytes are taken from the buffer at once rather than a Peek a byte: this is
    // what every cell of every file goes through. A code 26 stops both runs, and the
    // Peek after them ends the file there.
    int c;
    while ((c = Peek()) >= 0 && c <= ' ') {
        std::size_t i = 1;
        while (i < data_.size() && IsBlank(data_[i]) && data_[i] != EndOfFileChar) {
            ++i;
        }
        data_.remove_prefix(i);
    }
    if (c < 0) {
        value = 0;
        return c == TooLarge ? IoFileTooLarge : IoSuccess;
    }
    // A longer run is cut here; its rest is the next number.
    char token[MaxTokenLength];
    std::size_t length = 0;
    while (length < MaxTokenLength && (c = Peek()) > ' ') {
        const std::size_t room = std::min(data_.size(), MaxTokenLength - length);
        std::size_t i = 1;
        while (i < room && !IsBlank(data_[i])) {
            ++i;
        }
        std::memcpy(token + length, data_.data(), i);
        length += i;
        data_.remove_prefix(i);
    }
    if (c == TooLarge) {
        return IoFileTooLarge;
    }
    const std::optional<int32_t> converted = ConvertNumber(std::string_view(token, length));
    if (!converted) {
        return IoInvalidNumericInput;
    }
    value = *converted;
    return IoSuccess;
}

IoError FieldTextReader::SkipLine() {
    // A CR ends a line only together with the LF after it, or at the end of the file,
    // so consuming through the next LF covers every kind of line end.
    for (;;) {
        const int c = Peek();
        if (c < 0) {
            return c == TooLarge ? IoFileTooLarge : IoSuccess;
        }
        // The buffered bytes up to the LF at once; a code 26 before it ends the file,
        // which the next Peek finds.
        const std::size_t lf = data_.find('\n');
        const std::size_t through = lf == std::string_view::npos ? data_.size() : lf + 1;
        const std::size_t end = data_.substr(0, through).find(static_cast<char>(EndOfFileChar));
        if (end != std::string_view::npos) {
            data_.remove_prefix(end);
            continue;
        }
        data_.remove_prefix(through);
        if (lf != std::string_view::npos) {
            return IoSuccess;
        }
    }
}

IoError ParseFieldFile(FieldTextReader& in, FieldFileContent& f) {
    IoError error = IoSuccess;
    if ((error = in.ReadNumber(f.width)) != IoSuccess ||
        (error = in.ReadNumber(f.height)) != IoSuccess) {
        return error;
    }
    if (f.width < MinFieldSide || f.width > MaxFieldSide || f.height < MinFieldSide ||
        f.height > MaxFieldSide) {
        return IoInvalidNumericInput;
    }
    if ((error = in.SkipLine()) != IoSuccess) {
        return error;
    }
    f.cells.redim(f.width, f.height);
    for (int32_t y = 0; y < f.height; ++y) {
        for (int32_t x = 0; x < f.width; ++x) {
            if (in.AtEnd()) {
                // What is left reads as 0, and the cells are 0 already: a short file need
                // not be read 2,500 times over at its end.
                f.start = {0, 0};
                f.end = {0, 0};
                return IoSuccess;
            }
            if ((error = in.ReadNumber(f.cells[x][y])) != IoSuccess) {
                return error;
            }
        }
        if ((error = in.SkipLine()) != IoSuccess) {
            return error;
        }
    }
    for (CellCoord* p : {&f.start, &f.end}) {
        if ((error = in.ReadNumber(p->x)) != IoSuccess ||
            (error = in.ReadNumber(p->y)) != IoSuccess || (error = in.SkipLine()) != IoSuccess) {
            return error;
        }
    }
    return IoSuccess;
}
