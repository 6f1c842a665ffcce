// libFuzzer target for the field files on disk. Each input is written to a file and read
// with ReadFieldFile. A failed read must leave the previous field exactly as it was; a
// successful one must leave a field of 1 to 50 by 1 to 50 cells that saves and reads back
// with the same sizes, walls and points. Reading the same bytes from memory, whole and in
// small pieces, must give the same field or the same error.

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "field.h"
#include "fieldfile.h"
#include "fieldformat.h"
#include "fieldsnapshot.h"
#include "fuzzcheck.h"

namespace {

std::string Folder;
std::string InputPath;
std::string SavedPath;

// The same field before every input, so that a finding does not depend on earlier ones.
void SetPreviousField() {
    ResizeField(4, 3);
    Field[1][0] = -1;
    Field[2][2] = 5;
    Field[3][1] = -7;
    StartPoint = {0, 0};
    EndPoint = {9, -2};
}

void WriteInput(const uint8_t* data, size_t size) {
    const int fd = open(InputPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    Check(fd >= 0, "cannot create the input file");
    while (size > 0) {
        const ssize_t n = write(fd, data, size);
        Check(n > 0, "cannot write the input file");
        data += n;
        size -= static_cast<size_t>(n);
    }
    Check(close(fd) == 0, "cannot close the input file");
}

std::string ReadWhole(const std::string& path) {
    std::string text;
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    Check(fd >= 0, "cannot open the saved file");
    char buffer[4096];
    ssize_t n;
    while ((n = read(fd, buffer, sizeof buffer)) > 0) {
        text.append(buffer, static_cast<size_t>(n));
    }
    Check(n == 0 && close(fd) == 0, "cannot read the saved file");
    return text;
}

void RemoveFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(Folder, ignored);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    const char* tmp = std::getenv("TMPDIR");
    std::string pattern =
        std::string(tmp != nullptr && *tmp != '\0' ? tmp : "/tmp") + "/fieldfile_fuzz.XXXXXX";
    Check(mkdtemp(pattern.data()) != nullptr, "cannot make a temporary folder");
    Folder = pattern;
    InputPath = Folder + "/input.fld";
    SavedPath = Folder + "/saved.fld";
    std::atexit(RemoveFolder);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    WriteInput(data, size);
    SetPreviousField();
    const FieldSnapshot previous = TakeFieldSnapshot();

    Outcome fromFile;
    try {
        ReadFieldFile(InputPath);
        fromFile.field = TakeFieldSnapshot();
    } catch (const FieldFileError& e) {
        // A readable regular file can only fail on its content.
        Check(e.code() == IoInvalidNumericInput, "an error other than invalid numeric input");
        Check(TakeFieldSnapshot() == previous, "a failed read changed the field");
        fromFile.error = e.code();
    }
    Check(ParseFromMemory(bytes, 0) == fromFile, "reading from memory differs from the file");
    Check(ParseFromMemory(bytes, 1 + size % 7) == fromFile, "reading in pieces differs");
    if (fromFile.error != IoSuccess) {
        return 0;
    }

    Check(FieldWidth >= 1 && FieldWidth <= 50 && FieldHeight >= 1 && FieldHeight <= 50,
          "a size outside 1 to 50");
    Check(Field.columns == FieldWidth && Field.rows == FieldHeight &&
              Field.cells.size() == static_cast<size_t>(FieldWidth) * FieldHeight,
          "the cells do not match the sizes");

    FieldSnapshot expected = TakeFieldSnapshot();
    for (int32_t& v : expected.cells) {
        v = v == -1 ? -1 : 0;  // only walls are saved
    }
    try {
        WriteFieldFile(SavedPath);
    } catch (const FieldFileError&) {
        Check(false, "saving a field that was read failed");
    }
    Check(ReadWhole(SavedPath) == FormatFieldFile(CurrentField()),
          "the saved file is not the writer's text");
    SetPreviousField();
    try {
        ReadFieldFile(SavedPath);
    } catch (const FieldFileError&) {
        Check(false, "reading back a saved field failed");
    }
    Check(TakeFieldSnapshot() == expected, "a save and re-read changed sizes, walls or points");
    return 0;
}
