/*
 * Runs the built program as a child process on trace files written to a temporary folder and
 * compares its exit code and printed text with what is expected. A trace comes from the program's
 * own --solve --json --steps output, whole, cut down or edited in one place, or is a handwritten
 * broken text. Each run goes through one helper that fixes the environment, so that the expected
 * texts do not depend on the caller's display or language. The exit codes told apart are 0 for a
 * right trace, 1 for one that differs from the wave, and 2 for input that is refused.
 */
#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <functional>
#include <ostream>

// Lets failures show texts as text.
inline void PrintTo(const QString& text, std::ostream* os) {
    *os << '"' << text.toStdString() << '"';
}

namespace {

// QStringLiteral takes only a string literal, so the build has to define RIPPLEWALK_PROGRAM as the
// quoted path of the program.
const QString Program = QStringLiteral(RIPPLEWALK_PROGRAM);

// The defaults describe a run that never came to an end: -1 is none of the codes 0, 1 and 2 that
// the cases expect, so such a run cannot pass for a result.
struct Outcome {
    bool exited = false;
    int code = -1;
    QString out, err;
};

// `ripplewalk --check-trace` and the traces it reads, in a folder of their own, run where no
// window can open and in the program's own English.
class CheckTrace : public ::testing::Test {
  protected:
    // A fatal failure here makes GoogleTest skip the test's body, so no case runs without its
    // folder.
    void SetUp() override {
        ASSERT_TRUE(folder.isValid());
        // Start (1, 1) with a wall on its right, the end (4, 3).
        Write("room.field",
              "5 4\r\n0 0 0 0 0 \r\n0 0 -1 0 0 \r\n0 0 0 0 0 \r\n0 0 0 0 0 \r\n"
              "1 1\r\n4 3\r\n");
        // No path: a wall across.
        Write("closed.field", "3 2\r\n0 -1 0 \r\n0 -1 0 \r\n0 0\r\n2 1\r\n");
    }

    // WriteOnly empties an existing file, so a name can be used again for the next case. The file
    // is closed when the function returns, which puts all bytes on disk before a program is
    // started. A failed ASSERT leaves only this helper: the failure is recorded, but the caller
    // goes on.
    void Write(const QString& name, const QByteArray& bytes) {
        QFile file(folder.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    // The arguments are passed as a list without a shell, so names need no quoting. They are
    // relative to the temporary folder, which is the child's working directory, and so the
    // messages show bare names such as room.field.
    Outcome Run(const QStringList& arguments) {
        QProcessEnvironment variables = QProcessEnvironment::systemEnvironment();
        // LANGUAGE goes with the display variables because it can outrank LC_ALL when the language
        // of messages is chosen.
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "LANGUAGE"}) {
            variables.remove(QString::fromLatin1(name));
        }
        // LC_ALL overrides LANG and the single LC_ variables. It also settles the system's own
        // error texts, one of which is compared word for word below, and keeps the output in
        // UTF-8, as it is decoded here.
        variables.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
        // Without WAYLAND_DISPLAY a Wayland client still tries a default socket name in this
        // folder, so it is pointed to one that has no socket.
        variables.insert(QStringLiteral("XDG_RUNTIME_DIR"), folder.path());
        QProcess program;
        program.setProcessEnvironment(variables);
        program.setWorkingDirectory(folder.path());
        program.start(Program, arguments);
        // False after 60 seconds, and also when the program could not be started. The killed child
        // is waited for so that it is gone before its QProcess is destroyed.
        if (!program.waitForFinished(60000)) {
            program.kill();
            program.waitForFinished();
            return {};
        }
        // After a crash exitCode() means nothing, so `exited` has to be looked at along with the
        // code.
        return {program.exitStatus() == QProcess::NormalExit, program.exitCode(),
                QString::fromUtf8(program.readAllStandardOutput()),
                QString::fromUtf8(program.readAllStandardError())};
    }

