#include <QApplication>
#include <QFile>
#include <QTimer>

#include "application.h"
#include "commandline.h"
#include "export.h"
#include "fieldfile.h"
#include "fontwarmup.h"
#include "generatecommand.h"
#include "headless.h"
#include "language.h"
#include "program.h"
#include "windowsystem.h"
#include "worksheet.h"

int main(int argc, char* argv[]) {
    IgnoreFileSizeLimitSignal();
    // Read before any application object: the task decides which one the program needs.
    const CommandLineRequest request = ReadCommandLine(argc, argv);
    // Help, the version, a refused command line and the answers without a window need no
    // display: an application object for the words alone, in the user's language.
    if (request.exitCode || request.task == CommandLineRequest::Task::Solve ||
        request.task == CommandLineRequest::Task::Generate) {
        const TWordsApplication words(argv[0], request.language);
        if (request.exitCode) {
            return AnswerCommandLine(argc, argv);
        }
        if (request.task == CommandLineRequest::Task::Solve) {
            return SolveCommand(request);
        }
        return WriteExerciseFiles(request);
    }
    // The picture and the worksheet: an offscreen application object of their own.
    if (request.task == CommandLineRequest::Task::Export) {
        return ExportPicture(argv[0], request);
    }
    if (request.task == CommandLineRequest::Task::Worksheet) {
        return WriteWorksheet(argv[0], request);
    }
    TFontWarmUp fonts;
    // Qt sees only its own options; without a display the program says so in one line.
    TWindowSystemStart windowSystem(argv[0], request.qtArguments, request.language);
    QApplication application(windowSystem.argc(), windowSystem.argv());
    windowSystem.started();
    fonts.wait();
    SetUpApplication();
    const TTranslations translations(request.language);
    // Creating the main window sets the field's defaults; being the first window, closing it
    // ends the program. The About window is created hidden; the About command shows it.
    TProgramWindows windows;
    TmainForm& mainForm = windows.mainForm;
    windows.show();
    if (request.file) {
        // Read as Open reads a chosen file, once the loop runs: an error box then has the
        // shown window under it.
        QTimer::singleShot(0, &mainForm, [&mainForm, &request] {
            mainForm.runHandler([&] {
                mainForm.OpenFieldFile(QFile::decodeName(request.file->c_str()), *request.file);
            });
        });
    }
    // Quit leaves the loop with 0, and so does closing the main window.
    return QApplication::exec();
}
