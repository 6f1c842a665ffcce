#include "fielderror.h"

#include <string>

namespace {

// What what() says: the numbers alone, which no user reads.
std::string Diagnosis(int32_t code, int errnum) {
    std::string text = "field file error " + std::to_string(code);
    if (errnum != 0) {
        text += ", errno " + std::to_string(errnum);
    }
    return text;
}

}  // namespace

FieldFileError::FieldFileError(int32_t code)
    : std::runtime_error(Diagnosis(code, 0)), code_(code) {}

FieldFileError::FieldFileError(int32_t code, int errnum)
    : std::runtime_error(Diagnosis(code, errnum)), code_(code), errnum_(errnum) {}
