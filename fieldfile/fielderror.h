#pragma once

#include <cstdint>
#include <stdexcept>

// The error numbers of the file layer. Messages and error boxes show them, so their
// values never change. Unscoped, so that they convert to the int32_t that an error
// carries: FieldFileError takes any number, not only these.
enum IoError : int32_t {
    // What a read that went well returns; never raised.
    IoSuccess = 0,
    IoFileNotFound = 2,
    IoInvalidFilename = 3,
    IoTooManyOpenFiles = 4,
    IoFileAccessDenied = 5,
    // Nothing raises it: a number missing at the end of a file reads as 0. It stays for
    // its message, which the number still has.
    IoReadBeyondEndOfFile = 100,
    IoDiskFull = 101,
    IoInvalidNumericInput = 106,
    // A file above the size limit of field files. Far above the system's error numbers, so
    // that no reader of a number takes it for one of them.
    IoFileTooLarge = 200,
    // An operating-system error that none of the numbers above stands for; the error's
    // systemError() says which one it was.
    IoSystemError = 201,
};

// What reading and saving field files raise: the program's error number and the errno it
// came from, if any. The user interface words them; what() only names the two numbers, for
// logs and debuggers.
class FieldFileError : public std::runtime_error {
  public:
    // An error of the program's own.
    explicit FieldFileError(int32_t code);
    // An operating-system error: `code` is the number that stands for `errnum`, or
    // IoSystemError for one without a number, which is then told by `errnum`.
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
