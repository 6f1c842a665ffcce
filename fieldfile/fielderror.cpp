#include "fielderror.h"

namespace {

struct Message {
    IoError code;
    std::string_view text;
};

// Every number with a message of its own.
constexpr Message Messages[] = {
    {IoFileNotFound, "File not found"},
    {IoInvalidFilename, "Invalid filename"},
    {IoTooManyOpenFiles, "Too many open files"},
    {IoFileAccessDenied, "File access denied"},
    {IoReadBeyondEndOfFile, "Read beyond end of file"},
    {IoDiskFull, "Disk full"},
    {IoInvalidNumericInput, "Invalid numeric input"},
    {IoFileTooLarge, "File too large to be a field file"},
};

// The message of a number without one of its own, the program's or the system's.
std::string NumberedMessage(int64_t number) {
    return "I/O error " + std::to_string(number);
}

}  // namespace

std::string FieldFileErrorMessage(int32_t code) {
    for (const Message& m : Messages) {
        if (m.code == code) {
            return std::string(m.text);
        }
    }
    return NumberedMessage(code);
}

std::string ErrorBoxText(std::string_view message) {
    std::string text(message);
    if (!text.empty() && static_cast<unsigned char>(text.back()) > '.') {
        text += '.';
    }
    return text;
}

FieldFileError::FieldFileError(int32_t code)
    : std::runtime_error(FieldFileErrorMessage(code)), code_(code) {}

FieldFileError::FieldFileError(int32_t code, int errnum)
    : std::runtime_error(code == IoSystemError ? NumberedMessage(errnum)
                                               : FieldFileErrorMessage(code)),
      code_(code),
      errnum_(errnum) {}
