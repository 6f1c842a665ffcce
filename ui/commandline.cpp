/*
 * Turns the command line into a request for the rest of the program, or into an answer: help, the
 * version or a refusal with its usage line. One parsing routine does both, run first over the raw
 * bytes without printing, and run again in the locale's encoding only when there is something to
 * print. It collects the first problem it meets, so the order of the checks decides which refusal
 * the user reads. Qt's own options are recognised too and handed on in the request. Apart from
 * that, the words for a window system that could not start are put together here, from a catalogue
 * that is read but not installed.
 */
#include "commandline.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QRegularExpression>
#include <QStringList>
#include <QTranslator>
#include <cstdio>
#include <functional>
#include <limits>

#include "appinfo.h"
#include "fieldpainter.h"
#include "generate.h"
#include "language.h"
#include "languages.h"
#include "localetext.h"

namespace {

// Qt's own options that take a value, of the application object and of the X11 platform.
// Known here so that a value is not taken for a file; hidden from the help, which describes
// the program's options.
constexpr const char* QtOptionsWithValue[] = {
    "platform", "platformpluginpath", "platformtheme", "plugin", "qwindowgeometry", "qwindowicon",
    "qwindowtitle", "session", "style", "stylesheet", "qmljsdebugger",
    // The X11 platform's.
    "display", "geometry", "title", "icon", "name", "visual"};
// And those that take none.
constexpr const char* QtFlags[] = {"reverse", "widgetcount", "testability", "nograb", "dograb"};

// QT_TRANSLATE_NOOP only marks these texts for the catalogues and leaves them in English. They are
// translated where they are printed, because a constant set up at program start would be fixed
// before any language is chosen.
const char* const WindowUsage = QT_TRANSLATE_NOOP("CommandLine", "ripplewalk [options] [FILE]");
const char* const SolveUsage =
    QT_TRANSLATE_NOOP("CommandLine", "ripplewalk --solve [--json] [--steps] FILE");
const char* const ExportUsage = QT_TRANSLATE_NOOP(
    "CommandLine", "ripplewalk --export OUT [--run | --step N] [--scale F] [--classroom] FILE");
const char* const GenerateUsage = QT_TRANSLATE_NOOP(
    "CommandLine",
    "ripplewalk --generate DIR [--count N] [--difficulty easy|medium|hard] [--seed S]");
const char* const WorksheetUsage =
    QT_TRANSLATE_NOOP("CommandLine",
                      "ripplewalk --worksheet OUT.pdf [--count N] [--difficulty easy|medium|hard] "
                      "[--seed S] [--paper a4|letter] [--title TEXT]");

// Printed by --help straight after Qt's list of options, which is why it begins with an empty
// line. The exit codes are promised to scripts here, so a change to them has to be made in this
// text as well.
const char* const Examples = QT_TRANSLATE_NOOP(
    "CommandLine",
    "\nExamples:\n"
    "  ripplewalk maze.field\n"
    "      Opens the window with the field of maze.field.\n"
    "  ripplewalk --solve maze.field\n"
    "      Prints the numbered field and the path; --json prints them as JSON.\n"
    "  ripplewalk --export wave.png --step 5 --scale 2 maze.field\n"
    "      Draws the field after the start and 5 wave steps, at twice the size.\n"
    "  ripplewalk --generate class --count 20 --difficulty hard --seed 12345\n"
    "      Writes 20 hard exercise fields into the folder class.\n"
    "  ripplewalk --worksheet class.pdf --count 20 --difficulty hard --seed 12345\n"
    "      Writes the same 20 exercises as a PDF to print: the task pages, then the answers.\n"
    "\n"
    "--solve and --export need no display. They end with 0 when done (--solve: a path was\n"
    "found), 1 when there is no path (--solve, and --export with --run), and 2 when the\n"
    "command line or the file was refused, the start or the end lies outside the field, or\n"
    "the picture could not be written. --generate ends with 0 once every file is written,\n"
    "and 2 when the command line was refused or the folder could not be written;\n"
    "--worksheet with 0 once the PDF is written, and 2 when the command line was refused or\n"
    "the PDF could not be written.\n");

// Arguments are read twice. For the request, byte for byte: Latin-1 gives every byte a
// character of its own and gives it back unchanged, so file names that are not valid in the
// locale's encoding keep their bytes; options are ASCII, so they are read the same either
// way. For an answer, in the locale's encoding, so that a refusal quotes them as the user
// typed them among the translated words.
enum class Reading : uint8_t { Request, Answer };

QString FromBytes(const char* bytes) {
    return QString::fromLatin1(bytes);
}

// The reverse of FromBytes, exact only for text that FromBytes made. Text read in the locale's
// encoding can hold characters beyond Latin-1, which are lost here, so a request from the Answer
// reading serves for its exit code and not for its names.
std::string ToBytes(const QString& text) {
    return text.toLatin1().toStdString();
}

// Help, the version and refusals, translated, in the locale's character set.
void Print(std::FILE* stream, const QString& text) {
    // Adds no line end of its own: each text passed in brings its last newline with it.
    std::fputs(ToLocaleBytes(text).constData(), stream);
}

// An empty value name makes the option a flag; with a name, the parser takes a value for it. That
// is the whole difference between how the two lists of Qt's options are registered.
QCommandLineOption HiddenOption(const char* name, const QString& valueName = QString()) {
    QCommandLineOption option(QString::fromLatin1(name), QString(), valueName);
    option.setFlags(QCommandLineOption::HiddenFromHelp);
    return option;
}

// Holds references to options that live in Parse, so it is good only for the length of the call it
// is passed to.
struct SeriesOptions {
    const QCommandLineOption& count;
    const QCommandLineOption& difficulty;
    const QCommandLineOption& seed;
};

// The series of exercises that --generate and --worksheet make: its count, difficulty and
// seed into `request`; what is wrong goes to `refuse`.
void ReadSeriesOptions(const QCommandLineParser& parser, const SeriesOptions& options,
                       CommandLineRequest& request,
                       const std::function<void(const QString&)>& refuse) {
    const auto& [count, difficulty, seed] = options;
    // The count is read before the seed because the check for running past the largest seed needs
    // it.
    if (parser.isSet(count)) {
        bool whole = false;
        const int n = parser.value(count).toInt(&whole);
        if (!whole || n < 1 || n > MaxExerciseCount) {
            refuse(QCoreApplication::translate(
                       "CommandLine", "--count needs a whole number from 1 to %1, not '%2'.")
                       .arg(MaxExerciseCount)
                       .arg(parser.value(count)));
        }
        // A refusal does not leave this function: for a text such as "abc" the 0 from the failed
        // conversion is stored all the same. The exit code that Parse then sets is what tells a
        // caller not to use the request.
        request.count = n;
    }
    if (parser.isSet(difficulty)) {
        const std::optional<Difficulty> d = DifficultyNamed(ToBytes(parser.value(difficulty)));
        if (!d) {
            refuse(QCoreApplication::translate("CommandLine",
                                               "--difficulty is easy, medium or hard, not '%1'.")
                       .arg(parser.value(difficulty)));
        }
        // Easy only fills the place of a refused name here. When the option is absent, the request
        // keeps the difficulty it was created with.
        request.difficulty = d.value_or(Difficulty::Easy);
    }
    if (parser.isSet(seed)) {
        bool whole = false;
        const QString text = parser.value(seed);
        const qulonglong s = text.toULongLong(&whole);
        // Digits only: toULongLong would also take a sign, blanks or a 0x prefix.
        static const QRegularExpression digits(QStringLiteral("^[0-9]+$"));
        // Both tests are needed. The conversion catches a number too large, such as
        // 18446744073709551616, which is all digits; the pattern catches "+7", which converts
        // without complaint.
        if (!whole || !digits.match(text).hasMatch()) {
            refuse(QCoreApplication::translate(
                       "CommandLine",
                       "--seed needs a whole number from 0 to 18446744073709551615, "
                       "not '%1'.")
                       .arg(text));
        }
        // The check below compares count - 1 with the distance to the largest seed instead of
        // adding the two, since the sum could itself wrap. Seed 18446744073709551615 leaves a
        // distance of 0: with a count of 1 it passes, with a count of 2 it needs one seed more and
        // is refused.
        request.seed = s;
        // Exercise k takes seed S + k - 1; past the largest seed it would wrap to seed 0's.
        if (whole && request.count > 1 &&
            static_cast<uint64_t>(request.count - 1) > std::numeric_limits<uint64_t>::max() - s) {
            //: %1 is the seed given, %2 the count of exercises.
            refuse(QCoreApplication::translate("CommandLine",
                                               "--seed %1 with --count %2 would need seeds past "
                                               "18446744073709551615.")
                       .arg(text)
                       .arg(request.count));
        }
    }
}

// Like SeriesOptions, it refers to objects in Parse and must not outlive the call. The titles come
// as a list already sorted out by spelling, because asking the parser for them would mix in those
// meant for X11.
struct WorksheetOptions {
    const QCommandLineOption& worksheet;
    const QCommandLineOption& paper;
    // The values of --title with two dashes, not those of X11's -title.
    const QStringList& titles;
};

// --worksheet's file, paper and title into `request`; what is wrong goes to `refuse`.
void ReadWorksheetOptions(const QCommandLineParser& parser, const WorksheetOptions& options,
                          CommandLineRequest& request,
                          const std::function<void(const QString&)>& refuse) {
    const auto& [worksheet, paper, titles] = options;
    request.out = ToBytes(parser.value(worksheet));
    // Only the ending counts, in either case, so "Class.PDF" is accepted. An empty name has no
    // ending and is refused here too.
    if (PictureFormatOf(request.out) != PictureFormat::Pdf) {
        refuse(
            QCoreApplication::translate("CommandLine", "--worksheet writes a .pdf file, not '%1'.")
                .arg(parser.value(worksheet)));
    }
    // The value a4 stores nothing and so leaves the paper a new request starts with. Names are
    // compared exactly: "A4" and "Letter" are refused.
    if (parser.isSet(paper)) {
        const QString name = parser.value(paper);
        if (name == QLatin1String("letter")) {
            request.paper = CommandLineRequest::Paper::Letter;
        } else if (name != QLatin1String("a4")) {
            refuse(QCoreApplication::translate("CommandLine", "--paper is a4 or letter, not '%1'.")
                       .arg(name));
        }
    }
    if (!titles.isEmpty()) {
        // By now Parse has refused a second --title, so the last one is the only one in any
        // request that is carried out. Without the option the title stays unset, which is
        // different from the empty text that --title= gives and that is refused.
        request.title = ToBytes(titles.back());
        if (request.title->empty()) {
            refuse(QCoreApplication::translate("CommandLine", "--title needs a text."));
        }
    }
}

}  // namespace

