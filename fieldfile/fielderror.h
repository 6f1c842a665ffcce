#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

// The numbers of the errors that have a message of their own.
inline constexpr int32_t IoFileNotFound = 2;
inline constexpr int32_t IoInvalidFilename = 3;
inline constexpr int32_t IoTooManyOpenFiles = 4;
inline constexpr int32_t IoFileAccessDenied = 5;
inline constexpr int32_t IoReadBeyondEndOfFile = 100;
inline constexpr int32_t IoDiskFull = 101;
inline constexpr int32_t IoInvalidNumericInput = 106;
// A file above the size limit of field files. Far above the system's error numbers, so
// that no reader of a number takes it for one of them.
inline constexpr int32_t IoFileTooLarge = 200;
// An operating-system error that none of the numbers above stands for; the error's
// systemError() says which one it was.
inline constexpr int32_t IoSystemError = 201;

// "File not found", "Invalid filename", ... for the numbers that have a message of their
// own; "I/O error N" for any other.
std::string FieldFileErrorMessage(int32_t code);

// The text the error box shows for a message: a full stop is appended when the message's
// last character comes after '.' in character order, as every message of the table does.
std::string ErrorBoxText(std::string_view message);

// What reading and saving field files raise: the program's error number, the errno it
// came from, if any, and the message.
class FieldFileError : public std::runtime_error {
  public:
    // An error of the program's own; the message is FieldFileErrorMessage(code).
    explicit FieldFileError(int32_t code);
    // An operating-system error: `code` is the number that stands for `errnum`, or
    // IoSystemError for one without a number, whose message is then "I/O error <errnum>".
    // The errno is kept apart from the number, since the two count differently (EIO is 5
    // on Linux, which is IoFileAccessDenied).
    FieldFileError(int32_t code, int errnum);

    int32_t code() const noexcept { return code_; }
    // The errno behind the error; 0 when the program raised it itself.
    int systemError() const noexcept { return errnum_; }

  private:
    int32_t code_;
    int errnum_ = 0;
};
