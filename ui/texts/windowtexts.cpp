#include "windowtexts.h"

#include <iterator>

#include "cellfacts.h"
#include "edittool.h"
#include "field.h"
#include "fielderror.h"
#include "generate.h"
#include "steptext.h"

namespace {

// How the field is edited beyond a press, for the tooltip (a line each) and screen readers.
constexpr const char* EditingHelpLines[] = {
    QT_TRANSLATE_NOOP("WindowText",
                      "In edit mode, drag with Edit Walls to paint walls (or, from a wall, to "
                      "erase them);"),
    QT_TRANSLATE_NOOP("WindowText",
                      "with Set Start or Set End, release over a cell to place the point there."),
    QT_TRANSLATE_NOOP("WindowText", "Ctrl+Z undoes an edit; Ctrl+Shift+Z or Ctrl+Y redoes it."),
    QT_TRANSLATE_NOOP("WindowText",
                      "Ctrl+C copies the field as a picture and as text; Ctrl+V pastes a field in "
                      "edit mode."),
    QT_TRANSLATE_NOOP("WindowText",
                      "In view mode, Ctrl+Z takes back a wave step and Ctrl+Y steps again; a "
                      "cell's tooltip"),
    QT_TRANSLATE_NOOP("WindowText",
                      "says why it has its number; F3 shows the wave's tree; hover the queue to "
                      "find a cell."),
    QT_TRANSLATE_NOOP("WindowText",
                      "F2 opens Practice: mark what the next step will number, and Next Step "
                      "grades it."),
};

// The status line for each tool, before a press names a cell.
struct ToolWords {
    EditTool tool;
    const char* text;
};
constexpr ToolWords ToolStatuses[] = {
    {EditTool::None, QT_TRANSLATE_NOOP("WindowText", "Edit mode")},
    {EditTool::Wall, QT_TRANSLATE_NOOP("WindowText", "Edit mode: Wall")},
    {EditTool::Start, QT_TRANSLATE_NOOP("WindowText", "Edit mode: Start point")},
    {EditTool::End, QT_TRANSLATE_NOOP("WindowText", "Edit mode: End point")},
};

// The file errors with words of their own; any other number is "I/O error N".
struct FileErrorWords {
    int32_t code;
    const char* text;
};
constexpr FileErrorWords FileErrors[] = {
    {IoFileNotFound, QT_TRANSLATE_NOOP("FileError", "File not found")},
    {IoInvalidFilename, QT_TRANSLATE_NOOP("FileError", "Invalid filename")},
    {IoTooManyOpenFiles, QT_TRANSLATE_NOOP("FileError", "Too many open files")},
    {IoFileAccessDenied, QT_TRANSLATE_NOOP("FileError", "File access denied")},
    {IoReadBeyondEndOfFile, QT_TRANSLATE_NOOP("FileError", "Read beyond end of file")},
    {IoDiskFull, QT_TRANSLATE_NOOP("FileError", "Disk full")},
    {IoInvalidNumericInput, QT_TRANSLATE_NOOP("FileError", "Invalid numeric input")},
    {IoFileTooLarge, QT_TRANSLATE_NOOP("FileError", "File too large to be a field file")},
};

QString NumberedFileError(int64_t number) {
    //: A file error without words of its own; %1 is its number.
    return QCoreApplication::translate("FileError", "I/O error %1").arg(number);
}

// A full stop after a message that ends in a letter or a number, as the error box has it; in
// a translation, none after its own punctuation, and Chinese takes its own full stop.
QString BoxSentence(QString text) {
    if (text.isEmpty()) {
        return text;
    }
    const QChar last = text.back();
    if (last.unicode() < 0x80) {
        if (last > u'.') {
            text += u'.';
        }
    } else if (!last.isPunct()) {
        text += last.script() == QChar::Script_Han ? QChar(0x3002) : QChar(u'.');
    }
    return text;
}

QString Score(const char* name, const Tally& t) {
    //: A line of the practice score: %1 is "This run" or "All runs", then counts of answers.
    return PracticeText::tr(
               "%1: %2 answered, %3 without a mistake; %4 right, %5 missed, %6 "
               "wrong.")
        .arg(PracticeText::tr(name))
        .arg(t.answered)
        .arg(t.perfect)
        .arg(t.right)
        .arg(t.missed)
        .arg(t.wrong);
}

}  // namespace

QString Caption(const char* text) {
    return QCoreApplication::translate("MainWindow", text);
}

QString MainWindowTitle() {
    return QCoreApplication::translate("MainWindow", "Ripplewalk algorithm");
}

QString EditModeStatus() {
    return ToolStatus(EditTool::None);
}