// Goes by the end of the name alone and does not look at the file. The lower-case copy serves the
// comparison only, so "Wave.PNG" counts as a PNG while the caller's name keeps its bytes. Used for
// --export, which takes any of the three formats, and for --worksheet, which takes only PDF.
PictureFormat PictureFormatOf(const std::string& name) {
    const QString lower = FromBytes(name.c_str()).toLower();
    if (lower.endsWith(QLatin1String(".png"))) {
        return PictureFormat::Png;
    }
    if (lower.endsWith(QLatin1String(".svg"))) {
        return PictureFormat::Svg;
    }
    if (lower.endsWith(QLatin1String(".pdf"))) {
        return PictureFormat::Pdf;
    }
    return PictureFormat::None;
}

namespace {

// The languages --language takes, for its refusal: English and the translated ones.
QString LanguageChoices() {
    QStringList codes{QStringLiteral("en")};
    for (const char* code : TranslatedLanguages()) {
        codes.append(QLatin1String(code));
    }
    // English was put in front of the translated codes, so the list is sorted again: de and zh_CN
    // give "de, en, zh_CN".
    codes.sort();
    return codes.join(QStringLiteral(", "));
}

// For each --title or -title among `arguments`, in order, whether it was spelled with two
// dashes; read as the parser reads them: an option that takes a value takes the next argument
// unless given as name=value, and after -- every argument is a file.
std::vector<bool> TitleSpellings(const QStringList& arguments,
                                 const std::vector<const QCommandLineOption*>& options) {
    // Gathers the names of the options that consume the next argument: the program's own, known by
    // having a value name, and Qt's. If a name were missing, its value would be looked at as an
    // option and the spellings would no longer line up with the parser's values.
    QStringList withValue;
    for (const QCommandLineOption* option : options) {
        if (!option->valueName().isEmpty()) {
            withValue += option->names();
        }
    }
    for (const char* name : QtOptionsWithValue) {
        withValue.append(QLatin1String(name));
    }
    std::vector<bool> spellings;
    // Starts at 1 because the first argument is the program's name, which the parser skips as
    // well.
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        if (argument == QLatin1String("--")) {
            break;
        }
        // Plain words are files, and so is a dash on its own; neither can be a title option.
        if (!argument.startsWith(QLatin1Char('-')) || argument.size() == 1) {
            continue;
        }
        const bool twoDashes = argument.startsWith(QLatin1String("--"));
        const QString option = argument.mid(twoDashes ? 2 : 1);
        const qsizetype equals = option.indexOf(QLatin1Char('='));
        const QString name = equals < 0 ? option : option.left(equals);
        if (name == QLatin1String("title")) {
            spellings.push_back(twoDashes);
        }
        // Steps over the value so that it is not read as an option. In "--export --title
        // maze.field" the parser takes "--title" as the name of the output, and here it is skipped
        // likewise, so no spelling is recorded. With "--title=Waves" the value is in the same
        // argument and nothing is skipped.
        if (equals < 0 && withValue.contains(name)) {
            ++i;
        }
    }
    return spellings;
}

