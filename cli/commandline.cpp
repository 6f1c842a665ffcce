#include "commandline.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QRegularExpression>
#include <QStringList>
#include <algorithm>
#include <array>
#include <cstdio>
#include <functional>
#include <iterator>
#include <limits>
#include <utility>

#include "animation.h"
#include "appinfo.h"
#include "checktrace.h"
#include "comparecommand.h"
#include "export.h"
#include "exportdialog.h"
#include "fieldpainter.h"
#include "generate.h"
#include "generatecommand.h"
#include "headless.h"
#include "language.h"
#include "languages.h"
#include "localetext.h"
#include "program.h"
#include "rules.h"
#include "worksheetcommand.h"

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

// The windows and their keys, for a teacher who starts from the help.
const char* const Windows = QT_TRANSLATE_NOOP(
    "CommandLine",
    "\nWindows and keys (each key shows and hides its window, from every window):\n"
    "  F2  Practice: mark the cells the next step numbers, and the step grades the marks.\n"
    "  F3  The wave's tree, drawn in the field.\n"
    "  F4  Steps: the algorithm in pseudo-code and words; Ctrl++, Ctrl+- and Ctrl+0 zoom them.\n"
    "  F5  Classroom: the field large for a projector. Space: Next Step, Enter: Process Wave,\n"
    "      Home and End: to the seeding and to the end, + and -: zoom, F: fit, P: the\n"
    "      pseudo-code, F11: full screen.\n"
    "  F6  Compare: the field run by two to four rules side by side, with the Classroom's\n"
    "      keys but P.\n");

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
    "  ripplewalk --check-trace mine.json maze.field\n"
    "      Checks the wave your own program printed, in the JSON of --solve --json --steps,\n"
    "      step by step, and names the first difference and the known mistake it matches.\n"
    "\n"
    "--solve and --export need no display. They end with 0 when done (--solve: a path was\n"
    "found), 1 when there is no path (--solve, and --export with --run), and 2 when the\n"
    "command line or the file was refused, the start or the end lies outside the field, or\n"
    "the picture could not be written. --generate ends with 0 once every file is written,\n"
    "and 2 when the command line was refused or the folder could not be written;\n"
    "--worksheet with 0 once the PDF is written, and 2 when the command line was refused or\n"
    "the PDF could not be written. --check-trace ends with 0 when the trace is right, 1 when\n"
    "it differs, and 2 when the command line, the field or the trace was refused.\n");

// Arguments are read twice. For the request, byte for byte: Latin-1 gives every byte a
// character of its own and gives it back unchanged, so file names that are not valid in the
// locale's encoding keep their bytes; options are ASCII, so they are read the same either
// way. For an answer, in the locale's encoding, so that a refusal quotes them as the user
// typed them among the translated words.
enum class Reading : uint8_t { Request, Answer };

QString FromBytes(const char* bytes) {
    return QString::fromLatin1(bytes);
}

std::string ToBytes(const QString& text) {
    return text.toLatin1().toStdString();
}

// Help, the version and refusals, translated, in the locale's character set.
void Print(std::FILE* stream, const QString& text) {
    std::fputs(ToLocaleBytes(text).constData(), stream);
}

QCommandLineOption HiddenOption(const char* name, const QString& valueName = QString()) {
    QCommandLineOption option(QString::fromLatin1(name), QString(), valueName);
    option.setFlags(QCommandLineOption::HiddenFromHelp);
    return option;
}

using Task = CommandLineRequest::Task;

// A set of tasks, one bit each.
using Tasks = uint32_t;
constexpr Tasks Only(Task task) {
    return static_cast<Tasks>(1U << static_cast<unsigned>(task));
}
constexpr Tasks AnyTask = 0;

// One of the program's options, as a task declares it.
struct Option {
    QCommandLineOption option;
    // The refusal when it is given without a task that declares it, "%1" standing for its
    // name; none for the option that asks for a task, refused as the task is.
    const char* onlyWith = nullptr;
    // Whether a second time is refused: a second --run asks nothing more, but could be a slip
    // for another option.
    bool once = true;
};

// An option with the tasks that declare it; AnyTask: one that goes with every task.
struct ProgramOption : Option {
    Tasks tasks = AnyTask;
};

// `text`, translated, with `value` for its %1 when it has one.
QString Words(const char* text, const QString& value = QString()) {
    const QString words = QCoreApplication::translate("CommandLine", text);
    return words.contains(QLatin1String("%1")) ? words.arg(value) : words;
}

// The program's options as given, --title with two dashes told apart from X11's -title.
class Given {
  public:
    Given(const QCommandLineParser& parser, QStringList ourTitles)
        : parser_(parser), names_(parser.optionNames()), ourTitles_(std::move(ourTitles)) {}

    // How many times the option `name` was given.
    qsizetype times(const QString& name) const {
        return name == QLatin1String("title") ? ourTitles_.size() : names_.count(name);
    }
    bool isSet(const QString& name) const {
        return name == QLatin1String("title") ? !ourTitles_.isEmpty() : parser_.isSet(name);
    }
    bool isSet(const char* name) const { return isSet(QString::fromLatin1(name)); }
    // The last value given.
    QString value(const char* name) const {
        return QLatin1String(name) == QLatin1String("title")
                   ? ourTitles_.back()
                   : parser_.value(QString::fromLatin1(name));
    }

