#pragma once

#include <cstdint>
#include <string>

#include "commandline.h"
#include "exercise.h"
#include "generate.h"
#include "rules.h"

// The file name of exercise `number` of a series: "<difficulty>-<seed>-<number>.field", the
// number with four digits, so that a listing sorts the files in order; made by a rule other
// than 8, "<difficulty>-<rule>-<seed>-<number>.field".
std::string ExerciseFileName(Difficulty difficulty, uint64_t seed, int32_t number,
                             RuleId rule = RuleId::Eight);

// Makes the folder `path`, given by its bytes, with every folder above it that is missing.
// True when it is a folder now, also when it was one already.
bool MakeFolders(const std::string& path);

// --generate: writes the request's exercises into its folder, made first when missing, and
// prints each file's path, after the seed when it came from the clock. 0 when all are written;
// 2, with the reason on standard error, when the folder or a file could not be written.
int WriteExerciseFiles(const CommandLineRequest& request);