// Both readings go through the same options and checks, so that the printed answer explains the
// refusal the request met. The Request reading prints nothing and returns either a filled request
// without an exit code or one with the code set. The Answer reading prints when there is help, a
// version or a refusal to tell. A new option has to be defined, put in the options list, checked
// for the tasks it goes with, and copied into the request.
CommandLineRequest Parse(int argc, char* argv[], Reading reading) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i) {
        arguments.append(reading == Reading::Request ? FromBytes(argv[i])
                                                     : FromLocaleBytes(argv[i]));
    }

    QCommandLineParser parser;
    // Qt's options are words after a single dash: -platform is not -p -l -a ...
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(QCoreApplication::translate(
        "CommandLine",
        "Watch the wave algorithm find the shortest path on a grid.\n"
        "Qt's own options, such as -platform and -style, are accepted too."));
    const QCommandLineOption help(
        {QStringLiteral("h"), QStringLiteral("help")},
        QCoreApplication::translate("CommandLine", "Show this help and exit."));
    const QCommandLineOption version(
        {QStringLiteral("v"), QStringLiteral("version")},
        QCoreApplication::translate("CommandLine", "Show the version and exit."));
    // Takes no value: FILE is a positional argument, so "--solve maze.field" and "maze.field
    // --solve" mean the same. The same holds for --export, whose own value is OUT.
    const QCommandLineOption solve(
        QStringLiteral("solve"),
        QCoreApplication::translate(
            "CommandLine",
            "Run the wave over FILE to its end without a window and print the "
            "numbered field and the path."));
    const QCommandLineOption json(
        QStringLiteral("json"),
        QCoreApplication::translate("CommandLine", "With --solve: print one JSON object instead."));
    const QCommandLineOption steps(
        QStringLiteral("steps"),
        QCoreApplication::translate("CommandLine",
                                    "With --solve: tell every step of the wave and of the path "
                                    "in words, or add them to the JSON as \"steps\"."));
    const QCommandLineOption exportTo(
        QStringLiteral("export"),
        QCoreApplication::translate(
            "CommandLine",
            "Draw the field of FILE as the window's field view does, without a "
            "window, to OUT: a .png, .svg or .pdf file."),
        QCoreApplication::translate("CommandLine", "OUT"));
    const QCommandLineOption run(
        QStringLiteral("run"),
        QCoreApplication::translate(
            "CommandLine", "With --export: run the wave to its end and trace the path first."));
    const QCommandLineOption step(
        QStringLiteral("step"),
        QCoreApplication::translate(
            "CommandLine",
            "With --export: show the field after the start and N wave steps, as "
            "N + 1 presses of Next Step leave it."),
        QCoreApplication::translate("CommandLine", "N"));
    const QCommandLineOption scale(
        QStringLiteral("scale"),
        QCoreApplication::translate(
            "CommandLine", "With --export: the picture's scale, 0.5 to 8 (1: %1 x %2 pixels).")
            .arg(FieldViewSize.width())
            .arg(FieldViewSize.height()),
        QCoreApplication::translate("CommandLine", "F"));
    const QCommandLineOption generate(
        QString::fromLatin1("generate"),
        QCoreApplication::translate(
            "CommandLine",
            "Write new exercise fields into the folder DIR, made from a seed; the "
            "same options always write the same files."),
        QCoreApplication::translate("CommandLine", "DIR"));
    // The upper limit stands in this text as words, while ReadSeriesOptions checks against
    // MaxExerciseCount. Whoever changes the limit has to change the text and its translations too.
    const QCommandLineOption count(
        QString::fromLatin1("count"),
        QCoreApplication::translate(
            "CommandLine",
            "With --generate or --worksheet: how many fields, 1 to 1000 (1 when not given)."),
        QCoreApplication::translate("CommandLine", "N"));
    const QCommandLineOption difficulty(
        QString::fromLatin1("difficulty"),
        QCoreApplication::translate(
            "CommandLine",
            "With --generate or --worksheet: easy (when not given), medium or hard."),
        QCoreApplication::translate("CommandLine", "D"));
    const QCommandLineOption seed(
        QString::fromLatin1("seed"),
        QCoreApplication::translate(
            "CommandLine",
            "With --generate or --worksheet: the seed of the first field, a whole number from 0 to "
            "18446744073709551615; the next fields take the next seeds. Drawn from "
            "the clock and printed when not given."),
        QCoreApplication::translate("CommandLine", "S"));
    const QCommandLineOption classroom(
        QStringLiteral("classroom"),
        QCoreApplication::translate("CommandLine",
                                    "With --export: draw the Classroom window's readable look: "
                                    "large centred numbers, colours that survive grey print, "
                                    "column and row numbers."));
    const QCommandLineOption language(
        QStringLiteral("language"),
        QCoreApplication::translate("CommandLine",
                                    "Show the program in the language CODE (such as de, fr or "
                                    "zh_CN; en for English) instead of the desktop's."),
        QCoreApplication::translate("CommandLine", "CODE"));
    const QCommandLineOption worksheet(
        QStringLiteral("worksheet"),
        QCoreApplication::translate(
            "CommandLine",
            "Write the exercises that --generate would make as a PDF for a class to OUT.pdf: a "
            "task page for each, then an answer page for each."),
        QCoreApplication::translate("CommandLine", "OUT.pdf"));
    const QCommandLineOption paper(
        QStringLiteral("paper"),
        QCoreApplication::translate("CommandLine",
                                    "With --worksheet: the paper, a4 (when not given) or letter."),
        QCoreApplication::translate("CommandLine", "P"));
    const QCommandLineOption title(
        QStringLiteral("title"),
        QCoreApplication::translate("CommandLine", "With --worksheet: the title over every page."),
        QCoreApplication::translate("CommandLine", "TEXT"));
    // This one list feeds both the parser and TitleSpellings. An option left out of it would be
    // unknown to the parser, and its value would not be stepped over when the titles are told
    // apart. It holds pointers, so the options must stay alive until both are done.
    const std::vector<const QCommandLineOption*> options = {
        &help,      &version,  &solve, &json,       &steps, &exportTo,  &run,   &step,  &scale,
        &classroom, &generate, &count, &difficulty, &seed,  &worksheet, &paper, &title, &language};
    for (const QCommandLineOption* option : options) {
        parser.addOption(*option);
    }
    for (const char* name : QtOptionsWithValue) {
        // The worksheet's --title has the name of X11's -title, which the spelling tells apart.
        if (QLatin1String(name) != title.names().front()) {
            parser.addOption(
                HiddenOption(name, QCoreApplication::translate("CommandLine", "value")));
        }
    }
    for (const char* name : QtFlags) {
        parser.addOption(HiddenOption(name));
    }
    parser.addPositionalArgument(
        QCoreApplication::translate("CommandLine", "FILE"),
        QCoreApplication::translate(
            "CommandLine", "A field file: opened once the window is shown, or solved or drawn."),
        QCoreApplication::translate("CommandLine", "[FILE]"));

    // Empty means that nothing is wrong so far; the rest of the function decides by it whether
    // there is a request or a refusal.
    QString problem;
    // An error of the parser itself comes before all the checks below. They still run, but their
    // refusals are dropped because a problem is already noted.
    if (!parser.parse(arguments)) {
        problem = parser.errorText();
    }
    const QStringList files = parser.positionalArguments();
    // --title with two dashes is the worksheet's; -title with one X11's window title. The
    // parser takes both for one option, so their values are told apart by their spelling.
    const std::vector<bool> ours = TitleSpellings(arguments, options);
    QStringList ourTitles;
    QStringList qtTitles;
    const QStringList titles = parser.values(title);
    // The values and the spellings are both in the order typed, so they are matched by position.
    // For "-title A --title B" the spellings are false and true: A goes to Qt's titles and B to
    // the worksheet's. A value without a spelling to match counts as Qt's.
    for (qsizetype i = 0; i < titles.size(); ++i) {
        (i < static_cast<qsizetype>(ours.size()) && ours[static_cast<std::size_t>(i)] ? ourTitles
                                                                                      : qtTitles)
            .append(titles[i]);
    }
    const bool titleOfOurs = !ourTitles.isEmpty();
    CommandLineRequest request;
    // When several tasks are given, the first in this order wins. The conflict is refused further
    // down, and the task chosen here then decides which usage line goes with the refusal.
    if (parser.isSet(solve)) {
        request.task = CommandLineRequest::Task::Solve;
    } else if (parser.isSet(exportTo)) {
        request.task = CommandLineRequest::Task::Export;
    } else if (parser.isSet(generate)) {
        request.task = CommandLineRequest::Task::Generate;
    } else if (parser.isSet(worksheet)) {
        request.task = CommandLineRequest::Task::Worksheet;
    }
    const bool generating = request.task == CommandLineRequest::Task::Generate;
    const bool sheeting = request.task == CommandLineRequest::Task::Worksheet;
    const bool solving = request.task == CommandLineRequest::Task::Solve;
    const bool exporting = request.task == CommandLineRequest::Task::Export;
    // Keeps the first refusal only. The checks can therefore run on after a fault without
    // replacing its message by one that merely follows from it.
    const auto refuse = [&problem](const QString& text) {
        if (problem.isEmpty()) {
            problem = text;
        }
    };
    // Help and the version answer any command line that Qt's parser accepts.
    const bool answered = parser.isSet(help) || parser.isSet(version);
    // Taken first, so that help and a refusal are told in the language chosen.
    if (parser.isSet(language)) {
        // The language is stored even if the command line is refused later or asks for help, so
        // that the caller can choose it before the answer is printed. A code that is not known is
        // refused, except with --help or --version, which are answered regardless.
        const QString code = parser.value(language);
        if (IsEnglish(code) || !TranslationFor({code}).isEmpty()) {
            request.language = ToBytes(code);
        } else if (!answered) {
            refuse(
                QCoreApplication::translate("CommandLine", "--language takes one of %1, not '%2'.")
                    .arg(LanguageChoices(), code));
        }
    }
    // With --help or --version none of these rules apply: "--help --json" shows the help although
    // --json lacks its --solve.
    if (!answered) {
        if (files.size() > 1) {
            refuse(QCoreApplication::translate("CommandLine",
                                               "Only one FILE can be opened; %1 were given: '%2'.")
                       .arg(files.size())
                       .arg(files.join(QCoreApplication::translate("CommandLine", "', '"))));
        }
        if (parser.isSet(solve) && parser.isSet(exportTo)) {
            refuse(QCoreApplication::translate("CommandLine",
                                               "--solve and --export cannot be used together."));
        }
        // An option without its task is refused rather than ignored, so that a user who forgot
        // --solve does not get a window instead of the output expected.
        if (parser.isSet(json) && !solving) {
            refuse(QCoreApplication::translate("CommandLine", "--json goes with --solve only."));
        }
        if (parser.isSet(steps) && !solving) {
            refuse(QCoreApplication::translate("CommandLine", "--steps goes with --solve only."));
        }
        for (const QCommandLineOption* option : {&run, &step, &scale, &classroom}) {
            if (parser.isSet(*option) && !exporting) {
                refuse(QCoreApplication::translate("CommandLine", "--%1 goes with --export only.")
                           .arg(option->names().front()));
            }
        }
        // Each option once: a second --run asks nothing more, but could be a slip for another.
        const QStringList given = parser.optionNames();
        // Counting by the first name is enough because the options listed here have just one name
        // each; help and version, which have two, are left out. The title is counted by its own
        // spelling: "-title A --title B" holds the name twice but gives the worksheet one title,
        // and is accepted.
        for (const QCommandLineOption* option :
             {&solve, &json, &steps, &exportTo, &run, &step, &scale, &classroom, &generate, &count,
              &difficulty, &seed, &worksheet, &paper, &title, &language}) {
            const qsizetype times =
                option == &title ? ourTitles.size() : given.count(option->names().front());
            if (times > 1) {
                refuse(QCoreApplication::translate("CommandLine", "--%1 was given more than once.")
                           .arg(option->names().front()));
            }
        }
        if (parser.isSet(generate) && (parser.isSet(solve) || parser.isSet(exportTo))) {
            refuse(
                QCoreApplication::translate("CommandLine", "--generate cannot be used with --%1.")
                    .arg(QLatin1String(parser.isSet(solve) ? "solve" : "export")));
        }
        // Names one other task even if more were given, in the order solve, export, generate.
        // Those three clashing among themselves has been refused above, and that message then
        // stands.
        if (parser.isSet(worksheet) &&
            (parser.isSet(solve) || parser.isSet(exportTo) || parser.isSet(generate))) {
            refuse(
                QCoreApplication::translate("CommandLine", "--worksheet cannot be used with --%1.")
                    .arg(QLatin1String(parser.isSet(solve)      ? "solve"
                                       : parser.isSet(exportTo) ? "export"
                                                                : "generate")));
        }
        for (const QCommandLineOption* option : {&count, &difficulty, &seed}) {
            if (parser.isSet(*option) && !generating && !sheeting) {
                refuse(QCoreApplication::translate("CommandLine",
                                                   "--%1 goes with --generate or --worksheet only.")
                           .arg(option->names().front()));
            }
        }
        // The parser reports the title as set for X11's -title too. Without the test for the
        // two-dash spelling, giving a window title to an ordinary start would be refused as a
        // worksheet option.
        for (const QCommandLineOption* option : {&paper, &title}) {
            if (parser.isSet(*option) && !sheeting && (option != &title || titleOfOurs)) {
                refuse(
                    QCoreApplication::translate("CommandLine", "--%1 goes with --worksheet only.")
                        .arg(option->names().front()));
            }
        }
        if ((generating || sheeting) && !files.isEmpty()) {
            refuse(QCoreApplication::translate("CommandLine",
                                               "--%1 takes no FILE, but '%2' was given.")
                       .arg(QLatin1String(generating ? "generate" : "worksheet"), files.front()));
        }
        // The empty folder has to be caught here, since "--generate=" counts as given with an
        // empty value and passes the parser.
        if (generating) {
            request.folder = ToBytes(parser.value(generate));
            if (request.folder.empty()) {
                refuse(QCoreApplication::translate("CommandLine", "--generate needs a folder."));
            }
        }
        // Comes after the check for repeated options, which ReadWorksheetOptions relies on for the
        // title, and before the series, so a wrong file name is reported ahead of a wrong count.
        if (sheeting) {
            ReadWorksheetOptions(parser, {worksheet, paper, ourTitles}, request, refuse);
        }
        if (generating || sheeting) {
            ReadSeriesOptions(parser, {count, difficulty, seed}, request, refuse);
        }
        if (parser.isSet(run) && parser.isSet(step)) {
            refuse(QCoreApplication::translate("CommandLine",
                                               "--run and --step cannot be used together."));
        }
        // Only these two tasks need a file. Without a task the window opens with or without one,
        // and the other two tasks have already refused any.
        if ((solving || exporting) && files.isEmpty()) {
            refuse(QCoreApplication::translate("CommandLine", "--%1 needs a FILE.")
                       .arg(QLatin1String(solving ? "solve" : "export")));
        }
        if (exporting) {
            request.out = ToBytes(parser.value(exportTo));
            if (PictureFormatOf(request.out) == PictureFormat::None) {
                refuse(
                    QCoreApplication::translate(
                        "CommandLine", "--export writes a .png, an .svg or a .pdf file, not '%1'.")
                        .arg(parser.value(exportTo)));
            }
            request.run = parser.isSet(run);
            request.classroom = parser.isSet(classroom);
            // The step is stored only when given, which keeps "--step 0", the field just after the
            // start, apart from no --step at all.
            if (parser.isSet(step)) {
                bool whole = false;
                const qlonglong n = parser.value(step).toLongLong(&whole);
                if (!whole || n < 0) {
                    refuse(QCoreApplication::translate(
                               "CommandLine", "--step needs a whole number from 0 up, not '%1'.")
                               .arg(parser.value(step)));
                }
                request.step = n;
            }
            if (parser.isSet(scale)) {
                bool number = false;
                request.scale = parser.value(scale).toDouble(&number);
                // Written as "not within the range" on purpose: "nan" converts to a number, but
                // compares false with everything. A test for below 0.5 or above 8 would let it
                // through, while this one refuses it.
                if (!number || !(request.scale >= 0.5 && request.scale <= 8)) {
                    refuse(QCoreApplication::translate(
                               "CommandLine", "--scale needs a number from 0.5 to 8, not '%1'.")
                               .arg(parser.value(scale)));
                }
            }
        }
    }

    const bool answering = reading == Reading::Answer;
    // The way out for a request that can be carried out. No exit code is set on it, and that is
    // how callers know to go on; the Answer reading also leaves here, with nothing printed.
    if (problem.isEmpty() && !answered) {
        request.json = parser.isSet(json);
        request.steps = parser.isSet(steps);
        if (!files.isEmpty()) {
            request.file = ToBytes(files.front());
        }
        // Qt's options are rebuilt with a single dash and the value as a separate argument, so
        // "--platform=offscreen" becomes "-platform" and "offscreen". They follow the order of the
        // list, not the order typed, though repeated values of one option keep theirs. The titles
        // come from the sorted list, as the parser's own would hand the worksheet's title to X11.
        for (const char* name : QtOptionsWithValue) {
            const bool isTitle = QLatin1String(name) == title.names().front();
            for (const QString& value :
                 isTitle ? qtTitles : parser.values(QString::fromLatin1(name))) {
                request.qtArguments.push_back(std::string("-") + name);
                request.qtArguments.push_back(ToBytes(value));
            }
        }
        // A flag is passed on once, however often it was given.
        for (const char* name : QtFlags) {
            if (parser.isSet(QString::fromLatin1(name))) {
                request.qtArguments.push_back(std::string("-") + name);
            }
        }
        return request;
    }

    // A problem outweighs --help: if the parser rejected the line, the result is a refusal even
    // when help was asked for as well.
    request.exitCode = problem.isEmpty() ? 0 : CommandLineRefused;
    // The first reading stops before any output. Its text is one character for each byte, so a
    // name quoted from it would appear garbled wherever the locale uses several bytes for a
    // letter.
    if (!answering) {
        return request;
    }
    const QString name = QString::fromLatin1(ProgramName);
    if (!problem.isEmpty()) {
        // Shows the usage of the task the user was trying, and the window's when there was none.
        // The text picked is still the English one and is translated when printed below.
        const char* usage = solving      ? SolveUsage
                            : exporting  ? ExportUsage
                            : generating ? GenerateUsage
                            : sheeting   ? WorksheetUsage
                                         : WindowUsage;
        Print(stderr, name + QStringLiteral(": ") + problem +
                          QCoreApplication::translate("CommandLine", "\nUsage: ") +
                          QCoreApplication::translate("CommandLine", usage) + QLatin1Char('\n'));
        return request;
    }
    // When both were asked for, help is shown and the version is not.
    if (parser.isSet(help)) {
        // Qt's usage line would name the program by the path it was started with.
        const QString details = parser.helpText().section(QLatin1Char('\n'), 1);
        // The five usage lines go in with a single call to arg, which fills all the places in one
        // pass. Chained calls would search the text already inserted for further places. A sixth
        // usage line needs another place in the format, whose translations carry the same numbers.
        Print(stdout, QCoreApplication::translate(
                          "CommandLine", "Usage: %1\n       %2\n       %3\n       %4\n       %5\n")
                              .arg(QCoreApplication::translate("CommandLine", WindowUsage),
                                   QCoreApplication::translate("CommandLine", SolveUsage),
                                   QCoreApplication::translate("CommandLine", ExportUsage),
                                   QCoreApplication::translate("CommandLine", GenerateUsage),
                                   QCoreApplication::translate("CommandLine", WorksheetUsage)) +
                          details + QCoreApplication::translate("CommandLine", Examples));
    } else {
        Print(stdout, name + QLatin1Char(' ') + QString::fromLatin1(ApplicationVersion) +
                          QLatin1Char('\n'));
    }
    return request;
}

}  // namespace

