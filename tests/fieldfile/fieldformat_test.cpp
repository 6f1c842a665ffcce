/*
 * Tests the text format of a field in both directions. The FieldFormatTest cases set up the
 * engine's global field and points and compare what FormatFieldFile writes with the exact expected
 * text. The FieldTextReaderTest cases feed a FieldTextReader from a string or from a callback that
 * fills a buffer and returns 0 at its end, then check numbers, line skips, whole parses and how
 * far the source is read. Most tests are tables of cases, with SCOPED_TRACE naming the case that
 * fails.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

#include "fieldfile.h"
#include "fieldformat.h"
#include "fieldsnapshot.h"
#include "fieldtext.h"

namespace {

using namespace std::string_literals;

// The formatting tests work on global engine state, so each of them starts from ResetEngine;
// otherwise the default field test would see the size, cells and points an earlier test left
// behind.
class FieldFormatTest : public ::testing::Test {
  protected:
    void SetUp() override { ResetEngine(); }
};

// The size follows from the layout: every cell is followed by a space, so a row of ten is 20
// characters, and every line ends in two bytes. That gives 7 for the sizes, 10 * 22 for the rows
// and 2 * 7 for the unset points: 7 + 220 + 14 = 241.
TEST_F(FieldFormatTest, DefaultFieldIs241Bytes) {
    std::vector<std::string> lines{"10 10"};
    for (int y = 0; y < 10; ++y) {
        lines.push_back("0 0 0 0 0 0 0 0 0 0 ");
    }
    lines.push_back("-1 -1");
    lines.push_back("-1 -1");
    const std::string text = FormatFieldFile(CurrentField());
    EXPECT_EQ(text, Lines(lines));
    // Checked apart from the text, so that the length of the line ends is pinned by a plain number
    // and does not rest on the Lines helper alone.
    EXPECT_EQ(text.size(), 241u);
}

TEST_F(FieldFormatTest, WritesRowsInOrderWithWallsOnly) {
    struct Case {
        const char* name;
        std::vector<std::string> field;
        std::vector<std::string> values;  // set over the field when not empty
        CellCoord start, end;
        std::string text;
    };
    // Only a cell of exactly -1 is written as -1; any other value, negative or not, becomes 0, so
    // the row "2 -5 7" is written as "0 0 0 ". Coordinates are column first: the E in column 2 of
    // row 1 is written as "2 1".
    const Case cases[] = {
        {"the three by two example",
         {"S#.", "..E"},
         {},
         {0, 0},
         {2, 1},
         Lines({"3 2", "0 -1 0 ", "0 0 0 ", "0 0", "2 1"})},
        {"wave numbers and other values are written as 0",
         {"...", "...", "..."},
         {"1 -1 3", "2 -5 7", "-2147483648 2147483647 -1"},
         {0, 0},
         {2, 0},
         Lines({"3 3", "0 -1 0 ", "0 0 0 ", "0 0 -1 ", "0 0", "2 0"})},
        {"points outside the field are written unchanged",
         {"#"},
         {},
         {7, -3},
         {INT32_MIN, INT32_MAX},
         Lines({"1 1", "-1 ", "7 -3", "-2147483648 2147483647"})},
        {"points not set",
         {"..", ".."},
         {},
         {-1, -1},
         {-1, -1},
         Lines({"2 2", "0 0 ", "0 0 ", "-1 -1", "-1 -1"})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LoadField(c.field);
        if (!c.values.empty()) {
            SetFieldValues(c.values);
        }
        // Set after LoadField, so that the case's points hold whatever loading did to them.
        StartPoint = c.start;
        EndPoint = c.end;
        EXPECT_EQ(FormatFieldFile(CurrentField()), c.text);
    }
}

// The numbers that reading `input` gives one after another, then the error of the read
// after them, if any.
struct NumberCase {
    const char* name;
    std::string input;
    std::vector<int32_t> numbers;
    // Cases that expect no failure leave this out, and the test then makes no read beyond the
    // listed numbers.
    IoError error = IoSuccess;
};

// Must stay above NumberCases, which uses it while being initialized; globals of one source file
// are initialized in the order they are defined. The zeros fill a run of 32 characters exactly, so
// a "5" after them starts a new number. With 30 zeros before "12345" the first run ends after
// "12", which leaves 345 as the next number.
const std::string ThirtyTwoZeros(32, '0');

// A minus sign negates the 32-bit pattern after it is read: $FFFFFFFF is -1, so -$FFFFFFFF is 1,
// while -$80000000 wraps back to INT32_MIN. Some literals are split on purpose: a hex escape takes
// every hex digit that follows, so "\x0b" and "9" in one literal would become a single escape. The
// s suffix on the literal with \0 keeps the characters after the zero, which a plain C string
// would lose.
const NumberCase NumberCases[] = {
    {"decimal", "42", {42, 0}},
    {"plus sign", "+5", {5}},
    {"minus sign", "-7", {-7}},
    {"minus zero", "-0", {0}},
    {"leading zeros", "007", {7}},
    {"dollar prefix", "$1F", {31}},
    {"0x prefix", "0x1f", {31}},
    {"0X prefix", "0X1F", {31}},
    {"x prefix", "x1f", {31}},
    {"X prefix", "X1F", {31}},
    {"eight F digits are -1", "$FFFFFFFF 0xffffffff", {-1, -1}},
    {"hex negated after the pattern", "-$1F -$FFFFFFFF +$10", {-31, 1, 16}},
    {"hex top bit", "$80000000 -$80000000", {INT32_MIN, INT32_MIN}},
    {"leading hex zeros are not significant", "$000000000000FFFFFFFF", {-1}},
    {"largest and smallest decimal", "2147483647 -2147483648", {INT32_MAX, INT32_MIN}},
    {"32 zeros then 5 are two numbers", ThirtyTwoZeros + "5", {0, 5}},
    {"a run is cut after 32 characters", std::string(30, '0') + "12345", {12, 345}},
    {"codes 0 to 32 are skipped across lines", "\t\r\n\x01\x1f \0\x0b"s + "9 \r\n\n-3", {9, -3}},
    {"the end of the file reads as 0", "", {0, 0, 0}},
    {"only blanks and line ends", " \r\n\t\r\n", {0, 0}},
    {"code 26 is the end of the file", "1 \x1a 2 3", {1, 0, 0, 0}},
    {"code 26 ends a number", "12\x1a"s + "3", {12, 0}},
    {"code 127 is part of a token", "1\x7f", {}, IoInvalidNumericInput},
    {"a byte order mark joins the token", "\xef\xbb\xbf"s + "10 10", {}, IoInvalidNumericInput},
    {"sign alone", "-", {}, IoInvalidNumericInput},
    {"plus alone", "+ 5", {}, IoInvalidNumericInput},
    {"two signs", "+-5", {}, IoInvalidNumericInput},
    {"two minus signs", "--5", {}, IoInvalidNumericInput},
    {"letter after digits", "12a", {}, IoInvalidNumericInput},
    {"hex digit in a decimal", "1F", {}, IoInvalidNumericInput},
    {"not a hex digit", "$1G", {}, IoInvalidNumericInput},
    {"one above the largest decimal", "2147483648", {}, IoInvalidNumericInput},
    {"one below the smallest decimal", "-2147483649", {}, IoInvalidNumericInput},
    {"nine significant hex digits", "$100000000", {}, IoInvalidNumericInput},
    {"prefix without digits", "$", {}, IoInvalidNumericInput},
    {"0x without digits", "0x", {}, IoInvalidNumericInput},
    {"signed prefix without digits", "-x", {}, IoInvalidNumericInput},
    {"prefix after a leading zero", "00x1", {}, IoInvalidNumericInput},
    {"sign after the prefix", "$-1", {}, IoInvalidNumericInput},
    {"decimal point", "1.5", {}, IoInvalidNumericInput},
    {"a good number before a bad one", "3 4 x", {3, 4}, IoInvalidNumericInput},
    {"the rest of a cut run is read on its own", ThirtyTwoZeros + "x", {0}, IoInvalidNumericInput},
};

// What a value holds before a read, so that a read which does not set it shows.
constexpr int32_t Unread = 12345;

// A source that gives `text` one byte a call.
FieldTextReader::Source OneByteAtATime(const std::string& text) {
    // The text is captured by reference and has to outlive the reader. The offset lives in the
    // lambda, hence mutable, and once it reaches the end every further call returns 0, which is
    // how a source reports its end.
    return [&text, offset = std::size_t{0}](char* buffer, std::size_t) mutable {
        if (offset == text.size()) {
            return std::size_t{0};
        }
        buffer[0] = text[offset++];
        return std::size_t{1};
    };
}

// The reader keeps a view into its own buffer; a copy would read the original's freed
// buffer once the original is gone.
static_assert(!std::is_copy_constructible_v<FieldTextReader>);
static_assert(!std::is_copy_assignable_v<FieldTextReader>);

// Reads the case with the whole input at once and with a source that gives one byte a
// call, which puts every token across the edges of what is buffered.
TEST(FieldTextReaderTest, ReadsNumbers) {
    for (const NumberCase& c : NumberCases) {
        for (const bool piecewise : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (piecewise ? ", a byte at a time" : ""));
            // Both branches are temporaries of the same type, so the reader is constructed in
            // place and needs no copy, which the assertions above rule out.
            FieldTextReader in =
                piecewise ? FieldTextReader(OneByteAtATime(c.input)) : FieldTextReader(c.input);
            for (const int32_t expected : c.numbers) {
                int32_t value = Unread;
                EXPECT_EQ(in.ReadNumber(value), IoSuccess);
                EXPECT_EQ(value, expected);
            }
            if (c.error != IoSuccess) {
                // This read comes right after the good numbers: for "3 4 x" both 3 and 4 must come
                // out before the error does. Only the error is checked, not what the failed read
                // leaves in value.
                int32_t value = Unread;
                EXPECT_EQ(in.ReadNumber(value), c.error);
            }
        }
    }
}

TEST(FieldTextReaderTest, SkipsToTheNextLine) {
    struct Case {
        const char* name;
        std::string input;
        int32_t next;  // the number read after one skip
    };
    // The number after the skip shows where the reader stopped. In "junk\r6\n5" the 6 still
    // belongs to the skipped line, so 5 is next; after code 26 the line end and the 5 are out of
    // reach, so the read gives 0.
    const Case cases[] = {
        {"CR LF", "1 2 junk\r\n5", 5},
        {"bare LF", "junk\n5", 5},
        {"a CR without LF does not end the line", "junk\r6\n5", 5},
        {"CR at the end of the file", "junk\r", 0},
        {"an empty line is one line", "\n\n5", 5},
        {"no line end before the end of the file", "junk 6", 0},
        {"code 26 before the line end", "junk\x1a\n5", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FieldTextReader in(c.input);
        EXPECT_EQ(in.SkipLine(), IoSuccess);
        int32_t next = Unread;
        EXPECT_EQ(in.ReadNumber(next), IoSuccess);
        EXPECT_EQ(next, c.next);
        EXPECT_EQ(in.SkipLine(), IoSuccess);  // at the end of the file: no error
    }
}

TEST(FieldTextReaderTest, ReadsNothingAfterCode26) {
    int calls = 0;
    FieldTextReader in([&](char* buffer, std::size_t) {
        ++calls;
        // The first call gives the digit and later ones code 26. The reader needs the second byte
        // to know that the number 7 has ended.
        buffer[0] = calls == 1 ? '7' : '\x1a';
        return std::size_t{1};
    });
    int32_t values[3] = {Unread, Unread, Unread};
    EXPECT_EQ(in.ReadNumber(values[0]), IoSuccess);
    EXPECT_EQ(in.ReadNumber(values[1]), IoSuccess);
    EXPECT_EQ(in.SkipLine(), IoSuccess);
    EXPECT_EQ(in.ReadNumber(values[2]), IoSuccess);
    EXPECT_EQ(values[0], 7);
    EXPECT_EQ(values[1], 0);
    EXPECT_EQ(values[2], 0);
    // Two more number reads and a line skip follow the first number without another call, so the
    // reader has to remember that it met the end.
    EXPECT_EQ(calls, 2);
}

// A source is read up to the size limit and at most one piece past it: an end within the
// limit is the end of the file as ever, more is a file too large to be a field file. A
// number and a line skip both read on through blanks without a line end.
TEST(FieldTextReaderTest, StopsAtTheSizeLimit) {
    struct Case {
        const char* name;
        std::size_t blanks;  // what the source gives before its end
        IoError error;
    };
    const Case cases[] = {
        {"exactly the limit", MaxFieldFileSize, IoSuccess},
        {"one byte more", MaxFieldFileSize + 1, IoFileTooLarge},
        {"no end", SIZE_MAX, IoFileTooLarge},
    };
    struct Read {
        const char* name;
        // The lambdas in the table capture nothing, which is what lets them convert to a plain
        // function pointer.
        IoError (*read)(FieldTextReader& in);
    };
    const Read reads[] = {
        {"a number",
         [](FieldTextReader& in) {
             int32_t value = Unread;
             const IoError error = in.ReadNumber(value);
             if (error == IoSuccess) {
                 EXPECT_EQ(value, 0);  // only blanks before the end
             }
             return error;
         }},
        {"a line skip", [](FieldTextReader& in) { return in.SkipLine(); }},
    };
    for (const Case& c : cases) {
        for (const Read& r : reads) {
            SCOPED_TRACE(std::string(c.name) + ", " + r.name);
            std::size_t given = 0;
            std::size_t largestRequest = 0;
            FieldTextReader in([&](char* buffer, std::size_t size) {
                largestRequest = std::max(largestRequest, size);
                // n never exceeds what is left, so given cannot pass c.blanks and the unsigned
                // subtraction cannot wrap.
                const std::size_t n = std::min(size, c.blanks - given);
                std::fill_n(buffer, n, ' ');
                given += n;
                return n;
            });
            EXPECT_EQ(r.read(in), c.error);
            // The reader may notice the excess only once a piece has arrived, so one request
            // beyond the limit is allowed; the largest request seen stands for the piece size,
            // which the test does not fix.
            EXPECT_LE(given, MaxFieldFileSize + largestRequest);
        }
    }
}

TEST(FieldTextReaderTest, StopsAfterTheEndPointsLine) {
    const std::string text = Lines({"2 1", "0 -1 ", "0 0", "1 0"});
    int calls = 0;
    FieldTextReader in([&](char* buffer, std::size_t size) {
        // The whole text goes out in the first call, so a second call means the parser wanted
        // input after the end point's line.
        if (++calls > 1) {
            ADD_FAILURE() << "read past the end point's line";
            return std::size_t{0};
        }
        // The copy below takes its length from the text and not from size, so the first request
        // has to have room for all of it.
        EXPECT_GE(size, text.size());
        text.copy(buffer, text.size());
        return text.size();
    });
    FieldFileContent f;
    ASSERT_EQ(ParseFieldFile(in, f), IoSuccess);
    EXPECT_EQ(f.width, 2);
    EXPECT_EQ(f.height, 1);
    EXPECT_EQ(f.cells.cells, (std::vector<int32_t>{0, -1}));
    EXPECT_EQ(f.end, (CellCoord{1, 0}));
}

// A whole parse, or the error that ends it, from a source in pieces; into a field that an
// earlier read left full, so that nothing of that read may show through.
TEST(FieldTextReaderTest, ParsesIntoAFieldReadBefore) {
    struct Case {
        const char* name;
        std::string input;
        std::size_t extraBlanks;  // the source gives this many blanks after the input
        IoError error;
        // The field read, when there is no error.
        int32_t width = 0, height = 0;
        std::vector<std::string> values{};
        CellCoord start{}, end{};
    };
    // Fifty rows of fifty zeros, the field expected when the input ends right after "50 50": every
    // cell is then read as 0.
    const std::vector<std::string> free50(50, [] {
        std::string row;
        for (int x = 0; x < 50; ++x) {
            row += "0 ";
        }
        return row;
    }());
    // Missing cells read as 0, so "-1 4" in a 3 by 2 field gives "-1 4 0 " and "0 0 0 ". Unlike
    // writing, reading keeps values such as 7 and 4 as they are. The last case has 5 bytes of text
    // before MaxFieldFileSize blanks, which puts it 5 bytes over the limit.
    const Case cases[] = {
        {"whole field",
         Lines({"2 2", "-1 0 ", "7 -1 ", "1 1", "0 1"}),
         0,
         IoSuccess,
         2,
         2,
         {"-1 0 ", "7 -1 "},
         {1, 1},
         {0, 1}},
        {"ends within the cells", "3 2\r\n-1 4", 0, IoSuccess, 3, 2, {"-1 4 0 ", "0 0 0 "}},
        {"ends after the sizes", "50 50", 0, IoSuccess, 50, 50, free50},
        {"code 26 within the cells", "2 1\r\n-1\x1a-1 9 9", 0, IoSuccess, 2, 1, {"-1 0 "}},
        {"size out of range", "51 1", 0, IoInvalidNumericInput},
        {"bad cell", "2 1\r\n0 z", 0, IoInvalidNumericInput},
        {"bad end point", Lines({"1 1", "0 ", "0 0", "0 $"}), 0, IoInvalidNumericInput},
        {"source above the limit", "2 1\r\n", MaxFieldFileSize, IoFileTooLarge},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto source = [&c, given = std::size_t{0}](char* buffer, std::size_t size) mutable {
            const std::size_t total = c.input.size() + c.extraBlanks;
            const std::size_t n = std::min(size, total - given);
            // The part of this piece that still comes from the input; the rest is blanks. With 5
            // bytes of input and requests of 8, the first call copies 5 and adds 3 blanks. The
            // next has given at 8, and clamping it to 5 yields 0 bytes of text where 5 - 8 would
            // wrap around.
            const std::size_t text = std::min(n, c.input.size() - std::min(given, c.input.size()));
            std::copy_n(c.input.data() + std::min(given, c.input.size()), text, buffer);
            std::fill_n(buffer + text, n - text, ' ');
            given += n;
            return n;
        };
        FieldFileContent f;
        // Fills the target with walls at 50 by 50, the largest size among the cases that succeed,
        // and with points no case expects, so a cell or point the parse fails to set differs from
        // the expected field.
        f.cells.redim(50, 50);
        std::fill(f.cells.cells.begin(), f.cells.cells.end(), -1);
        f.start = {3, 4};
        f.end = {5, 6};
        FieldTextReader in(source);
        EXPECT_EQ(ParseFieldFile(in, f), c.error);
        if (c.error == IoSuccess) {
            // Builds the expected field in the engine's globals and compares snapshots of both.
            // The resize comes before the values that fill it, and size, cells and both points are
            // all set for each case because no ResetEngine runs before this test.
            ResizeField(c.width, c.height);
            SetFieldValues(c.values);
            StartPoint = c.start;
            EndPoint = c.end;
            EXPECT_EQ(TakeFieldSnapshot(f), TakeFieldSnapshot());
        }
    }
}

}  // namespace
