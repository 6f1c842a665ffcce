#include "fieldfile.h"

#include <signal.h>

#include <utility>

#include "field.h"
#include "posixfile.h"

FieldFileContent CurrentField() {
    return {FieldWidth, FieldHeight, Field, StartPoint, EndPoint};
}

void WriteFieldFile(const std::string& name) {
    WriteFieldFile(name, CurrentField());
}

void WriteFieldFile(const std::string& name, const FieldFileContent& field) {
    ReplaceFileContent(name, FormatFieldFile(field));
}

namespace {

// Reads a whole field from `in` and makes it the current one, or throws the error that ended
// the read with the field as it was.
void ReadField(FieldTextReader& in) {
    FieldFileContent content;
    if (const IoError error = ParseFieldFile(in, content); error != IoSuccess) {
        throw FieldFileError(error);
    }
    // Only now, with the whole field read, does the field change; none of this throws.
    FieldWidth = content.width;
    FieldHeight = content.height;
    Field = std::move(content.cells);
    StartPoint = content.start;
    EndPoint = content.end;
}

}  // namespace

void ReadFieldFile(const std::string& name) {
    FileHandle file = OpenRegularFileForReading(name, MaxFieldFileSize);
    FieldTextReader in(
        [&file](char* buffer, std::size_t size) { return ReadFromFile(file.fd(), buffer, size); });
    ReadField(in);
}

void ReadFieldText(std::string_view text) {
    if (text.size() > MaxFieldFileSize) {
        throw FieldFileError(IoFileTooLarge);
    }
    FieldTextReader in(text);
    ReadField(in);
}

void IgnoreFileSizeLimitSignal() {
    struct sigaction ignore = {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    ::sigaction(SIGXFSZ, &ignore, nullptr);
}
