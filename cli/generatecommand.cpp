#include "generatecommand.h"

#include <sys/stat.h>

#include <QCoreApplication>
#include <QString>
#include <cerrno>
#include <cstdio>
#include <optional>

#include "fieldfile.h"
#include "headless.h"
#include "localetext.h"
#include "windowtexts.h"

std::string ExerciseFileName(Difficulty difficulty, uint64_t seed, int32_t number, RuleId rule) {
    char digits[8];
    std::snprintf(digits, sizeof digits, "%04d", static_cast<int>(number));
    std::string name(DifficultyName(difficulty));
    // The same seed gives another field by another rule; the name says which.
    if (rule != RuleId::Eight) {
        name += "-";
        name += RuleById(rule).name;
    }
    return name + "-" + std::to_string(seed) + "-" + digits + ".field";
}

bool MakeFolders(const std::string& path) {
    // Each folder on the way, by the bytes given: a name need not be text in the locale's
    // encoding, and the files are written by these bytes too.
    for (std::size_t end = path.find('/', 1);; end = path.find('/', end + 1)) {
        const std::string folder = path.substr(0, end);
        if (::mkdir(folder.c_str(), 0777) != 0 && errno != EEXIST) {
            // Some systems say EACCES or EROFS for a folder that is there already.
            struct stat there {};
            if (::stat(folder.c_str(), &there) != 0 || !S_ISDIR(there.st_mode)) {
                return false;
            }
        }
        if (end == std::string::npos) {
            break;
        }
    }
    struct stat made {};
    return ::stat(path.c_str(), &made) == 0 && S_ISDIR(made.st_mode);
}

int WriteExerciseFiles(const CommandLineRequest& request) {
    const uint64_t seed = request.seed.value_or(SeedFromClock());
    std::string out;
    if (!request.seed) {
        out += SeedLine(seed);
    }
    std::string prefix = request.folder;
    if (prefix.back() != '/') {
        prefix += '/';
    }
    if (!MakeFolders(request.folder)) {
        SayAboutFile(request.folder, FolderNotMadeWords());
        return CommandLineRefused;
    }
    for (int32_t k = 1; k <= request.count; ++k) {
        const GeneratedField field =
            GenerateField(ExerciseSeed(seed, k), request.difficulty, *RuleById(request.rule).rule);
        const std::string name =
            prefix + ExerciseFileName(request.difficulty, seed, k, request.rule);
        try {
            WriteFieldFile(name, ExerciseFieldContent(field));
        } catch (const FieldFileError& e) {
            SayCannotWrite(name, ErrorWords(&e));
            return CommandLineRefused;
        }
        out += name + "\n";
    }
    return PrintAnswer(out) ? 0 : CommandLineRefused;
}
