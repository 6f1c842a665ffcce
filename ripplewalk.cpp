#include "commandline.h"
#include "fieldfile.h"
#include "language.h"

int main(int argc, char* argv[]) {
    IgnoreFileSizeLimitSignal();
    // Read before any application object: the task decides which one the program needs.
    const CommandLineRequest request = ReadCommandLine(argc, argv);
    if (request.exitCode) {
        // Help, the version and a refused command line need no display: an application object
        // for the words alone, in the user's language.
        const TWordsApplication words(argv[0], request.language);
        return AnswerCommandLine(argc, argv);
    }
    return RunTask(argc, argv, request);
}