    // The program's own answer with its steps, as a learner's program would print it.
    QJsonObject Solved(const QString& field) {
        // Only a normal end is asked for, not a code, and with EXPECT, as ASSERT cannot be used in
        // a function that returns a value. Output that is not JSON gives an empty object, so a
        // caller finds no steps in it.
        const Outcome solved = Run({"--solve", "--json", "--steps", field});
        EXPECT_TRUE(solved.exited);
        return QJsonDocument::fromJson(solved.out.toUtf8()).object();
    }

    // Each call overwrites trace.json, so a test can check several traces in turn.
    Outcome Check(const QJsonObject& trace, const QString& field = QStringLiteral("room.field")) {
        Write("trace.json", QJsonDocument(trace).toJson());
        return Run({"--check-trace", "trace.json", field});
    }

    // GoogleTest makes a new fixture object for each test, so each gets an empty folder, which is
    // deleted with its contents when the object goes.
    QTemporaryDir folder;
};

// Column first, then row. The trace's "numbers" are lists of rows and go the other way round: the
// cell (4, 3) is numbers[3][4].
QJsonArray Cell(int x, int y) {
    return QJsonArray{x, y};
}

// The program's own trace is right, whole or cut down to what a learner's program may print:
// each step's cell taken and the cells it queued, without the seeding, the last empty look,
// the numbers or the path.
TEST_F(CheckTrace, TheProgramsOwnTraceIsRight) {
    // One field with a path and one without, as the report ends in a different sentence for each.
    for (const QString& field : {QStringLiteral("room.field"), QStringLiteral("closed.field")}) {
        SCOPED_TRACE(field.toStdString());
        const QJsonObject whole = Solved(field);
        // Stops here if the solving run gave nothing usable; the loop below would otherwise build
        // an empty trace and blur the cause.
        ASSERT_TRUE(whole.value("steps").isArray());
        Outcome run = Check(whole, field);
        ASSERT_TRUE(run.exited);
        EXPECT_EQ(run.code, 0);
        EXPECT_EQ(run.err, "");
        // Only the start is compared, as the number of steps that follows differs between the two
        // fields.
        EXPECT_TRUE(run.out.startsWith("The trace is right: each of its "))
            << run.out.toStdString();
        EXPECT_TRUE(run.out.contains(field == "room.field"
                                         ? "Its path is a shortest one."
                                         : "It finds no path, and there is none."))
            << run.out.toStdString();

        // Built from the whole trace with nothing but "taken" and "queued" in each step.
        QJsonArray bare;
        const QJsonArray steps = whole.value("steps").toArray();
        // Leaves out step 0, the seeding, and the last step, the empty look. Of the 21 steps for
        // room.field, 0 to 20, it keeps 1 to 19, one for each of the 19 free cells. qsizetype is
        // signed and the 1 is added on the left, so a list of fewer than two steps gives no pass.
        for (qsizetype k = 1; k + 1 < steps.size(); ++k) {
            QJsonArray queued;
            for (const QJsonValue n : steps[k].toObject().value("neighbours").toArray()) {
                // Neighbours found to be anything else, such as a wall or a numbered cell, are not
                // part of what the step queued. The order is kept, since the check also compares
                // that.
                if (n.toObject().value("found") == "queued") {
                    queued.append(n.toObject().value("cell"));
                }
            }
            bare.append(
                QJsonObject{{"taken", steps[k].toObject().value("taken")}, {"queued", queued}});
        }
        // The trace now begins with the taking of the start, and the program has to accept it
        // without a seeding step. With no numbers and no path given, the report is the one
        // sentence about the steps, so it can be compared in full.
        run = Check(QJsonObject{{"steps", bare}}, field);
        EXPECT_EQ(run.code, 0);
        EXPECT_EQ(run.out,
                  QStringLiteral("The trace is right: each of its %1 steps is the wave's.\n")
                      .arg(bare.size()));
    }
}

// Each known wrong rule's trace, made by editing the program's own, differs first where that
// rule does, and names the mistake; a difference no known rule explains is told without one.
TEST_F(CheckTrace, EachWrongRulesTraceIsNamedAtItsFirstDifference) {
    // Kept unchanged: every case below edits a copy, so no edit carries over to the next case.
    const QJsonObject right = Solved(QStringLiteral("room.field"));
    using Edit = std::function<void(QJsonArray & steps, QJsonObject & trace)>;
    // Step 1 takes the start (1, 1) and queues its seven free neighbours; step 2 takes (0, 0),
    // which queues nothing, while (2, 2) waits newest and (0, 1) second. Step 5 takes (1, 0)
    // while (0, 3), queued by step 4, waits lowest by its coordinates.
    const auto setStep = [](QJsonArray& steps, int k, const QJsonObject& step) { steps[k] = step; };
    // `edit` gets the steps apart from the trace and the loop puts them back afterwards, so an
    // edit of the steps must go through the first parameter; one made in trace["steps"] would be
    // overwritten. `line` is the whole report without its line end.
    struct Case {
        const char* name;
        Edit edit;
        QString line;
    };
    // A step replaced through setStep loses its neighbours and numbers, so only the cell taken and
    // the cells queued are left to compare. The other edits keep the full step and change one
    // entry in it.
    const Case cases[] = {
        {"the four sides only",
         [&](QJsonArray& steps, QJsonObject&) {
             // Three cells, not four: the fourth side, (2, 1), is the wall.
             setStep(steps, 1,
                     QJsonObject{{"taken", Cell(1, 1)},
                                 {"queued", QJsonArray{Cell(0, 1), Cell(1, 0), Cell(1, 2)}}});
         },
         "step 1: took (1, 1) and queued (0, 1), (1, 0) and (1, 2); the wave queues (0, 0), "
         "(0, 1), (0, 2), (1, 0), (1, 2), (2, 0) and (2, 2): the diagonals forgotten, (0, 0), "
         "(0, 2), (2, 0) and (2, 2)"},
        {"a stack",
         [&](QJsonArray& steps, QJsonObject&) {
             // After step 1 the queue holds (0, 0), (0, 1), (0, 2), (1, 0), (1, 2), (2, 0), (2,
             // 2), so its newest cell is (2, 2).
             setStep(steps, 2, QJsonObject{{"taken", Cell(2, 2)}, {"queued", QJsonArray{}}});
         },
         "step 2: took (2, 2), the newest cell in the queue; the wave takes the oldest, (0, 0): "
         "the queue used as a stack"},
        {"the second cell",
         [&](QJsonArray& steps, QJsonObject&) {
             setStep(steps, 2, QJsonObject{{"taken", Cell(0, 1)}, {"queued", QJsonArray{}}});
         },
         "step 2: took (0, 1), the second cell in the queue; the wave takes the first, (0, 0): "
         "the second cell taken instead of the first"},
        {"the lowest cell",
         [&](QJsonArray& steps, QJsonObject&) {
             // Step 5 is the first where this rule shows. In steps 2 to 4 the oldest cells, (0,
             // 0), (0, 1) and (0, 2), are also the lowest. Step 4 then queues (0, 3), which is
             // lower than (1, 0) by its column, while the second cell is (1, 2) and the newest (1,
             // 3), so no other rule explains the choice.
             setStep(steps, 5, QJsonObject{{"taken", Cell(0, 3)}, {"queued", QJsonArray{}}});
         },
         "step 5: took (0, 3), the waiting cell lowest by its column, then its row; the wave "
         "takes the oldest, (1, 0): the lowest cell taken"},
        {"a numbered cell queued again",
         [&](QJsonArray& steps, QJsonObject&) {
             // (0, 1) was queued by step 1 and has its number already, so queuing it from (0, 0)
             // is a repeat.
             setStep(steps, 2,
                     QJsonObject{{"taken", Cell(0, 0)}, {"queued", QJsonArray{Cell(0, 1)}}});
         },
         "step 2: took (0, 0) and queued (0, 1); the wave queues nothing: a cell numbered "
         "again, (0, 1)"},
        {"the wall queued",
         [&](QJsonArray& steps, QJsonObject&) {
             // The JSON getters return copies, so the changed neighbours have to be put back into
             // the step, and the step into the list.
             QJsonObject step = steps[1].toObject();
             QJsonArray neighbours = step.value("neighbours").toArray();
             // The loop variable is a reference object that writes through to the array, so the
             // assignment changes the element itself.
             for (auto&& neighbour : neighbours) {
                 if (neighbour.toObject().value("found") == "wall") {
                     // The wall is the only one next to (1, 1). It gets 2, the number that the
                     // start's other neighbours have, so that the number is no second difference.
                     neighbour =
                         QJsonObject{{"cell", Cell(2, 1)}, {"found", "queued"}, {"number", 2}};
                 }
             }
             step.insert("neighbours", neighbours);
             steps[1] = step;
         },
         "step 1: took (1, 1) and queued (0, 0), (0, 1), (0, 2), (1, 0), (1, 2), (2, 0), (2, 1) "
         "and (2, 2); the wave queues (0, 0), (0, 1), (0, 2), (1, 0), (1, 2), (2, 0) and "
         "(2, 2): a wall numbered, (2, 1)"},
        {"the same cells in another order",
         [&](QJsonArray& steps, QJsonObject&) {
             // The same seven cells clockwise from (1, 0), the one above the start. The set is
             // right and only the order differs, so the report names no mistake.
             setStep(
                 steps, 1,
                 QJsonObject{{"taken", Cell(1, 1)},
                             {"queued", QJsonArray{Cell(1, 0), Cell(2, 0), Cell(2, 2), Cell(1, 2),
                                                   Cell(0, 2), Cell(0, 1), Cell(0, 0)}}});
         },
         "step 1: queued (1, 0), (2, 0), (2, 2), (1, 2), (0, 2), (0, 1) and (0, 0); the wave "
         "queues the same cells in its neighbour order, (0, 0), (0, 1), (0, 2), (1, 0), (1, 2), "
         "(2, 0) and (2, 2)"},
        {"a number off by one",
         [&](QJsonArray& steps, QJsonObject&) {
             // Cells taken and queued stay right, so the number is the only thing that can differ.
             // The first neighbour is (0, 0), one step from the start, which counts as 1, so the
             // wave gives it 2.
             QJsonObject step = steps[1].toObject();
             QJsonArray neighbours = step.value("neighbours").toArray();
             QJsonObject first = neighbours[0].toObject();
             first.insert("number", 3);
             neighbours[0] = first;
             step.insert("neighbours", neighbours);
             steps[1] = step;
         },
         "step 1: gave (0, 0) the number 3; the wave gives it 2"},
        {"a cell not waiting",
         [&](QJsonArray& steps, QJsonObject&) {
             // The end is three steps from the start and has not been queued by step 2. No known
             // rule would take it, so the line ends without naming one.
             setStep(steps, 2, QJsonObject{{"taken", Cell(4, 3)}, {"queued", QJsonArray{}}});
         },
         "step 2: took (4, 3), which is not waiting in the queue; the wave takes (0, 0)"},
        {"stopped after step 3",
         [&](QJsonArray& steps, QJsonObject& trace) {
             // Four entries are left, steps 0 to 3, because the seeding counts as step 0. The next
             // one would be step 4, which takes (0, 2).
             while (steps.size() > 4) {
                 steps.removeLast();
             }
             trace.remove("numbers");
             trace.remove("path");
         },
         "the trace ends after step 3; the wave goes on and takes (0, 2)"},
        {"a step after the last",
         [&](QJsonArray& steps, QJsonObject&) {
             // Goes in before the last entry, at index 20 of 21. There the wave has its empty
             // look, so a step that still takes a cell is one too many.
             steps.insert(steps.size() - 1,
                          QJsonObject{{"taken", Cell(4, 3)}, {"queued", QJsonArray{}}});
         },
         "step 20: took (4, 3); the wave is already done there"},
        {"another number left",
         [&](QJsonArray&, QJsonObject& trace) {
             // The steps are left right, so the check gets as far as the final numbers. The row is
             // chosen first: numbers[3][4] is the end (4, 3), three steps from the start and so
             // numbered 4.
             QJsonArray numbers = trace.value("numbers").toArray();
             QJsonArray row = numbers[3].toArray();
             row[4] = 5;
             numbers[3] = row;
             trace.insert("numbers", numbers);
         },
         "the numbers differ at (4, 3): the trace has 5, the wave 4"},
        {"a path through a cell that is no neighbour",
         [&](QJsonArray&, QJsonObject& trace) {
             // As many cells as the right path has, so its length gives nothing away. From (0, 2)
             // to (3, 2) is three columns, and the report names that pair from the end's side.
             trace.insert("path", QJsonArray{Cell(1, 1), Cell(0, 2), Cell(3, 2), Cell(4, 3)});
         },
         "the path (1, 1), (0, 2), (3, 2) and (4, 3) is no shortest path; the wave traces "
         "(1, 1), (2, 2), (3, 2) and (4, 3): a step to a cell that is no neighbour, (3, 2) and "
         "(0, 2)"},
        {"no path told where there is one",
         [&](QJsonArray&, QJsonObject& trace) { trace.insert("path", QJsonValue::Null); },
         "the trace finds no path; the wave traces (1, 1), (2, 2), (3, 2) and (4, 3)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QJsonObject trace = right;
        QJsonArray steps = trace.value("steps").toArray();
        c.edit(steps, trace);
        // Needed because `steps` is a copy taken out of the trace; without this the edit would not
        // reach the file.
        trace.insert("steps", steps);
        const Outcome run = Check(trace);
        ASSERT_TRUE(run.exited);
        EXPECT_EQ(run.code, 1);
        // Compared whole, so a second reported difference would fail the case as well.
        EXPECT_EQ(run.out, c.line + '\n');
        EXPECT_EQ(run.err, "");
    }
}

// The trace of a wave run by another rule, as --solve --rule prints it, differs from the 8
// rule's where that rule does and names its mistake; checked against its own rule, it is right.
TEST_F(CheckTrace, EachRulesOwnTraceIsRightByThatRuleAndNamedByThe8) {
    struct Case {
        const char* rule;
        // Also decides the expected exit code below: a text that starts with "The trace is right"
        // stands for 0, any other for 1.
        QString against8;  // the report's line against the 8 rule, or its start
    };
    // The 8 rule checked against itself is the control. Its 21 steps are the seeding, one for each
    // of the 19 free cells of the 5 by 4 field with one wall, and the last empty look. The
    // bidirectional rule differs already at step 0, as it queues the end along with the start.
    const Case cases[] = {
        {"8",
         "The trace is right: each of its 21 steps is the wave's. Its numbers are the "
         "wave's. Its path is a shortest one."},
        {"4",
         "step 1: took (1, 1) and queued (0, 1), (1, 0) and (1, 2); the wave queues (0, 0), "
         "(0, 1), (0, 2), (1, 0), (1, 2), (2, 0) and (2, 2): the diagonals forgotten, "
         "(0, 0), (0, 2), (2, 0) and (2, 2)"},
        {"stack",
         "step 2: took (2, 2), the newest cell in the queue; the wave takes the oldest, "
         "(0, 0): the queue used as a stack"},
        {"8-clockwise",
         "step 1: queued (1, 0), (2, 0), (2, 2), (1, 2), (0, 2), (0, 1) and (0, 0); "
         "the wave queues the same cells in its neighbour order, (0, 0), (0, 1), "
         "(0, 2), (1, 0), (1, 2), (2, 0) and (2, 2)"},
        {"bidirectional", "step 0: queued (1, 1) and (4, 3); the wave starts by queuing (1, 1)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rule);
        const Outcome solved =
            Run({"--solve", "--rule", c.rule, "--json", "--steps", "room.field"});
        ASSERT_EQ(solved.code, 0);
        Write("rule.json", solved.out.toUtf8());
        // Without --rule the trace is held against the 8 rule.
        Outcome run = Run({"--check-trace", "rule.json", "room.field"});
        EXPECT_EQ(run.code, c.against8.startsWith("The trace is right") ? 0 : 1);
        EXPECT_EQ(run.out, c.against8 + '\n');
        EXPECT_EQ(run.err, "");
        run = Run({"--check-trace", "rule.json", "--rule", c.rule, "room.field"});
        EXPECT_EQ(run.code, 0);
        // Only the start is compared, as the step count and the sentences after it may depend on
        // the rule.
        EXPECT_TRUE(run.out.startsWith("The trace is right")) << run.out.toStdString();
    }
}

// A file that is not such a trace is refused with 2 and named in one line on standard error;
// nothing goes to standard output.
TEST_F(CheckTrace, ABrokenTraceIsRefusedInOneLine) {
    // `why` is what follows the program's and the file's name in the message. With `prefix` set,
    // only its beginning has to match.
    struct Case {
        const char* name;
        QByteArray bytes;
        QString why;
        // Only the start: the rest is the JSON parser's, which may change with Qt.
        bool prefix = false;
    };
    // Well-formed JSON with an empty list, padded with 17 MiB of blanks, so that nothing but its
    // size can be the reason for refusing it.
    const QByteArray huge = QByteArray("{\"steps\": [") + QByteArray(17 * 1024 * 1024, ' ') + "]}";
    // The field is 5 wide and 4 high, so columns run from 0 to 4, and [5, 0] is the first cell
    // past the edge. Positions in the messages count from 0. The number 4294967296 is 2 to the
    // power 32, which would turn into a harmless 0 if it were cut to 32 bits instead of being
    // refused.
    const Case cases[] = {
        {"empty", "", "not a trace: not JSON: ", true},
        {"cut off", "{\"steps\": [", "not a trace: not JSON: ", true},
        {"a list", "[]", "not a trace: the whole file is not a JSON object."},
        {"no steps", "{}", "not a trace: steps is missing."},
        {"steps not a list", "{\"steps\": 3}", "not a trace: steps is not a list."},
        {"a step not an object", "{\"steps\": [1]}", "not a trace: steps[0] is not a JSON object."},
        {"no cell taken", "{\"steps\": [{}]}", "not a trace: steps[0].taken is missing."},
        {"taken as text", "{\"steps\": [{\"taken\": \"(1, 1)\"}]}",
         "not a trace: steps[0].taken is not a cell [x, y] of two whole numbers."},
        {"half a cell", "{\"steps\": [{\"taken\": [1.5, 1]}]}",
         "not a trace: steps[0].taken is not a cell [x, y] of two whole numbers."},
        {"a huge coordinate", "{\"steps\": [{\"taken\": [1e300, 1]}]}",
         "not a trace: steps[0].taken is not a cell [x, y] of two whole numbers."},
        {"a negative coordinate", "{\"steps\": [{\"taken\": [-1, 1]}]}",
         "not a trace: steps[0].taken lies outside the field."},
        {"past the field", "{\"steps\": [{\"taken\": null, \"queued\": [[1, 1], [5, 0]]}]}",
         "not a trace: steps[0].queued[1] lies outside the field."},
        {"an unknown finding",
         "{\"steps\": [{\"taken\": [1, 1], \"neighbours\": [{\"cell\": [0, 0], \"found\": "
         "\"free\"}]}]}",
         "not a trace: steps[0].neighbours[0].found is not \"outside\", \"wall\", "
         "\"numbered\", \"queued\" or \"refused\"."},
        {"a negative number",
         "{\"steps\": [{\"taken\": [1, 1], \"neighbours\": [{\"cell\": [0, 0], \"found\": "
         "\"queued\", \"number\": -2}]}]}",
         "not a trace: steps[0].neighbours[0].number is not a whole number from 1 to "
         "2147483647."},
        {"numbers too large",
         "{\"steps\": [], \"numbers\": [[0,0,0,0,0],[0,0,0,0,0],"
         "[0,0,0,0,0],[0,0,0,0,4294967296]]}",
         "not a trace: numbers[3][4] is not a whole number from -2147483648 to 2147483647."},
        {"numbers of another size", "{\"steps\": [], \"numbers\": [[1]]}",
         "not a trace: numbers gives 1, but the field's is 4: the trace is of another field."},
        {"another field's width", "{\"width\": 7, \"steps\": []}",
         "not a trace: width gives 7, but the field's is 5: the trace is of another field."},
        {"another start", "{\"start\": [0, 0], \"steps\": []}",
         "not a trace: start is not the field's, (1, 1): the trace is of another field."},
        {"a path not a list", "{\"steps\": [], \"path\": 3}", "not a trace: path is not a list."},
        {"nested too deep", "{\"steps\": " + QByteArray(5000, '[') + QByteArray(5000, ']') + "}",
         "not a trace: not JSON: ", true},
        {"too large", huge, "not a trace: larger than 16 MB."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Write("broken.json", c.bytes);
        const Outcome run = Run({"--check-trace", "broken.json", "room.field"});
        ASSERT_TRUE(run.exited);
        EXPECT_EQ(run.code, 2);
        EXPECT_EQ(run.out, "");
        if (c.prefix) {
            EXPECT_TRUE(run.err.startsWith("ripplewalk: broken.json: " + c.why));
            // The parser's wording is left open, so the count of line ends makes sure that it
            // still fits in one line.
            EXPECT_EQ(run.err.count('\n'), 1);
        } else {
            EXPECT_EQ(run.err, "ripplewalk: broken.json: " + c.why + '\n');
        }
    }
    // The files themselves: a trace that is not there, a field that cannot be read.
    Write("empty.json", "{\"steps\": []}");
    // The reason after the second colon is the system's own text, in English because of the LC_ALL
    // that Run sets.
    Outcome run = Run({"--check-trace", "nosuch.json", "room.field"});
    EXPECT_EQ(run.code, 2);
    EXPECT_EQ(run.err, "ripplewalk: nosuch.json: cannot be read: No such file or directory\n");
    // empty.json is an acceptable trace without steps, so the complaint can only be about the
    // field.
    run = Run({"--check-trace", "empty.json", "nosuch.field"});
    EXPECT_EQ(run.code, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_TRUE(run.err.startsWith("ripplewalk: nosuch.field: ")) << run.err.toStdString();
    EXPECT_EQ(run.err.count('\n'), 1);
    // And the command line.
    run = Run({"--check-trace", "empty.json"});
    // The one name given is taken as the trace, the option's value, which leaves no field file;
    // the usage line follows the message.
    EXPECT_EQ(run.code, 2);
    EXPECT_EQ(run.err,
              "ripplewalk: --check-trace needs a FILE.\n"
              "Usage: ripplewalk --check-trace TRACE.json [--rule RULE] FILE\n");
    run = Run({"--help"});
    // Three places of the help: the usage line, the option's own entry and an example. They are
    // looked for one by one, so the rest of the text is free to change.
    for (const char* line :
         {"       ripplewalk --check-trace TRACE.json [--rule RULE] FILE\n",
          "--check-trace <TRACE.json>", "  ripplewalk --check-trace mine.json maze.field\n"}) {
        EXPECT_TRUE(run.out.contains(QLatin1String(line))) << line;
    }
    // Both files exist, so what is refused is the pair of options.
    run = Run({"--solve", "--check-trace", "empty.json", "room.field"});
    EXPECT_EQ(run.code, 2);
    EXPECT_TRUE(run.err.startsWith("ripplewalk: --check-trace cannot be used with --solve.\n"))
        << run.err.toStdString();
}

}  // namespace