QString ViewModeStatus() {
    return WindowText::tr("View mode");
}

QString ToolStatus(EditTool tool) {
    for (const ToolWords& status : ToolStatuses) {
        if (status.tool == tool) {
            return WindowText::tr(status.text);
        }
    }
    return {};
}

QString ToolStatus(EditTool tool, CellCoord cell) {
    //: The status line after an edit: %1 is the tool's status, %2 the cell edited.
    return WindowText::tr("%1 - %2").arg(ToolStatus(tool), CellWords(cell));
}

QString FieldName() {
    return WindowText::tr("Field");
}

QString EditingHelp(QChar between) {
    QString text;
    for (const char* line : EditingHelpLines) {
        if (!text.isEmpty()) {
            text += between;
        }
        text += WindowText::tr(line);
    }
    return text;
}

QString FieldDescription(bool editing, CellCoord cursor, CellMark mark) {
    const auto point = [](CellCoord c) {
        //: Where the start or the end is when it lies outside the field.
        return areValidCoords(c.x, c.y) ? CellWords(c) : WindowText::tr("not set");
    };
    //: %1 and %2 are the field's width and height, %3 and %4 the start's and end's cells.
    QString text = WindowText::tr("A field of %1 by %2 cells. Start %3, end %4.")
                       .arg(FieldWidth)
                       .arg(FieldHeight)
                       .arg(point(StartPoint), point(EndPoint));
    const std::optional<CellFacts> facts = FactsOfCell(cursor.x, cursor.y);
    if (!facts) {
        return text;
    }
    if (!editing) {
        //: %1 is what the keyboard's cell is and why.
        return text + u' ' +
               WindowText::tr("Cursor on %1.").arg(CellExplanation(cursor.x, cursor.y, mark));
    }
    QString what;
    switch (facts->holds) {
        case CellFacts::Holds::Wall:
            what = WindowText::tr("a wall");
            break;
        case CellFacts::Holds::Number:
            what = WindowText::tr("wave number %1").arg(facts->value);
            break;
        case CellFacts::Holds::Free:
            what = WindowText::tr("free");
            break;
        case CellFacts::Holds::OtherValue:
            //: A value a field file gave, which is neither a wall nor a wave number.
            what = WindowText::tr("value %1").arg(facts->value);
            break;
    }
    if (facts->start) {
        //: Added to what a cell holds.
        what += WindowText::tr(", the start");
    }
    if (facts->end) {
        //: Added to what a cell holds.
        what += WindowText::tr(", the end");
    }
    //: %1 is the keyboard's cell, %2 what it holds.
    return text + u' ' + WindowText::tr("Cursor on %1: %2.").arg(CellWords(cursor), what);
}

QString CellExplanation(int32_t x, int32_t y, CellMark mark) {
    const std::optional<CellFacts> facts = FactsOfCell(x, y);
    if (!facts) {
        return {};
    }
    QStringList parts;
    if (facts->start) {
        parts += WindowText::tr("the start");
    }
    if (facts->end) {
        parts += WindowText::tr("the end");
    }
    switch (facts->holds) {
        case CellFacts::Holds::Wall:
            parts += WindowText::tr("a wall");
            break;
        case CellFacts::Holds::Number:
            parts += WindowText::tr("wave number %1").arg(facts->value);
            if (facts->from) {
                //: %1 is the cell whose step numbered this one.
                parts += WindowText::tr("from %1").arg(CellWords(*facts->from));
            }
            break;
        case CellFacts::Holds::Free:
            if (facts->reach == CellFacts::Reach::NotYet) {
                parts += WindowText::tr("not reached yet");
            } else if (facts->reach == CellFacts::Reach::Never) {
                parts += WindowText::tr("not reachable");
            }
            break;
        case CellFacts::Holds::OtherValue:
            //: A value a field file gave, which is neither a wall nor a wave number.
            parts += WindowText::tr("value %1, never entered by the wave").arg(facts->value);
            break;
    }
    if (facts->onPath) {
        parts += WindowText::tr("on the path");
    }
    switch (mark) {
        case CellMark::Guess:
            parts += WindowText::tr("your guess");
            break;
        case CellMark::Right:
            parts += WindowText::tr("right");
            break;
        case CellMark::Missed:
            parts += WindowText::tr("missed");
            break;
        case CellMark::Wrong:
            parts += WindowText::tr("wrong");
            break;
        case CellMark::None:
            break;
    }
    //: A cell explained: %1 is the cell, %2 what it is and why, e.g. "wave number 4, from
    //: (4, 2)".
    return WindowText::tr("%1: %2").arg(CellWords(facts->cell), parts.join(WindowText::tr(", ")));
}

