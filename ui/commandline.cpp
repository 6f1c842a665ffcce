#include "commandline.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QStringList>
#include <cstdio>

#include "appinfo.h"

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

void Print(std::FILE* stream, const QString& text) {
    std::fputs(text.toLocal8Bit().constData(), stream);
}

}  // namespace

CommandLineRequest ParseCommandLine(int argc, char* argv[]) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i) {
        arguments.append(QString::fromLocal8Bit(argv[i]));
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
    parser.addOption(help);
    parser.addOption(version);
    for (const char* name : QtOptionsWithValue) {
        QCommandLineOption option(QString::fromLatin1(name), QString(), QStringLiteral("value"));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
    for (const char* name : QtFlags) {
        QCommandLineOption option(QString::fromLatin1(name));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
    parser.addPositionalArgument(QStringLiteral("FILE"),
                                 QStringLiteral("A field file to open once the window is shown."),
                                 QStringLiteral("[FILE]"));

    QString problem;
    if (!parser.parse(arguments)) {
        problem = parser.errorText();
    }
    const QStringList files = parser.positionalArguments();
    if (problem.isEmpty() && !parser.isSet(help) && !parser.isSet(version)) {
        if (files.size() <= 1) {
            CommandLineRequest request;
            if (!files.isEmpty()) {
                request.file = files.front();
            }
            return request;
        }
        problem = QStringLiteral("Only one FILE can be opened; %1 were given: '%2'.")
                      .arg(files.size())
                      .arg(files.join(QStringLiteral("', '")));
    }

    // The texts name the program as it was started, which the parser reads from here.
    int count = argc;
    QCoreApplication application(count, argv);
    const QString name = QCoreApplication::applicationName();
    if (!problem.isEmpty()) {
        const QString usage = parser.helpText().section(QLatin1Char('\n'), 0, 0);
        Print(stderr, name + QStringLiteral(": ") + problem + QLatin1Char('\n') + usage +
                          QLatin1Char('\n'));
        return {CommandLineRefused, std::nullopt};
    }
    if (parser.isSet(help)) {
        Print(stdout, parser.helpText());
    } else {
        Print(stdout, name + QLatin1Char(' ') + QString::fromLatin1(ApplicationVersion) +
                          QLatin1Char('\n'));
    }
    return {0, std::nullopt};
}
