#include "commandline.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QStringList>
#include <cstdio>

#include "appinfo.h"
#include "fieldpainter.h"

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

const char* const WindowUsage = "ripplewalk [options] [FILE]";
const char* const SolveUsage = "ripplewalk --solve [--json] [--steps] FILE";
const char* const ExportUsage =
    "ripplewalk --export OUT [--run | --step N] [--scale F] [--classroom] FILE";

const char* const Examples =
    "\nExamples:\n"
    "  ripplewalk maze.txt\n"
    "      Opens the window with the field of maze.txt.\n"
    "  ripplewalk --solve maze.txt\n"
    "      Prints the numbered field and the path; --json prints them as JSON.\n"
    "  ripplewalk --export wave.png --step 5 --scale 2 maze.txt\n"
    "      Draws the field after the start and 5 wave steps, at twice the size.\n"
    "\n"
    "--solve and --export need no display. They end with 0 when done (--solve: a path was\n"
    "found), 1 when there is no path (--solve, and --export with --run), and 2 when the\n"
    "command line or the file was refused, the start or the end lies outside the field, or\n"
    "the picture could not be written.\n";

// Arguments are taken byte for byte: Latin-1 gives every byte a character of its own and
// gives it back unchanged, so file names that are not valid in the locale's encoding keep
// their bytes. Options are ASCII, so they are read the same either way.
QString FromBytes(const char* bytes) {
    return QString::fromLatin1(bytes);
}

std::string ToBytes(const QString& text) {
    return text.toLatin1().toStdString();
}

void Print(std::FILE* stream, const QString& text) {
    std::fputs(text.toLatin1().constData(), stream);
}

QCommandLineOption HiddenOption(const char* name, const QString& valueName = QString()) {
    QCommandLineOption option(QString::fromLatin1(name), QString(), valueName);
    option.setFlags(QCommandLineOption::HiddenFromHelp);
    return option;
}

}  // namespace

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

