#pragma once

#include <QCoreApplication>
#include <QString>
#include <cstdint>
#include <exception>

#include "cellcoord.h"
#include "practice.h"
#include "rules.h"
#include "wave.h"

// The windows' words: every sentence the main window, the field view, the queue strip, the
// Practice and About windows and their message boxes show or tell a screen reader, formed
// from the engine's facts through Qt's translation. Captions that sit in a table are marked
// with QT_TRANSLATE_NOOP under the context "MainWindow" and read with Caption().

enum class EditTool : uint8_t;
// generate.h's.
enum class Difficulty : uint8_t;

class WindowText {
    Q_DECLARE_TR_FUNCTIONS(WindowText)
};

// A caption marked with QT_TRANSLATE_NOOP("MainWindow", ...), translated.
QString Caption(const char* text);

// The main window's title.
QString MainWindowTitle();

// The About window's two lines: what the program is and who wrote it.
QString AboutWhat();
QString AboutWho();

// The status line: the mode, the active tool, and the tool with the cell it edited.
QString EditModeStatus();
QString ViewModeStatus();
QString ToolStatus(EditTool tool);
QString ToolStatus(EditTool tool, CellCoord cell);

// The field view's name, tooltip and what a screen reader hears of it.
QString FieldName();
// How the field is edited beyond a press: lines joined by `between`.
QString EditingHelp(QChar between);
// The field's size, its start and end, and the keyboard's cell `cursor` (none outside the
// field); `mark` is that cell's practice mark, `editing` says which words the cell gets.
QString FieldDescription(bool editing, CellCoord cursor, CellMark mark);
// What cell (x, y) is and why, with its practice mark; empty outside the field.
QString CellExplanation(int32_t x, int32_t y, CellMark mark);

// The queue strip's name and description.
QString QueueName();
QString QueueDescription();

// A notice of the engine, as its box says it.
QString NoticeWords(Notice notice);

// What the error box says when the clipboard's owner never answered.
QString ClipboardSilentWords();

// A difficulty's name, as Practice offers it and a worksheet names it.
QString DifficultyWords(Difficulty difficulty);
// What the error box says of an exception: a file error from its number, any other from its
// own message, and "Unexpected error." for one without.
QString ErrorWords(const std::exception* error);

// The Practice window's words.
class PracticeText {
    Q_DECLARE_TR_FUNCTIONS(PracticeText)
  public:
    // The caption of the choice of a question about the next step; empty for the path,
    // which is not chosen.
    static QString Caption(Question question);
    static QString Advice(Question question);
    // `rule` is the one the answer was graded by, which says the path's order among equals.
    static QString Report(Question question, const Answer& answer, const Grade& grade,
                          const NamedRule& rule = RuleById(RuleId::Eight));
    // Why the path guesses are no path; empty when they are one.
    static QString NoRoute(const RouteFault& fault);
    static QString RunScore(const Tally& tally);
    static QString AllScore(const Tally& tally);
    static QString NoAnswerYet();
    // What a screen reader hears of the field in practice, after the cell.
    static QString FieldNote(const QString& report);
    // Said after a right path that is not the one Hilight Path draws.
    static QString OtherShortestPath();
    // The exercise line: a typed seed refused, an exercise done with the seed that comes
    // next, or the exercise on the field.
    static QString SeedRefused();
    static QString ExerciseDone(Difficulty difficulty, uint64_t seed, uint64_t next);
    static QString ExerciseOnField(Difficulty difficulty, uint64_t seed);
    // The seed box's tooltip.
    static QString SeedToolTip();
};
