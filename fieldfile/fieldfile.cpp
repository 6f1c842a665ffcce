#include "fieldfile.h"

#include <utility>

#include "field.h"
#include "fieldformat.h"
#include "posixfile.h"

std::string FieldFileErrorMessage(int32_t code) {
    switch (code) {
        case IoFileNotFound:
            return "File not found";
        case IoInvalidFilename:
            return "Invalid filename";
        case IoTooManyOpenFiles:
            return "Too many open files";
        case IoFileAccessDenied:
            return "File access denied";
        case IoReadBeyondEndOfFile:
            return "Read beyond end of file";
        case IoDiskFull:
            return "Disk full";
        case IoInvalidNumericInput:
            return "Invalid numeric input";
        default:
            return "I/O error " + std::to_string(code);
    }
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

FieldFileError::FieldFileError(int32_t code, const std::string& message)
    : std::runtime_error(message), code_(code) {}

void WriteFieldFile(const std::string& name) {
    ReplaceFileContent(name, FormatFieldFile());
}

void ReadFieldFile(const std::string& name) {
    FileHandle file = OpenRegularFileForReading(name);
    FieldTextReader in(
        [&file](char* buffer, std::size_t size) { return ReadFromFile(file.fd(), buffer, size); });
    FieldFileContent content = ParseFieldFile(in);
    // Only now, with the whole file read, does the field change; none of this throws.
    FieldWidth = content.width;
    FieldHeight = content.height;
    Field = std::move(content.cells);
    StartPoint = content.start;
    EndPoint = content.end;
}
