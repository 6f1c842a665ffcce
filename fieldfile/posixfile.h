#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "fielderror.h"

// The operating-system layer beneath the field files: POSIX calls whose failures become
// FieldFileErrors.

// The error for an errno, as the switch in posixfile.cpp maps it; an errno outside it gives
// IoSystemError. The errno itself is kept beside the number.
FieldFileError ErrorFromErrno(int errnum);

// An open file descriptor, closed when the handle goes.
class FileHandle {
  public:
    explicit FileHandle(int fd) : fd_(fd) {}
    FileHandle(FileHandle&& other) noexcept : fd_(other.fd_) { other.fd_ = -1; }
    FileHandle& operator=(FileHandle&&) = delete;
    ~FileHandle();

    int fd() const { return fd_; }
    // Closes at once and raises a failure, the last place a lost write can show.
    void Close();

  private:
    int fd_;
};

// Opens an existing regular file of at most `maxSize` bytes for reading. Anything else (a
// folder, a pipe, a device, a socket) is refused as IoFileAccessDenied without blocking,
// most of it before it is opened at all; a larger file as IoFileTooLarge. A missing file
// is IoFileNotFound, a missing folder IoInvalidFilename.
FileHandle OpenRegularFileForReading(const std::string& name, std::uint64_t maxSize);

// At most `size` bytes from the file; 0 at its end.
std::size_t ReadFromFile(int fd, char* buffer, std::size_t size);

// All of `bytes`, or an error.
void WriteToFile(int fd, std::string_view bytes);

// Makes `bytes` the content of the file `name` by writing a temporary file next to it,
// syncing it and renaming it over the name; the temporary is removed on any failure.
// Keeps an existing target's permission bits (and, where allowed, its owner); a symbolic
// link is followed to the file it names, which is replaced, and stays a link. A name
// that exists but is not a regular file, or that the caller may not write, is refused as
// IoFileAccessDenied.
void ReplaceFileContent(const std::string& name, std::string_view bytes);

// The same for content written as it is made: `write` puts it into the temporary file, by its
// descriptor or by its path, and raises a FieldFileError when that fails.
void ReplaceFileContent(const std::string& name,
                        const std::function<void(int fd, const std::string& path)>& write);
