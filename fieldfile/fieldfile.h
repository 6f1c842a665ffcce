#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

// The numbers of the I/O errors that have a message of their own.
inline constexpr int32_t IoFileNotFound = 2;
inline constexpr int32_t IoInvalidFilename = 3;
inline constexpr int32_t IoTooManyOpenFiles = 4;
inline constexpr int32_t IoFileAccessDenied = 5;
inline constexpr int32_t IoReadBeyondEndOfFile = 100;
inline constexpr int32_t IoDiskFull = 101;
inline constexpr int32_t IoInvalidNumericInput = 106;

// "File not found", "Invalid filename", ... for the numbers above; "I/O error N" for any other.
std::string FieldFileErrorMessage(int32_t code);

// The text the error box shows for a message: a full stop is appended when the message's
// last character comes after '.' in character order, as every message of the table does.
std::string ErrorBoxText(std::string_view message);

// What WriteFieldFile and ReadFieldFile raise: an error number and its message. An
// operating-system error that maps to no number of the table keeps its own errno and
// reads "I/O error N", even where N has a message there (EIO is 5 on Linux).
class FieldFileError : public std::runtime_error {
  public:
    // The message is the one FieldFileErrorMessage gives for the number.
    explicit FieldFileError(int32_t code);
    FieldFileError(int32_t code, const std::string& message);

    int32_t code() const noexcept { return code_; }

  private:
    int32_t code_;
};

// Saves the field (FieldWidth, FieldHeight, Field, StartPoint, EndPoint) to the file
// `name`, replacing any content it had; changes no state. The new content goes to a
// temporary file in the same folder that is renamed over the target once it is on disk,
// so a failure leaves an existing target exactly as it was. An existing target keeps its
// permissions; a symbolic link stays a link and the file it points to is replaced.
void WriteFieldFile(const std::string& name);

// Opens the field in the file `name`: sets FieldWidth, FieldHeight, Field, StartPoint
// and EndPoint from it, and nothing else. All or nothing: on any error the state is left
// exactly as it was. Widths and heights outside 1 to 50 are refused as invalid input.
void ReadFieldFile(const std::string& name);