  private:
    const QCommandLineParser& parser_;
    QStringList names_;
    QStringList ourTitles_;
};

using Refuse = std::function<void(const QString&)>;

// What a task does with a FILE.
enum class FileUse : uint8_t { Opened, Needed, None };

// A task: the option that asks for it, what it reads, its usage line and its runner. The
// table of them decides which task a command line asks for (the first whose option is given),
// what may be given with it, and the help's usage lines.
struct TaskDeclaration {
    Task task;
    // Its option; nullptr for the window, which the command line asks for by asking for no
    // other task.
    const char* option;
    const char* usage;
    // Its options, translated, the one that asks for it first.
    std::vector<Option> (*options)();
    FileUse file;
    // The refusal when a task before it in the table is asked for too, "%1" standing for that
    // task's option.
    const char* together;
    // Two of its options that cannot be given together, and the refusal then.
    std::array<const char*, 2> exclusive;
    const char* exclusiveRefusal;
    // Reads its options, once all that may be given with it are; what is wrong goes to refuse.
    void (*read)(const Given& given, CommandLineRequest& request, const Refuse& refuse);
    // Whether it is run in an application object for the words alone; a task that draws
    // makes its own.
    bool inWordsApplication;
    int (*run)(int argc, char* argv[], const CommandLineRequest& request);
};

// The rules' names as the help and a refusal list them, in the engine's order.
QString RuleChoices() {
    QStringList names;
    for (const NamedRule& rule : AllRules()) {
        names.append(
            QString::fromLatin1(rule.name.data(), static_cast<qsizetype>(rule.name.size())));
    }
    return names.join(QStringLiteral(", "));
}

// The rule that --solve, --export, --generate and --worksheet run the wave by.
void ReadRuleOption(const Given& given, CommandLineRequest& request, const Refuse& refuse) {
    if (!given.isSet("rule")) {
        return;
    }
    const QString name = given.value("rule");
    if (const NamedRule* rule = FindRule(ToBytes(name))) {
        request.rule = rule->id;
    } else {
        //: %1 lists the rules' names, which are not translated; %2 is the name given.
        refuse(QCoreApplication::translate("CommandLine", "--rule takes one of %1, not '%2'.")
                   .arg(RuleChoices(), name));
    }
}