QString QueueName() {
    return WindowText::tr("Queue");
}

QString QueueDescription() {
    return WindowText::tr(
        "The cells waiting in the wave's queue, oldest first: in each column the position, the x "
        "and the y of one cell.");
}

QString DifficultyWords(Difficulty difficulty) {
    switch (difficulty) {
        case Difficulty::Medium:
            return WindowText::tr("Medium");
        case Difficulty::Hard:
            return WindowText::tr("Hard");
        case Difficulty::Easy:
            break;
    }
    return WindowText::tr("Easy");
}

QString NoticeWords(Notice notice) {
    switch (notice) {
        case Notice::NoValidPath:
            return WindowText::tr("No valid path exists!");
        case Notice::PointsNotSet:
            break;
    }
    return WindowText::tr("Start and/or End points not set");
}

QString ErrorWords(const std::exception* error) {
    if (error == nullptr) {
        return WindowText::tr("Unexpected error.");
    }
    if (const auto* file = dynamic_cast<const FieldFileError*>(error)) {
        if (file->code() == IoSystemError) {
            return BoxSentence(NumberedFileError(file->systemError()));
        }
        for (const FileErrorWords& words : FileErrors) {
            if (words.code == file->code()) {
                return BoxSentence(QCoreApplication::translate("FileError", words.text));
            }
        }
        return BoxSentence(NumberedFileError(file->code()));
    }
    // The other exceptions carry words the program already formed, or the system's.
    return BoxSentence(QString::fromStdString(error->what()));
}

QString PracticeText::Caption(Question question) {
    switch (question) {
        case Question::NumberedNext:
            return tr("Cells &numbered next");
        case Question::TakenNext:
            return tr("Cell &taken next");
        case Question::Path:
            break;
    }
    return {};
}

QString PracticeText::Advice(Question question) {
    if (EditMode) {
        return tr("Practice works in view mode: press Toggle Edit Mode to go on.");
    }
    if (WaveRunning) {
        return tr(
            "The wave is running, so marks would be overtaken: pause it, or let it finish, "
            "to make guesses.");
    }
    const bool idle = !WaveStarted;
    QString what;
    switch (question) {
        case Question::Path:
            what =
                tr("Mark the cells of the shortest path between the start and the end, then "
                   "press Hilight Path.");
            break;
        case Question::TakenNext:
            what = idle ? tr("Mark the cell that the first press of Next Step puts in the queue, "
                             "then press Next Step.")
                        : tr("Mark the one cell the next step takes from the queue, then press "
                             "Next Step or Ctrl+Y.");
            break;
        case Question::NumberedNext:
            what = idle ? tr("Mark the cell that the first press of Next Step numbers, then press "
                             "Next Step.")
                        : tr("Mark every cell the next step numbers (none, if it numbers none), "
                             "then press Next Step or Ctrl+Y.");
            break;
    }
    return what + u' ' + tr("Click a cell, or press Space on it, to mark or unmark it.");
}

QString PracticeText::Report(Question question, const Answer& answer, const Grade& grade,
                             const NamedRule& rule) {
    //: How an answer went: %1 cells guessed right of %2 asked, %3 guesses wrong.
    const QString score =
        tr("%1 of %2 cells, %3 wrong.").arg(grade.right).arg(grade.asked).arg(grade.wrong);
    const QString taken = CellWords(answer.taken, CellBreak::Never);
    QString head;
    QString why;
    switch (answer.kind) {
        case Answer::Kind::Seeding:
            head = tr("Seeding:");
            why = question == Question::TakenNext
                      ? tr("The first press puts the start in the queue; the next one takes it.")
                      : tr("The first press numbers the start 1 and puts it in the queue.");
            break;
        case Answer::Kind::Step:
            //: %1 is the wave step's number.
            head = tr("Step %1:").arg(answer.step);
            if (question == Question::TakenNext) {
                //: %1 is the cell the step took.
                why = tr("The wave takes the oldest cell, the first in the queue: %1.").arg(taken);
            } else if (answer.cells.empty()) {
                //: %1 is the cell the step took.
                why = tr("It took %1 from the queue, which had no free neighbour left.").arg(taken);
            } else {
                //: %1 is the cell the step took.
                why = tr("It took %1 from the queue and numbered its free neighbours.").arg(taken);
            }
            break;
        case Answer::Kind::Completion:
            head = tr("Last step:");
            why = tr("The queue was empty, so the wave is done.");
            break;
        case Answer::Kind::Path:
            head = tr("Path:");
            if (!answer.reached) {
                why = tr("The wave never reached the end, so there is no path.");
            } else if (rule.id == RuleId::Four) {
                why =
                    tr("From the end it goes to a neighbour holding one less; of equal ones, "
                       "the first in the order left, up, down, right.");
            } else {
                why =
                    tr("From the end it goes to a neighbour holding one less; of equal ones, the "
                       "column to the left comes first, then the upper cell.");
            }
            break;
    }
    //: A graded answer: %1 names it ("Step 6:"), %2 is the score, %3 why the answer is so.
    return tr("%1 %2 %3").arg(head, score, why);
}

