/*
 * Writes a numbered series of generated fields into a folder and prints the names of the files.
 * One base seed, given in the request or drawn from the clock, yields a seed for each file and is
 * part of its name. Output is gathered while the files are written and printed only at the end, so
 * a failure on the way prints neither names nor seed.
 */
#include "generatecommand.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QString>
#include <chrono>
#include <cstdio>
#include <optional>

#include "fieldfile.h"
#include "headless.h"
#include "windowtexts.h"

FieldFileContent ExerciseFieldContent(const GeneratedField& field) {
    return {field.cells.columns, field.cells.rows, field.cells, field.start, field.end};
}

// Zeros pad the number to four digits: seed 42 and number 7 give a name ending in
// "-42-0007.field".
std::string ExerciseFileName(Difficulty difficulty, uint64_t seed, int32_t number) {
    char digits[8];
    std::snprintf(digits, sizeof digits, "%04d", static_cast<int>(number));
    return std::string(DifficultyName(difficulty)) + "-" + std::to_string(seed) + "-" + digits +
           ".field";
}

// The remainder keeps the seed within 0 to 999999: 12.345678 seconds past the epoch gives 345678.
uint64_t SeedFromClock() {
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    return static_cast<uint64_t>(
               std::chrono::duration_cast<std::chrono::microseconds>(now).count()) %
           1000000U;
}

int WriteExerciseFiles(const CommandLineRequest& request) {
    const uint64_t seed = request.seed.value_or(SeedFromClock());
    std::string out;
    if (!request.seed) {
        //: The seed drawn from the clock, printed before the files' names.
        out += QCoreApplication::translate("CommandLine", "seed: %1")
                   .arg(static_cast<qulonglong>(seed))
                   .toStdString() +
               "\n";
    }
    std::string prefix = request.folder;
    // back() needs a folder name that is not empty.
    if (prefix.back() != '/') {
        prefix += '/';
    }
    // mkpath also makes missing parents and succeeds when the folder already exists.
    if (!QDir().mkpath(QFile::decodeName(request.folder.c_str()))) {
        SayAboutFile(request.folder,
                     QCoreApplication::translate("CommandLine", "cannot make the folder."));
        return CommandLineRefused;
    }
    for (int32_t k = 1; k <= request.count; ++k) {
        const GeneratedField field = GenerateField(ExerciseSeed(seed, k), request.difficulty);
        const std::string name = prefix + ExerciseFileName(request.difficulty, seed, k);
        try {
            WriteFieldFile(name, ExerciseFieldContent(field));
        } catch (const FieldFileError& e) {
            // Files written before this one stay in the folder.
            SayCannotWrite(name, ErrorWords(&e));
            return CommandLineRefused;
        }
        out += name + "\n";
    }
    if (const std::optional<QString> why = WriteStandardOutput(out)) {
        Say(QCoreApplication::translate("CommandLine", "cannot write to standard output: %1")
                .arg(*why));
        return CommandLineRefused;
    }
    return 0;
}