// The series of exercises that --generate and --worksheet make: its count, difficulty and
// seed.
void ReadSeriesOptions(const Given& given, CommandLineRequest& request, const Refuse& refuse) {
    if (given.isSet("count")) {
        bool whole = false;
        const int n = given.value("count").toInt(&whole);
        if (!whole || n < 1 || n > MaxExerciseCount) {
            refuse(QCoreApplication::translate(
                       "CommandLine", "--count needs a whole number from 1 to %1, not '%2'.")
                       .arg(MaxExerciseCount)
                       .arg(given.value("count")));
        }
        request.count = n;
    }
    if (given.isSet("difficulty")) {
        const std::optional<Difficulty> d = DifficultyNamed(ToBytes(given.value("difficulty")));
        if (!d) {
            refuse(QCoreApplication::translate("CommandLine",
                                               "--difficulty is easy, medium or hard, not '%1'.")
                       .arg(given.value("difficulty")));
        }
        request.difficulty = d.value_or(Difficulty::Easy);
    }
    if (given.isSet("seed")) {
        bool whole = false;
        const QString text = given.value("seed");
        const qulonglong s = text.toULongLong(&whole);
        // Digits only: toULongLong would also take a sign, blanks or a 0x prefix.
        static const QRegularExpression digits(QStringLiteral("^[0-9]+$"));
        if (!whole || !digits.match(text).hasMatch()) {
            refuse(QCoreApplication::translate(
                       "CommandLine",
                       "--seed needs a whole number from 0 to 18446744073709551615, "
                       "not '%1'.")
                       .arg(text));
        }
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

void ReadSolveOptions(const Given& given, CommandLineRequest& request, const Refuse& refuse) {
    request.json = given.isSet("json");
    request.steps = given.isSet("steps");
    ReadRuleOption(given, request, refuse);
}

void ReadPictureOptions(const Given& given, CommandLineRequest& request, const Refuse& refuse);
// The picture's scale, which --export and --animate share.
void ReadScale(const Given& given, CommandLineRequest& request, const Refuse& refuse) {
    if (given.isSet("scale")) {
        bool number = false;
        request.scale = given.value("scale").toDouble(&number);
        if (!number || !(request.scale >= 0.5 && request.scale <= 8)) {
            refuse(QCoreApplication::translate("CommandLine",
                                               "--scale needs a number from 0.5 to 8, not '%1'.")
                       .arg(given.value("scale")));
        }
    }
}

void ReadExportOptions(const Given& given, CommandLineRequest& request, const Refuse& refuse) {
    request.out = ToBytes(given.value("export"));
    if (PictureFormatOf(request.out) == PictureFormat::None) {
        refuse(QCoreApplication::translate(
                   "CommandLine", "--export writes a .png, an .svg or a .pdf file, not '%1'.")
                   .arg(given.value("export")));
    }
    ReadRuleOption(given, request, refuse);
    request.run = given.isSet("run");
    request.classroom = given.isSet("classroom");
    ReadPictureOptions(given, request, refuse);
}

// What --export and --compare draw: after N steps, and at which scale.
void ReadPictureOptions(const Given& given, CommandLineRequest& request, const Refuse& refuse) {
    if (given.isSet("step")) {
        bool whole = false;
        const qlonglong n = given.value("step").toLongLong(&whole);
        if (!whole || n < 0) {
            refuse(QCoreApplication::translate("CommandLine",
                                               "--step needs a whole number from 0 up, not '%1'.")
                       .arg(given.value("step")));
        }
        request.step = n;
    }
    ReadScale(given, request, refuse);
}

// A step of the run for --from or --to, refused with `refusal` unless a whole number from 0 up.
std::optional<int64_t> ReadRunStep(const Given& given, const char* name, const char* refusal,
                                   const Refuse& refuse) {
    if (!given.isSet(name)) {
        return std::nullopt;
    }
    bool whole = false;
    const qlonglong n = given.value(name).toLongLong(&whole);
    if (!whole || n < 0) {
        refuse(Words(refusal, given.value(name)));
    }
    return n;
}

void ReadAnimateOptions(const Given& given, CommandLineRequest& request, const Refuse& refuse) {
    request.out = ToBytes(given.value("animate"));
    if (AnimationFormatOf(request.out) == AnimationFormat::None) {
        refuse(QCoreApplication::translate(
                   "CommandLine", "--animate writes a .gif, an .mp4 or a .pdf file, not '%1'.")
                   .arg(given.value("animate")));
    }
    ReadRuleOption(given, request, refuse);
    if (given.isSet("frames")) {
        const QString kind = given.value("frames");
        if (kind == QLatin1String("wave")) {
            request.frames = AnimateOptions::Frames::Wave;
        } else if (kind != QLatin1String("step")) {
            refuse(QCoreApplication::translate("CommandLine", "--frames is step or wave, not '%1'.")
                       .arg(kind));
        }
    }
    request.from = ReadRunStep(
        given, "from",
        QT_TRANSLATE_NOOP("CommandLine", "--from needs a whole number from 0 up, not '%1'."),
        refuse);
    request.to = ReadRunStep(
        given, "to",
        QT_TRANSLATE_NOOP("CommandLine", "--to needs a whole number from 0 up, not '%1'."), refuse);
    if (request.from && request.to && *request.from > *request.to) {
        //: %1 is the first step asked for, %2 the last.
        refuse(QCoreApplication::translate("CommandLine", "--from %1 comes after --to %2.")
                   .arg(*request.from)
                   .arg(*request.to));
    }
    if (given.isSet("delay")) {
        bool whole = false;
        const int ms = given.value("delay").toInt(&whole);
        if (!whole || ms < MinFrameDelay || ms > MaxFrameDelay) {
            refuse(QCoreApplication::translate(
                       "CommandLine",
                       "--delay needs a whole number of milliseconds from %1 to %2, not '%3'.")
                       .arg(MinFrameDelay)
                       .arg(MaxFrameDelay)
                       .arg(given.value("delay")));
        }
        request.delay = ms;
    }
    request.classroom = given.isSet("classroom");
    ReadScale(given, request, refuse);
}

void ReadCompareOptions(const Given& given, CommandLineRequest& request, const Refuse& refuse) {
    request.out = ToBytes(given.value("compare"));
    if (PictureFormatOf(request.out) == PictureFormat::None) {
        refuse(QCoreApplication::translate(
                   "CommandLine", "--compare writes a .png, an .svg or a .pdf file, not '%1'.")
                   .arg(given.value("compare")));
    }
    request.run = given.isSet("run");
    ReadPictureOptions(given, request, refuse);
    if (!given.isSet("rules")) {
        refuse(QCoreApplication::translate("CommandLine", "--compare needs --rules."));
        return;
    }
    const QStringList names = given.value("rules").split(QLatin1Char(','));
    for (const QString& name : names) {
        if (FindRule(ToBytes(name)) == nullptr) {
            //: %1 lists the rules' names, which are not translated; %2 is the name given.
            refuse(
                QCoreApplication::translate("CommandLine", "--rules takes names from %1, not '%2'.")
                    .arg(RuleChoices(), name));
        }
        request.compareRules.push_back(ToBytes(name));
    }
    if (names.size() < 2 || names.size() > 4) {
        refuse(QCoreApplication::translate(
                   "CommandLine", "--rules names two to four rules separated by commas, not '%1'.")
                   .arg(given.value("rules")));
    }
}

void ReadGenerateOptions(const Given& given, CommandLineRequest& request, const Refuse& refuse) {
    request.folder = ToBytes(given.value("generate"));
    if (request.folder.empty()) {
        refuse(QCoreApplication::translate("CommandLine", "--generate needs a folder."));
    }
    ReadRuleOption(given, request, refuse);
    ReadSeriesOptions(given, request, refuse);
}

void ReadWorksheetOptions(const Given& given, CommandLineRequest& request, const Refuse& refuse) {
    request.out = ToBytes(given.value("worksheet"));
    if (PictureFormatOf(request.out) != PictureFormat::Pdf) {
        refuse(
            QCoreApplication::translate("CommandLine", "--worksheet writes a .pdf file, not '%1'.")
                .arg(given.value("worksheet")));
    }
    ReadRuleOption(given, request, refuse);
    if (given.isSet("paper")) {
        const QString name = given.value("paper");
        if (name == QLatin1String("letter")) {
            request.paper = CommandLineRequest::Paper::Letter;
        } else if (name != QLatin1String("a4")) {
            refuse(QCoreApplication::translate("CommandLine", "--paper is a4 or letter, not '%1'.")
                       .arg(name));
        }
    }
    if (given.isSet("title")) {
        request.title = ToBytes(given.value("title"));
        if (request.title->empty()) {
            refuse(QCoreApplication::translate("CommandLine", "--title needs a text."));
        }
    }
    ReadSeriesOptions(given, request, refuse);
}

void ReadCheckTraceOptions(const Given& given, CommandLineRequest& request, const Refuse& refuse) {
    request.trace = ToBytes(given.value("check-trace"));
    ReadRuleOption(given, request, refuse);
    if (request.trace.empty()) {
        refuse(QCoreApplication::translate("CommandLine", "--check-trace needs a trace file."));
    }
}

void ReadNothing(const Given&, CommandLineRequest&, const Refuse&) {}

int RunWindowTask(int, char* argv[], const CommandLineRequest& request) {
    return RunWindow(argv[0], request.qtArguments, request.language, request.file,
                     &ConnectExportDialogs);
}

int RunSolve(int, char*[], const CommandLineRequest& request) {
    return SolveCommand(request);
}

int RunExport(int, char* argv[], const CommandLineRequest& request) {
    return ExportPicture(argv[0], request);
}

int RunCompare(int, char* argv[], const CommandLineRequest& request) {
    return WriteComparison(argv[0], request);
}

int RunAnimate(int, char* argv[], const CommandLineRequest& request) {
    return WriteAnimation(argv[0], request);
}

int RunGenerate(int, char*[], const CommandLineRequest& request) {
    return WriteExerciseFiles(request);
}

int RunWorksheet(int, char* argv[], const CommandLineRequest& request) {
    return WriteWorksheet(argv[0], request);
}

int RunCheckTrace(int, char*[], const CommandLineRequest& request) {
    return CheckTraceCommand(request);
}

QCommandLineOption Described(const char* name, const QString& description,
                             const QString& valueName = QString()) {
    return {QString::fromLatin1(name), description, valueName};
}

std::vector<Option> NoOptions() {
    return {};
}

// --rule, which the tasks that run a wave share.
Option RuleTaskOption() {
    return {Described("rule",
                      //: %1 lists the rules' names, which are not translated.
                      QCoreApplication::translate(
                          "CommandLine",
                          "With --solve, --export, --animate, --generate, --worksheet or "
                          "--check-trace: run the wave by RULE, one of %1 (8 when not given).")
                          .arg(RuleChoices()),
                      QCoreApplication::translate("CommandLine", "RULE")),
            QT_TRANSLATE_NOOP("CommandLine",
                              "--%1 goes with --solve, --export, --animate, --generate, "
                              "--worksheet or --check-trace only.")};
}

std::vector<Option> SolveTaskOptions() {
    return {{Described("solve", QCoreApplication::translate(
                                    "CommandLine",
                                    "Run the wave over FILE to its end without a window and print "
                                    "the numbered field and the path."))},
            {Described("json", QCoreApplication::translate(
                                   "CommandLine", "With --solve: print one JSON object instead.")),
             QT_TRANSLATE_NOOP("CommandLine", "--json goes with --solve only.")},
            {Described("steps", QCoreApplication::translate(
                                    "CommandLine",
                                    "With --solve: tell every step of the wave and of the path "
                                    "in words, or add them to the JSON as \"steps\".")),
             QT_TRANSLATE_NOOP("CommandLine", "--steps goes with --solve only.")},
            RuleTaskOption()};
}

// The tasks that draw a picture at a scale.
const char* const ScaleOnly =
    QT_TRANSLATE_NOOP("CommandLine", "--%1 goes with --export, --animate or --compare only.");

std::vector<Option> ExportTaskOptions() {
    const char* const exportOnly =
        QT_TRANSLATE_NOOP("CommandLine", "--%1 goes with --export only.");
    const char* const lookOnly =
        QT_TRANSLATE_NOOP("CommandLine", "--%1 goes with --export or --animate only.");
    return {{Described("export",
                       QCoreApplication::translate(
                           "CommandLine",
                           "Draw the field of FILE as the window's field view does, without a "
                           "window, to OUT: a .png, .svg or .pdf file."),
                       QCoreApplication::translate("CommandLine", "OUT"))},
            RuleTaskOption(),
            {Described("run", QCoreApplication::translate(
                                  "CommandLine",
                                  "With --export: run the wave to its end and trace the path "
                                  "first.")),
             exportOnly},
            {Described("step",
                       QCoreApplication::translate(
                           "CommandLine",
                           "With --export: show the field after the start and N wave steps, as "
                           "N + 1 presses of Next Step leave it."),
                       QCoreApplication::translate("CommandLine", "N")),
             exportOnly},
            {Described("scale",
                       QCoreApplication::translate(
                           "CommandLine",
                           "With --export, --animate or --compare: the picture's scale, 0.5 to "
                           "8 (1: %1 x %2 pixels; for --compare, a slide of %3 x %4).")
                           .arg(FieldViewSize.width())
                           .arg(FieldViewSize.height())
                           .arg(CompareSlideSize.width())
                           .arg(CompareSlideSize.height()),
                       QCoreApplication::translate("CommandLine", "F")),
             ScaleOnly},
            {Described("classroom",
                       QCoreApplication::translate(
                           "CommandLine",
                           "With --export or --animate: draw the Classroom window's readable "
                           "look: large centred numbers, colours that survive grey print, column "
                           "and row numbers; with --step or --animate, the step's rings.")),
             lookOnly}};
}

std::vector<Option> AnimateTaskOptions() {
    const char* const animateOnly =
        QT_TRANSLATE_NOOP("CommandLine", "--%1 goes with --animate only.");
    std::vector<Option> options{
        {Described("animate",
                   QCoreApplication::translate(
                       "CommandLine",
                       "Draw the run over FILE frame by frame, as --export --step draws each step, "
                       "without a window, to OUT: an animated .gif, an .mp4 video or a .pdf with "
                       "a page per frame. The field as opened comes first, the path last."),
                   QCoreApplication::translate("CommandLine", "OUT"))},
        RuleTaskOption(),
        {Described("frames",
                   QCoreApplication::translate("CommandLine",
                                               "With --animate: a frame per step (step, when not "
                                               "given) or per wave number (wave)."),
                   //: The values themselves, which stay as they are.
                   QCoreApplication::translate("CommandLine", "step|wave")),
         animateOnly},
        {Described("from",
                   QCoreApplication::translate(
                       "CommandLine",
                       "With --animate: begin at step N of the run (0: the start numbered) "
                       "instead of the field as opened."),
                   QCoreApplication::translate("CommandLine", "N")),
         animateOnly},
        {Described(
             "to",
             QCoreApplication::translate(
                 "CommandLine", "With --animate: end at step M of the run instead of the path."),
             QCoreApplication::translate("CommandLine", "M")),
         animateOnly},
        {Described("delay",
                   QCoreApplication::translate(
                       "CommandLine",
                       "With --animate: how long a frame stays up, %1 to %2 milliseconds (400 "
                       "when not given); the first and the last stay four times as long.")
                       .arg(MinFrameDelay)
                       .arg(MaxFrameDelay),
                   QCoreApplication::translate("CommandLine", "MS")),
         animateOnly}};
    std::vector<Option> look = ExportTaskOptions();
    for (Option& option : look) {
        if (option.option.names().front() == QLatin1String("scale") ||
            option.option.names().front() == QLatin1String("classroom")) {
            options.push_back(std::move(option));
        }
    }
    return options;
}

std::vector<Option> CompareTaskOptions() {
    const char* const pictureOnly =
        QT_TRANSLATE_NOOP("CommandLine", "--%1 goes with --export or --compare only.");
    return {{Described("compare",
                       QCoreApplication::translate(
                           "CommandLine",
                           "Draw FILE run by several rules side by side for a slide, without a "
                           "window, to OUT: a .png, .svg or .pdf file, each pane with its "
                           "figures."),
                       QCoreApplication::translate("CommandLine", "OUT"))},
            {Described("rules",
                       QCoreApplication::translate(
                           "CommandLine",
                           "With --compare: the panes' rules, two to four rule names separated by "
                           "commas; the cells where a pane's numbers differ from the first "
                           "pane's are marked."),
                       QCoreApplication::translate("CommandLine", "R1,R2")),
             QT_TRANSLATE_NOOP("CommandLine", "--%1 goes with --compare only.")},
            {Described("run", QString()), pictureOnly},
            {Described("step", QString(), QCoreApplication::translate("CommandLine", "N")),
             pictureOnly},
            {Described("scale", QString(), QCoreApplication::translate("CommandLine", "F")),
             ScaleOnly}};
}

// The series of exercises, which --generate and --worksheet share.
std::vector<Option> SeriesTaskOptions() {
    const char* const seriesOnly =
        QT_TRANSLATE_NOOP("CommandLine", "--%1 goes with --generate or --worksheet only.");
    return {
        {Described("count",
                   QCoreApplication::translate("CommandLine",
                                               "With --generate or --worksheet: how many "
                                               "fields, 1 to 1000 (1 when not given)."),
                   QCoreApplication::translate("CommandLine", "N")),
         seriesOnly},
        {Described("difficulty",
                   QCoreApplication::translate(
                       "CommandLine",
                       "With --generate or --worksheet: easy (when not given), medium or hard."),
                   QCoreApplication::translate("CommandLine", "D")),
         seriesOnly},
        {Described("seed",
                   QCoreApplication::translate(
                       "CommandLine",
                       "With --generate or --worksheet: the seed of the first field, a whole "
                       "number from 0 to 18446744073709551615; the next fields take the next "
                       "seeds. Drawn from the clock and printed when not given."),
                   QCoreApplication::translate("CommandLine", "S")),
         seriesOnly}};
}

std::vector<Option> GenerateTaskOptions() {
    std::vector<Option> options{
        {Described("generate",
                   QCoreApplication::translate(
                       "CommandLine",
                       "Write new exercise fields into the folder DIR, made from a seed; the "
                       "same options always write the same files."),
                   QCoreApplication::translate("CommandLine", "DIR"))},
        RuleTaskOption()};
    std::ranges::move(SeriesTaskOptions(), std::back_inserter(options));
    return options;
}

std::vector<Option> WorksheetTaskOptions() {
    const char* const worksheetOnly =
        QT_TRANSLATE_NOOP("CommandLine", "--%1 goes with --worksheet only.");
    std::vector<Option> options{
        {Described("worksheet",
                   QCoreApplication::translate(
                       "CommandLine",
                       "Write the exercises that --generate would make as a PDF for a class to "
                       "OUT.pdf: a task page for each, then an answer page for each."),
                   QCoreApplication::translate("CommandLine", "OUT.pdf"))},
        RuleTaskOption()};
    std::ranges::move(SeriesTaskOptions(), std::back_inserter(options));
    options.push_back({Described("paper",
                                 QCoreApplication::translate(
                                     "CommandLine",
                                     "With --worksheet: the paper, a4 (when not given) or letter."),
                                 QCoreApplication::translate("CommandLine", "P")),
                       worksheetOnly});
    options.push_back({Described("title",
                                 QCoreApplication::translate(
                                     "CommandLine", "With --worksheet: the title over every page."),
                                 QCoreApplication::translate("CommandLine", "TEXT")),
                       worksheetOnly});
    return options;
}

std::vector<Option> CheckTraceTaskOptions() {
    return {{Described("check-trace",
                       QCoreApplication::translate(
                           "CommandLine",
                           "Check TRACE.json, a wave that your own program printed in the JSON "
                           "of --solve --json --steps, against the wave over FILE: the first "
                           "step that differs and the known mistake it matches."),
                       QCoreApplication::translate("CommandLine", "TRACE.json"))},
            RuleTaskOption()};
}

// In the order the command line chooses them: the first task whose option is given.
const TaskDeclaration TaskTable[] = {
    {Task::Window,
     nullptr,
     QT_TRANSLATE_NOOP("CommandLine", "ripplewalk [options] [FILE]"),
     &NoOptions,
     FileUse::Opened,
     nullptr,
     {},
     nullptr,
     &ReadNothing,
     false,
     &RunWindowTask},
    {Task::Solve,
     "solve",
     QT_TRANSLATE_NOOP("CommandLine", "ripplewalk --solve [--rule RULE] [--json] [--steps] FILE"),
     &SolveTaskOptions,
     FileUse::Needed,
     nullptr,
     {},
     nullptr,
     &ReadSolveOptions,
     true,
     &RunSolve},
    {Task::Export,
     "export",
     QT_TRANSLATE_NOOP("CommandLine",
                       "ripplewalk --export OUT [--rule RULE] [--run | --step N] [--scale F] "
                       "[--classroom] FILE"),
     &ExportTaskOptions,
     FileUse::Needed,
     QT_TRANSLATE_NOOP("CommandLine", "--solve and --export cannot be used together."),
     {"run", "step"},
     QT_TRANSLATE_NOOP("CommandLine", "--run and --step cannot be used together."),
     &ReadExportOptions,
     false,
     &RunExport},
    {Task::Compare,
     "compare",
     QT_TRANSLATE_NOOP("CommandLine",
                       "ripplewalk --compare OUT --rules R1,R2[,R3,R4] [--run | --step N] "
                       "[--scale F] FILE"),
     &CompareTaskOptions,
     FileUse::Needed,
     QT_TRANSLATE_NOOP("CommandLine", "--compare cannot be used with --%1."),
     {"run", "step"},
     QT_TRANSLATE_NOOP("CommandLine", "--run and --step cannot be used together."),
     &ReadCompareOptions,
     false,
     &RunCompare},
    {Task::Animate,
     "animate",
     QT_TRANSLATE_NOOP("CommandLine",
                       "ripplewalk --animate OUT [--rule RULE] [--frames step|wave] [--from N] "
                       "[--to M] [--delay MS] [--scale F] [--classroom] FILE"),
     &AnimateTaskOptions,
     FileUse::Needed,
     QT_TRANSLATE_NOOP("CommandLine", "--animate cannot be used with --%1."),
     {},
     nullptr,
     &ReadAnimateOptions,
     false,
     &RunAnimate},
    {Task::Generate,
     "generate",
     QT_TRANSLATE_NOOP(
         "CommandLine",
         "ripplewalk --generate DIR [--rule RULE] [--count N] [--difficulty easy|medium|hard] "
         "[--seed S]"),
     &GenerateTaskOptions,
     FileUse::None,
     QT_TRANSLATE_NOOP("CommandLine", "--generate cannot be used with --%1."),
     {},
     nullptr,
     &ReadGenerateOptions,
     true,
     &RunGenerate},
    {Task::Worksheet,
     "worksheet",
     QT_TRANSLATE_NOOP("CommandLine",
                       "ripplewalk --worksheet OUT.pdf [--rule RULE] [--count N] "
                       "[--difficulty easy|medium|hard] [--seed S] [--paper a4|letter] "
                       "[--title TEXT]"),
     &WorksheetTaskOptions,
     FileUse::None,
     QT_TRANSLATE_NOOP("CommandLine", "--worksheet cannot be used with --%1."),
     {},
     nullptr,
     &ReadWorksheetOptions,
     false,
     &RunWorksheet},
    {Task::CheckTrace,
     "check-trace",
     QT_TRANSLATE_NOOP("CommandLine", "ripplewalk --check-trace TRACE.json [--rule RULE] FILE"),
     &CheckTraceTaskOptions,
     FileUse::Needed,
     QT_TRANSLATE_NOOP("CommandLine", "--check-trace cannot be used with --%1."),
     {},
     nullptr,
     &ReadCheckTraceOptions,
     true,
     &RunCheckTrace},
};

const TaskDeclaration& DeclarationOf(Task task) {
    for (const TaskDeclaration& declaration : TaskTable) {
        if (declaration.task == task) {
            return declaration;
        }
    }
    return TaskTable[0];
}

// The tasks an option goes with, as a FILE's use: an option that goes with any task has none.
std::optional<FileUse> FileUseOf(Tasks tasks) {
    for (const TaskDeclaration& declaration : TaskTable) {
        if ((tasks & Only(declaration.task)) != 0) {
            return declaration.file;
        }
    }
    return std::nullopt;
}

// The program's options as the help lists them: help and the version, each task's in the
// table's order, then the language.
std::vector<ProgramOption> ProgramOptions() {
    std::vector<ProgramOption> options;
    options.push_back({{{{QStringLiteral("h"), QStringLiteral("help")},
                         QCoreApplication::translate("CommandLine", "Show this help and exit.")},
                        nullptr,
                        false}});
    options.push_back({{{{QStringLiteral("v"), QStringLiteral("version")},
                         QCoreApplication::translate("CommandLine", "Show the version and exit.")},
                        nullptr,
                        false}});
    for (const TaskDeclaration& declaration : TaskTable) {
        for (Option& option : declaration.options()) {
            const auto known =
                std::find_if(options.begin(), options.end(), [&option](const ProgramOption& o) {
                    return o.option.names() == option.option.names();
                });
            if (known != options.end()) {
                // A task that shares an option says which tasks it goes with.
                known->tasks |= Only(declaration.task);
                if (option.onlyWith != nullptr) {
                    known->onlyWith = option.onlyWith;
                }
            } else {
                options.push_back({std::move(option), Only(declaration.task)});
            }
        }
    }
    options.push_back({{Described(
        "language",
        QCoreApplication::translate("CommandLine",
                                    "Show the program in the language CODE (such as de, fr or "
                                    "zh_CN; en for English) instead of the desktop's."),
        QCoreApplication::translate("CommandLine", "CODE"))}});
    return options;
}

// The help's usage lines, a line for each task in the table, laid out as the translation of
// the five-line pattern lays them out.
QString UsageLines() {
    const QString pattern = QCoreApplication::translate(
        "CommandLine", "Usage: %1\n       %2\n       %3\n       %4\n       %5\n");
    const qsizetype first = pattern.indexOf(QLatin1String("%1"));
    const qsizetype second = pattern.indexOf(QLatin1String("%2"));
    const qsizetype last = pattern.indexOf(QLatin1String("%5"));
    QStringList usages;
    for (const TaskDeclaration& declaration : TaskTable) {
        usages.append(QCoreApplication::translate("CommandLine", declaration.usage));
    }
    return pattern.left(first) + usages.join(pattern.mid(first + 2, second - first - 2)) +
           pattern.mid(last + 2);
}

// What the command line asks of the program, refused if it does not go together: the tasks
// asked for beside the one chosen, the options given without a task they go with, an option
// given twice, and the chosen task's own rules. Told in the order the program has always told
// the first: what the tasks that read a FILE refuse, an option given twice, what the tasks
// that make their own refuse.
void CheckCombination(const Given& given, const std::vector<ProgramOption>& options,
                      const TaskDeclaration& chosen, const Refuse& refuse) {
    for (const FileUse round : {FileUse::Needed, FileUse::None}) {
        for (const TaskDeclaration& declaration : TaskTable) {
            if (declaration.file == round && declaration.task != chosen.task &&
                given.isSet(declaration.option)) {
                refuse(Words(declaration.together, QLatin1String(chosen.option)));
            }
        }
        for (const ProgramOption& option : options) {
            const QString name = option.option.names().front();
            if (option.onlyWith != nullptr && FileUseOf(option.tasks) == round &&
                given.isSet(name) && (option.tasks & Only(chosen.task)) == 0) {
                refuse(Words(option.onlyWith, name));
            }
        }
        if (round != FileUse::Needed) {
            continue;
        }
        for (const ProgramOption& option : options) {
            const QString name = option.option.names().front();
            if (option.once && given.times(name) > 1) {
                refuse(QCoreApplication::translate("CommandLine", "--%1 was given more than once.")
                           .arg(name));
            }
        }
    }
}

// The chosen task's own rules, then its options.
void ReadTask(const Given& given, const QStringList& files, const TaskDeclaration& chosen,
              CommandLineRequest& request, const Refuse& refuse) {
    const auto [one, other] = chosen.exclusive;
    if (one != nullptr && given.isSet(one) && given.isSet(other)) {
        refuse(Words(chosen.exclusiveRefusal));
    }
    const QString option = QLatin1String(chosen.option);
    if (chosen.file == FileUse::Needed && files.isEmpty()) {
        refuse(QCoreApplication::translate("CommandLine", "--%1 needs a FILE.").arg(option));
    }
    if (chosen.file == FileUse::None && !files.isEmpty()) {
        refuse(QCoreApplication::translate("CommandLine", "--%1 takes no FILE, but '%2' was given.")
                   .arg(option, files.front()));
    }
    chosen.read(given, request, refuse);
}

// The program's languages for --language's refusal: English and the translated ones.
QString LanguageChoices() {
    QStringList codes{QStringLiteral("en")};
    for (const char* code : TranslatedLanguages()) {
        codes.append(QLatin1String(code));
    }
    codes.sort();
    return codes.join(QStringLiteral(", "));
}

// For each --title or -title among `arguments`, in order, whether it was spelled with two
// dashes; read as the parser reads them: an option that takes a value takes the next argument
// unless given as name=value, and after -- every argument is a file.
std::vector<bool> TitleSpellings(const QStringList& arguments,
                                 const std::vector<ProgramOption>& options) {
    QStringList withValue;
    for (const ProgramOption& option : options) {
        if (!option.option.valueName().isEmpty()) {
            withValue += option.option.names();
        }
    }
    for (const char* name : QtOptionsWithValue) {
        withValue.append(QLatin1String(name));
    }
    std::vector<bool> spellings;
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        if (argument == QLatin1String("--")) {
            break;
        }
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
        if (equals < 0 && withValue.contains(name)) {
            ++i;
        }
    }
    return spellings;
}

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
    const std::vector<ProgramOption> options = ProgramOptions();
    for (const ProgramOption& option : options) {
        parser.addOption(option.option);
    }
    const QString title = QStringLiteral("title");
    for (const char* name : QtOptionsWithValue) {
        // The worksheet's --title has the name of X11's -title, which the spelling tells apart.
        if (QLatin1String(name) != title) {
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

    QString problem;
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
    for (qsizetype i = 0; i < titles.size(); ++i) {
        (i < static_cast<qsizetype>(ours.size()) && ours[static_cast<std::size_t>(i)] ? ourTitles
                                                                                      : qtTitles)
            .append(titles[i]);
    }
    const Given given(parser, ourTitles);
    const TaskDeclaration* chosen = &TaskTable[0];
    for (const TaskDeclaration& declaration : TaskTable) {
        if (declaration.option != nullptr && given.isSet(declaration.option)) {
            chosen = &declaration;
            break;
        }
    }
    CommandLineRequest request;
    request.task = chosen->task;
    const Refuse refuse = [&problem](const QString& text) {
        if (problem.isEmpty()) {
            problem = text;
        }
    };
    // Help and the version answer any command line that Qt's parser accepts.
    const bool answered = given.isSet("help") || given.isSet("version");
    // Taken first, so that help and a refusal are told in the language chosen.
    if (given.isSet("language")) {
        const QString code = given.value("language");
        if (IsEnglish(code) || !TranslationFor({code}).isEmpty()) {
            request.language = ToBytes(code);
        } else if (!answered) {
            refuse(
                QCoreApplication::translate("CommandLine", "--language takes one of %1, not '%2'.")
                    .arg(LanguageChoices(), code));
        }
    }
    if (!answered) {
        if (files.size() > 1) {
            refuse(QCoreApplication::translate("CommandLine",
                                               "Only one FILE can be opened; %1 were given: '%2'.")
                       .arg(files.size())
                       .arg(files.join(QCoreApplication::translate("CommandLine", "', '"))));
        }
        CheckCombination(given, options, *chosen, refuse);
        ReadTask(given, files, *chosen, request, refuse);
    }

    const bool answering = reading == Reading::Answer;
    if (problem.isEmpty() && !answered) {
        if (!files.isEmpty()) {
            request.file = ToBytes(files.front());
        }
        for (const char* name : QtOptionsWithValue) {
            for (const QString& value : QLatin1String(name) == title
                                            ? qtTitles
                                            : parser.values(QString::fromLatin1(name))) {
                request.qtArguments.push_back(std::string("-") + name);
                request.qtArguments.push_back(ToBytes(value));
            }
        }
        for (const char* name : QtFlags) {
            if (parser.isSet(QString::fromLatin1(name))) {
                request.qtArguments.push_back(std::string("-") + name);
            }
        }
        return request;
    }

    request.exitCode = problem.isEmpty() ? 0 : CommandLineRefused;
    if (!answering) {
        return request;
    }
    const QString name = QString::fromLatin1(ProgramName);
    if (!problem.isEmpty()) {
        Print(stderr, name + QStringLiteral(": ") + problem +
                          QCoreApplication::translate("CommandLine", "\nUsage: ") +
                          QCoreApplication::translate("CommandLine", chosen->usage) +
                          QLatin1Char('\n'));
        return request;
    }
    if (given.isSet("help")) {
        // Qt's usage line would name the program by the path it was started with.
        const QString details = parser.helpText().section(QLatin1Char('\n'), 1);
        Print(stdout, UsageLines() + details + QCoreApplication::translate("CommandLine", Windows) +
                          QCoreApplication::translate("CommandLine", Examples));
    } else {
        Print(stdout, name + QLatin1Char(' ') + QString::fromLatin1(ApplicationVersion) +
                          QLatin1Char('\n'));
    }
    return request;
}

}  // namespace

int RunTask(int argc, char* argv[], const CommandLineRequest& request) {
    const TaskDeclaration& declaration = DeclarationOf(request.task);
    if (!declaration.inWordsApplication) {
        return declaration.run(argc, argv, request);
    }
    // An application object for the words alone, in the user's language: the task needs no
    // display.
    const TWordsApplication words(argv[0], request.language);
    return declaration.run(argc, argv, request);
}

CommandLineRequest ReadCommandLine(int argc, char* argv[]) {
    return Parse(argc, argv, Reading::Request);
}

int AnswerCommandLine(int argc, char* argv[]) {
    return Parse(argc, argv, Reading::Answer).exitCode.value_or(0);
}

CommandLineRequest ParseCommandLine(int argc, char* argv[]) {
    CommandLineRequest request = ReadCommandLine(argc, argv);
    if (request.exitCode) {
        AnswerCommandLine(argc, argv);
    }
    return request;
}