QString PracticeText::NoRoute(const RouteFault& fault) {
    const QString first = CellWords(fault.first, CellBreak::Never);
    const QString second = CellWords(fault.second, CellBreak::Never);
    switch (fault.kind) {
        case RouteFault::Kind::None:
            return {};
        case RouteFault::Kind::NoneBetween:
            return tr("Your marks are no path: no cell lies between the start and the end.");
        case RouteFault::Kind::OutOfRange:
            //: %1 is a marked cell, %2 its wave number, %3 the end's wave number less one.
            return tr("Your marks are no path: %1 holds %2, but the cells between the start and "
                      "the end hold 2 to %3.")
                .arg(first)
                .arg(fault.number)
                .arg(fault.endNumber - 1);
        case RouteFault::Kind::Twice:
            //: %1 and %2 are two marked cells, %3 the wave number both hold.
            return tr("Your marks are no path: %1 and %2 both hold %3, and a path passes each "
                      "number once.")
                .arg(first, second)
                .arg(fault.number);
        case RouteFault::Kind::Missing:
            //: %1 is a wave number no mark holds, %2 the end's wave number.
            return tr("Your marks are no path: none of them holds %1, and a path passes every "
                      "number from the start's 1 to the end's %2.")
                .arg(fault.number)
                .arg(fault.endNumber);
        case RouteFault::Kind::Apart:
            //: %1 is a cell and %2 its wave number, %3 the cell holding one less and %4 its
            //: number; either may be the start or the end.
            return tr("Your marks are no path: %1, holding %2, and %3, holding %4, are not "
                      "neighbours.")
                .arg(first)
                .arg(fault.number)
                .arg(second)
                .arg(fault.number - 1);
    }
    return {};
}

QString PracticeText::RunScore(const Tally& tally) {
    return Score(QT_TRANSLATE_NOOP("PracticeText", "This run"), tally);
}

QString PracticeText::AllScore(const Tally& tally) {
    return Score(QT_TRANSLATE_NOOP("PracticeText", "All runs"), tally);
}

QString PracticeText::NoAnswerYet() {
    return tr("No answer graded yet.");
}

QString PracticeText::FieldNote(const QString& report) {
    //: What a screen reader hears of the field after the cell; %1 is the last report.
    return tr("Practice: %1").arg(report);
}

// These keep the contexts of the Practice window, where they were formed before.
QString PracticeText::OtherShortestPath() {
    return QCoreApplication::translate("TPractice",
                                       "Yours is another shortest path; Hilight Path draws the "
                                       "one that its fixed neighbour order picks first.");
}

QString PracticeText::SeedRefused() {
    return QCoreApplication::translate("TPractice",
                                       "A seed is a whole number from 0 to 18446744073709551615.");
}

QString PracticeText::ExerciseDone(Difficulty difficulty, uint64_t seed, uint64_t next) {
    //: %1 is a difficulty, %2 and %3 seeds, e.g. "Medium, seed 12345: done. Next Exercise
    //: gives seed 12346."
    return QCoreApplication::translate("TPractice",
                                       "%1, seed %2: done. Next Exercise gives seed %3.")
        .arg(DifficultyWords(difficulty))
        .arg(seed)
        .arg(next);
}

QString PracticeText::ExerciseOnField(Difficulty difficulty, uint64_t seed) {
    //: %1 is a difficulty, %2 the seed that gives this exercise again.
    return QCoreApplication::translate("TPractice", "On the field: %1, seed %2.")
        .arg(DifficultyWords(difficulty))
        .arg(seed);
}

QString PracticeText::SeedToolTip() {
    return QCoreApplication::translate(
        "TPracticeWindow", "The same seed and difficulty always give the same exercise.");
}

// The About window's lines keep its context.
QString AboutWhat() {
    return QCoreApplication::translate("About", "Ripplewalk algorithm implementation");
}

QString AboutWho() {
    return QCoreApplication::translate("About", "Written by the Ripplewalk developers");
}

QString ClipboardSilentWords() {
    return QCoreApplication::translate("Clipboard", "The clipboard did not answer.");
}
