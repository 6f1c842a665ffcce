#include <gtest/gtest.h>

#include <QString>
#include <climits>
#include <stdexcept>
#include <string>
#include <vector>

#include "fielderror.h"
#include "fieldtext.h"
#include "headless.h"
#include "practice.h"
#include "solve.h"
#include "windowtexts.h"

namespace {

// A cell that must not break across lines keeps a no-break space; the words are the same.
QString Plain(QString text) {
    return text.replace(QChar(0xa0), u' ');
}

// What the Practice window says of each kind of answer: what it was, the score and why.
TEST(Words, APracticeReportNamesTheAnswerItsScoreAndWhy) {
    struct Case {
        Question question;
        Answer answer;
        Grade grade;
        const char* text;
    };
    const Case cases[] = {
        {Question::NumberedNext,
         {.kind = Answer::Kind::Seeding, .cells = {{1, 1}}},
         {.asked = 1, .right = 0, .wrong = 1},
         "Seeding: 0 of 1 cells, 1 wrong. The first press numbers the start 1 and puts it in "
         "the queue."},
        {Question::TakenNext,
         {.kind = Answer::Kind::Seeding, .cells = {{1, 1}}},
         {.asked = 1, .right = 1, .wrong = 0},
         "Seeding: 1 of 1 cells, 0 wrong. The first press puts the start in the queue; the next "
         "one takes it."},
        {Question::NumberedNext,
         {.kind = Answer::Kind::Step, .step = 1, .taken = {1, 1}, .cells = {{0, 0}, {2, 2}}},
         {.asked = 8, .right = 2, .wrong = 1},
         "Step 1: 2 of 8 cells, 1 wrong. It took (1, 1) from the queue and numbered its free "
         "neighbours."},
        {Question::NumberedNext,
         {.kind = Answer::Kind::Step, .step = 2, .taken = {1, 0}},
         {},
         "Step 2: 0 of 0 cells, 0 wrong. It took (1, 0) from the queue, which had no free "
         "neighbour left."},
        {Question::TakenNext,
         {.kind = Answer::Kind::Step, .step = 12, .taken = {10, 0}, .cells = {{10, 0}}},
         {.asked = 1, .right = 0, .wrong = 1},
         "Step 12: 0 of 1 cells, 1 wrong. The wave takes the oldest cell, the first in the "
         "queue: (10, 0)."},
        {Question::NumberedNext,
         {.kind = Answer::Kind::Completion},
         {},
         "Last step: 0 of 0 cells, 0 wrong. The queue was empty, so the wave is done."},
        {Question::Path,
         {.kind = Answer::Kind::Path, .cells = {{1, 0}, {2, 0}}},
         {.asked = 2, .right = 2, .wrong = 0},
         "Path: 2 of 2 cells, 0 wrong. From the end it goes to a neighbour holding one less; of "
         "equal ones, the column to the left comes first, then the upper cell."},
        {Question::Path,
         {.kind = Answer::Kind::Path, .reached = false},
         {.asked = 0, .right = 0, .wrong = 1},
         "Path: 0 of 0 cells, 1 wrong. The wave never reached the end, so there is no path."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(Plain(PracticeText::Report(c.question, c.answer, c.grade)), c.text);
    }
}

// The error box words a file error by its number, whatever the number, and ends in a full stop.
TEST(Words, AFileErrorIsWordedByItsNumber) {
    struct Case {
        int32_t code;
        int errnum;
        const char* text;
    };
    const Case cases[] = {
        {IoFileNotFound, 0, "File not found."},
        {IoInvalidFilename, 0, "Invalid filename."},
        {IoTooManyOpenFiles, 0, "Too many open files."},
        {IoFileAccessDenied, 0, "File access denied."},
        {IoReadBeyondEndOfFile, 0, "Read beyond end of file."},
        {IoDiskFull, 0, "Disk full."},
        {IoInvalidNumericInput, 0, "Invalid numeric input."},
        {IoFileTooLarge, 0, "File too large to be a field file."},
        // A system error the table has a number for is worded by that number.
        {IoDiskFull, 28, "Disk full."},
        // Numbers without words of their own, and a system error without a number, by its errno.
        {0, 0, "I/O error 0."},
        {6, 0, "I/O error 6."},
        {102, 0, "I/O error 102."},
        {-1, 0, "I/O error -1."},
        {INT32_MAX, 0, "I/O error 2147483647."},
        {INT32_MIN, 0, "I/O error -2147483648."},
        {IoSystemError, 77, "I/O error 77."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const FieldFileError error =
            c.errnum == 0 ? FieldFileError(c.code) : FieldFileError(c.code, c.errnum);
        EXPECT_EQ(ErrorWords(&error), c.text);
    }
}

// Any other error keeps its own words, with a full stop added after a character that comes
// after '.' in character order.
TEST(Words, AnotherErrorGainsAFullStopAfterCharactersAboveIt) {
    struct Case {
        std::string message;
        const char* text;
    };
    const Case cases[] = {
        {"Done.", "Done."},
        {"Wait!", "Wait!"},               // '!' comes before '.'
        {"a-", "a-"},                     // so does '-'
        {"path/", "path/."},              // '/' comes after it
        {"caf\xc3\xa9", "caf\xc3\xa9."},  // letters beyond ASCII come after it too
        {"", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        const std::runtime_error error(c.message);
        EXPECT_EQ(ErrorWords(&error), QString::fromUtf8(c.text));
    }
    EXPECT_EQ(ErrorWords(nullptr), "Unexpected error.");
}

// The solution's text: the numbered field, an empty line, then the path and its length or
// the notice that there is none.
TEST(Words, TheSolutionNamesThePathAndItsLengthOrThatThereIsNone) {
    struct Case {
        std::vector<std::string> rows;
        const char* text;
    };
    const Case cases[] = {
        {{"S.#", "...", "#.E"}, "1 2 #\n2 2 3\n# 3 3\n\npath: (0, 0) (1, 1) (2, 2)\nlength: 2\n"},
        {{"S#.", "##E"}, "1 # .\n# # .\n\nNo valid path exists!\n"},
        // Start and end on one cell: a path of one cell and no move.
        {{"B"}, "1\n\npath: (0, 0)\nlength: 0\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rows.front());
        ResetEngine();
        LoadField(c.rows);
        EXPECT_EQ(AnswerText(SolveLoaded(false)), c.text);
    }
}

}  // namespace
