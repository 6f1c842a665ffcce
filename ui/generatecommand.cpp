#include "generatecommand.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QString>
#include <chrono>
#include <cstdio>

#include "fieldfile.h"

FieldFileContent ExerciseFieldContent(const GeneratedField& field) {
    return {field.cells.columns, field.cells.rows, field.cells, field.start, field.end};
}

std::string ExerciseFileName(Difficulty difficulty, uint64_t seed, int32_t number) {
    char digits[8];
    std::snprintf(digits, sizeof digits, "%04d", static_cast<int>(number));
    return std::string(DifficultyName(difficulty)) + "-" + std::to_string(seed) + "-" + digits +
           ".field";
}

uint64_t SeedFromClock() {
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    return static_cast<uint64_t>(
               std::chrono::duration_cast<std::chrono::microseconds>(now).count()) %
           1000000U;
}

int WriteExerciseFiles(const CommandLineRequest& request) {
    const uint64_t seed = request.seed.value_or(SeedFromClock());
    if (!request.seed) {
        std::printf("%s\n", QCoreApplication::translate("CommandLine", "seed: %1")
                                .arg(static_cast<qulonglong>(seed))
                                .toLocal8Bit()
                                .constData());
    }
    const QString folder = QFile::decodeName(request.folder.c_str());
    std::string prefix = request.folder;
    if (prefix.back() != '/') {
        prefix += '/';
    }
    if (!QDir().mkpath(folder)) {
        std::fprintf(stderr, "ripplewalk: %s\n",
                     QCoreApplication::translate("CommandLine", "cannot make the folder '%1'.")
                         .arg(folder)
                         .toLocal8Bit()
                         .constData());
        return CommandLineRefused;
    }
    for (int32_t k = 1; k <= request.count; ++k) {
        const GeneratedField field = GenerateField(ExerciseSeed(seed, k), request.difficulty);
        const std::string name = prefix + ExerciseFileName(request.difficulty, seed, k);
        try {
            WriteFieldFile(name, ExerciseFieldContent(field));
        } catch (const FieldFileError& e) {
            //: %1 is a file's path, %2 why it could not be written, e.g. "Disk full."
            std::fprintf(stderr, "ripplewalk: %s\n",
                         QCoreApplication::translate("CommandLine", "cannot write '%1': %2")
                             .arg(QFile::decodeName(name.c_str()),
                                  QString::fromStdString(ErrorBoxText(e.what())))
                             .toLocal8Bit()
                             .constData());
            return CommandLineRefused;
        }
        std::printf("%s\n", name.c_str());
    }
    std::fflush(stdout);
    return 0;
}