CommandLineRequest ParseCommandLine(int argc, char* argv[]) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i) {
        arguments.append(FromBytes(argv[i]));
    }

    QCommandLineParser parser;
    // Qt's options are words after a single dash: -platform is not -p -l -a ...
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(
        QStringLiteral("Watch the wave algorithm find the shortest path on a grid.\n"
                       "Qt's own options, such as -platform and -style, are accepted too."));
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  QStringLiteral("Show this help and exit."));
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                     QStringLiteral("Show the version and exit."));
    const QCommandLineOption solve(
        QStringLiteral("solve"),
        QStringLiteral("Run the wave over FILE to its end without a window and print the "
                       "numbered field and the path."));
    const QCommandLineOption json(QStringLiteral("json"),
                                  QStringLiteral("With --solve: print one JSON object instead."));
    const QCommandLineOption steps(
        QStringLiteral("steps"),
        QCoreApplication::translate("CommandLine",
                                    "With --solve: tell every step of the wave and of the path "
                                    "in words, or add them to the JSON as \"steps\"."));
    const QCommandLineOption exportTo(
        QStringLiteral("export"),
        QStringLiteral("Draw the field of FILE as the window's field view does, without a "
                       "window, to OUT: a .png, .svg or .pdf file."),
        QStringLiteral("OUT"));
    const QCommandLineOption run(
        QStringLiteral("run"),
        QStringLiteral("With --export: run the wave to its end and trace the path first."));
    const QCommandLineOption step(
        QStringLiteral("step"),
        QStringLiteral("With --export: show the field after the start and N wave steps, as "
                       "N + 1 presses of Next Step leave it."),
        QStringLiteral("N"));
    const QCommandLineOption scale(
        QStringLiteral("scale"),
        QStringLiteral("With --export: the picture's scale, 0.5 to 8 (1: %1 x %2 pixels).")
            .arg(FieldViewSize.width())
            .arg(FieldViewSize.height()),
        QStringLiteral("F"));
    const QCommandLineOption classroom(
        QStringLiteral("classroom"),
        QCoreApplication::translate("CommandLine",
                                    "With --export: draw the Classroom window's readable look: "
                                    "large centred numbers, colours that survive grey print, "
                                    "column and row numbers."));
    for (const QCommandLineOption* option :
         {&help, &version, &solve, &json, &steps, &exportTo, &run, &step, &scale, &classroom}) {
        parser.addOption(*option);
    }
    for (const char* name : QtOptionsWithValue) {
        parser.addOption(HiddenOption(name, QStringLiteral("value")));
    }
    for (const char* name : QtFlags) {
        parser.addOption(HiddenOption(name));
    }
    parser.addPositionalArgument(
        QStringLiteral("FILE"),
        QStringLiteral("A field file: opened once the window is shown, or solved or drawn."),
        QStringLiteral("[FILE]"));

    QString problem;
    if (!parser.parse(arguments)) {
        problem = parser.errorText();
    }
    const QStringList files = parser.positionalArguments();
    CommandLineRequest request;
    if (parser.isSet(solve)) {
        request.task = CommandLineRequest::Task::Solve;
    } else if (parser.isSet(exportTo)) {
        request.task = CommandLineRequest::Task::Export;
    }
    const bool solving = request.task == CommandLineRequest::Task::Solve;
    const bool exporting = request.task == CommandLineRequest::Task::Export;
    const auto refuse = [&problem](const QString& text) {
        if (problem.isEmpty()) {
            problem = text;
        }
    };
    // Help and the version answer any command line that Qt's parser accepts.
    const bool answered = parser.isSet(help) || parser.isSet(version);
    if (!answered) {
        if (files.size() > 1) {
            refuse(QStringLiteral("Only one FILE can be opened; %1 were given: '%2'.")
                       .arg(files.size())
                       .arg(files.join(QStringLiteral("', '"))));
        }
        if (parser.isSet(solve) && parser.isSet(exportTo)) {
            refuse(QStringLiteral("--solve and --export cannot be used together."));
        }
        if (parser.isSet(json) && !solving) {
            refuse(QStringLiteral("--json goes with --solve only."));
        }
        if (parser.isSet(steps) && !solving) {
            refuse(QCoreApplication::translate("CommandLine", "--steps goes with --solve only."));
        }
        for (const QCommandLineOption* option : {&run, &step, &scale, &classroom}) {
            if (parser.isSet(*option) && !exporting) {
                refuse(
                    QStringLiteral("--%1 goes with --export only.").arg(option->names().front()));
            }
        }
        for (const QCommandLineOption* option : {&exportTo, &step, &scale}) {
            if (parser.values(*option).size() > 1) {
                refuse(
                    QStringLiteral("--%1 was given more than once.").arg(option->names().front()));
            }
        }
        if (parser.isSet(run) && parser.isSet(step)) {
            refuse(QStringLiteral("--run and --step cannot be used together."));
        }
        if ((solving || exporting) && files.isEmpty()) {
            refuse(QStringLiteral("--%1 needs a FILE.")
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
            if (parser.isSet(step)) {
                bool whole = false;
                const qlonglong n = parser.value(step).toLongLong(&whole);
                if (!whole || n < 0) {
                    refuse(QStringLiteral("--step needs a whole number from 0 up, not '%1'.")
                               .arg(parser.value(step)));
                }
                request.step = n;
            }
            if (parser.isSet(scale)) {
                bool number = false;
                request.scale = parser.value(scale).toDouble(&number);
                if (!number || !(request.scale >= 0.5 && request.scale <= 8)) {
                    refuse(QStringLiteral("--scale needs a number from 0.5 to 8, not '%1'.")
                               .arg(parser.value(scale)));
                }
            }
        }
    }

    if (problem.isEmpty() && !answered) {
        request.json = parser.isSet(json);
        request.steps = parser.isSet(steps);
        if (!files.isEmpty()) {
            request.file = ToBytes(files.front());
        }
        for (const char* name : QtOptionsWithValue) {
            for (const QString& value : parser.values(QString::fromLatin1(name))) {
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

    const QString name = QString::fromLatin1(ProgramName);
    if (!problem.isEmpty()) {
        const char* usage = solving ? SolveUsage : exporting ? ExportUsage : WindowUsage;
        Print(stderr, name + QStringLiteral(": ") + problem + QStringLiteral("\nUsage: ") +
                          QString::fromLatin1(usage) + QLatin1Char('\n'));
        request.exitCode = CommandLineRefused;
        return request;
    }
    if (parser.isSet(help)) {
        // Qt's usage line would name the program by the path it was started with.
        const QString details = parser.helpText().section(QLatin1Char('\n'), 1);
        Print(stdout,
              QStringLiteral("Usage: %1\n       %2\n       %3\n")
                      .arg(QString::fromLatin1(WindowUsage), QString::fromLatin1(SolveUsage),
                           QString::fromLatin1(ExportUsage)) +
                  details + QString::fromLatin1(Examples));
    } else {
        Print(stdout, name + QLatin1Char(' ') + QString::fromLatin1(ApplicationVersion) +
                          QLatin1Char('\n'));
    }
    request.exitCode = 0;
    return request;
}