// Prints nothing, so it can be called before the language is settled. The caller has to look at
// the exit code before using anything else but the language.
CommandLineRequest ReadCommandLine(int argc, char* argv[]) {
    return Parse(argc, argv, Reading::Request);
}

// Reads the arguments afresh instead of taking the earlier request, because that one no longer
// holds the message or the text in the locale's encoding. For a command line that asks for no
// answer it prints nothing and returns 0.
int AnswerCommandLine(int argc, char* argv[]) {
    return Parse(argc, argv, Reading::Answer).exitCode.value_or(0);
}

// Returns the message alone, without the program's name or a line end, and prints nothing.
QString WindowSystemFailureWords(const WindowSystemProblem& problem,
                                 const std::optional<std::string>& language) {
    // Read, not installed: installing a catalogue tells the half-made application object
    // of a change of language.
    QTranslator catalogue;
    const QString code = TranslationFor(WantedLanguages(language));
    // An empty code means English, which needs no catalogue. The result of loading is ignored
    // because a catalogue that could not be read finds no translations, and the English source is
    // then used.
    if (!code.isEmpty()) {
        (void)catalogue.load(QStringLiteral("ripplewalk_") + code, QStringLiteral(":/i18n"));
    }
    // Looks in the local catalogue directly, since QCoreApplication::translate would search the
    // installed ones only. A sentence that is not translated comes back empty and falls back to
    // its English source.
    const auto words = [&catalogue](const char* source) {
        const QString translated = catalogue.translate("CommandLine", source);
        return translated.isEmpty() ? QString::fromUtf8(source) : translated;
    };
    const QString platform = QString::fromStdString(problem.platform);
    const QString detail = QString::fromStdString(problem.detail);
    switch (problem.kind) {
        case WindowSystemProblem::Kind::NoSuchPlatform:
            // Without a list of platforms a separate sentence is used, so that the message does
            // not end in an empty "(installed: )".
            if (detail.isEmpty()) {
                return words(QT_TRANSLATE_NOOP("CommandLine",
                                               "cannot open the window: Qt has no platform \"%1\""))
                    .arg(platform);
            }
            //: %1 is the platform asked for, %2 those Qt has, as Qt lists them.
            return words(QT_TRANSLATE_NOOP(
                             "CommandLine",
                             "cannot open the window: Qt has no platform \"%1\" (installed: %2)"))
                .arg(platform, detail);
        case WindowSystemProblem::Kind::PlatformFailed:
            // With no platform named, only Qt's own words can be told. The two cases are whole
            // sentences of their own, as pieces joined together could not be translated properly.
            if (platform.isEmpty()) {
                //: %1 is what Qt said, in English.
                return words(QT_TRANSLATE_NOOP(
                                 "CommandLine",
                                 "cannot open the window: the window system could not start: %1"))
                    .arg(detail);
            }
            //: %1 is the platform asked for, such as eglfs; %2 what Qt said, in English.
            return words(QT_TRANSLATE_NOOP(
                             "CommandLine",
                             "cannot open the window: Qt's platform \"%1\" could not start: %2"))
                .arg(platform, detail);
        // Leaves the switch for the return below, which also gives the function a result for a
        // value that is none of the cases.
        case WindowSystemProblem::Kind::NoDisplay:
            break;
    }
    return words(
        QT_TRANSLATE_NOOP("CommandLine",
                          "cannot open the window: no display could be reached (see DISPLAY and "
                          "WAYLAND_DISPLAY); --solve and --export need no display"));
}

// Reading and answering in one call, for a caller that has no need to set the language in between.
// The request returned is the one from the raw bytes, so its file names are exact; the second
// reading is made only for what it prints.
CommandLineRequest ParseCommandLine(int argc, char* argv[]) {
    CommandLineRequest request = ReadCommandLine(argc, argv);
    if (request.exitCode) {
        AnswerCommandLine(argc, argv);
    }
    return request;
}
