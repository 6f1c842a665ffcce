#include "posixfile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <climits>
#include <functional>

namespace {

// As many links as the kernel follows before it gives ELOOP.
constexpr int MaxLinkHops = 40;
// Room for ".<name>.XXXXXX" within the 255 bytes a name may have.
constexpr std::size_t MaxTemporaryStem = 200;

// An empty name, or one with a NUL byte that the system would silently cut off.
void CheckName(const std::string& name) {
    if (name.empty() || name.find('\0') != std::string::npos) {
        throw FieldFileError(IoInvalidFilename);
    }
}

// The part of `path` up to and including its last '/', or "" for a bare name.
std::string FolderPart(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

bool IsFolder(const std::string& folder) {
    struct stat st;
    return ::stat(folder.empty() ? "." : folder.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// The system says ENOENT both for a missing file and for a missing folder on its way.
FieldFileError OpenError(int errnum, const std::string& name) {
    if (errnum == ENOENT && !IsFolder(FolderPart(name))) {
        return FieldFileError(IoInvalidFilename, errnum);
    }
    return ErrorFromErrno(errnum);
}

// The file that `name` finally names when its symbolic links are followed; the path of a
// file still to be made when the last link dangles or when nothing is there.
std::string FollowLinks(std::string path) {
    for (int hops = 0;; ++hops) {
        struct stat st;
        if (::lstat(path.c_str(), &st) != 0) {
            if (errno == ENOENT) {
                return path;
            }
            throw ErrorFromErrno(errno);
        }
        if (!S_ISLNK(st.st_mode)) {
            return path;
        }
        if (hops == MaxLinkHops) {
            throw ErrorFromErrno(ELOOP);
        }
        std::string link(PATH_MAX, '\0');
        const ssize_t n = ::readlink(path.c_str(), link.data(), link.size());
        if (n < 0) {
            throw ErrorFromErrno(errno);
        }
        if (static_cast<std::size_t>(n) == link.size()) {
            throw ErrorFromErrno(ENAMETOOLONG);
        }
        link.resize(static_cast<std::size_t>(n));
        // A relative link is relative to the folder that holds the link.
        path = link.front() == '/' ? link : FolderPart(path) + link;
    }
}

// Makes a new file "<stem>XXXXXX" for writing, sets `path` to its name and returns its
// descriptor.
int CreateUniqueFile(const std::string& stem, mode_t mode, std::string& path) {
    static constexpr char Letters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    // O_EXCL alone makes the name safe; the clock only keeps clashes rare. No random
    // device: it may need a descriptor, and running out of those must show as error 4.
    uint64_t seed =
        static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()) ^
        (static_cast<uint64_t>(::getpid()) << 40);
    for (int attempt = 0; attempt < 100; ++attempt) {
        path = stem;
        seed += 0x9e3779b97f4a7c15u;  // the splitmix64 step
        uint64_t bits = (seed ^ (seed >> 30)) * 0xbf58476d1ce4e5b9u;
        bits = (bits ^ (bits >> 27)) * 0x94d049bb133111ebu;
        bits ^= bits >> 31;
        for (int i = 0; i < 6; ++i, bits /= 36) {
            path += Letters[bits % 36];
        }
        // The mode passes through the umask and the folder's default ACL, as for any new
        // file; O_EXCL makes sure that nothing which was there already is used.
        const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        if (fd >= 0) {
            return fd;
        }
        if (errno != EEXIST) {
            // Here ENOENT can only be the folder.
            throw errno == ENOENT ? FieldFileError(IoInvalidFilename, ENOENT)
                                  : ErrorFromErrno(errno);
        }
    }
    throw ErrorFromErrno(EEXIST);
}

// A new file next to the target, removed again unless kept.
class TemporaryFile {
  public:
    TemporaryFile(const std::string& stem, mode_t mode)
        : file_(CreateUniqueFile(stem, mode, path_)) {}
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;
    ~TemporaryFile() {
        if (!kept_) {
            ::unlink(path_.c_str());
        }
    }

    const std::string& path() const { return path_; }
    FileHandle& file() { return file_; }
    void Keep() { kept_ = true; }

  private:
    std::string path_;  // before file_, which sets it
    FileHandle file_;
    bool kept_ = false;
};

// After a rename the folder's entry is what has to reach the disk. The save has already
// succeeded by then, so a failure here is not reported.
void SyncFolder(const std::string& folder) {
    const FileHandle dir(
        ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.fd() >= 0) {
        ::fsync(dir.fd());
    }
}

}  // namespace

FieldFileError ErrorFromErrno(int errnum) {
    switch (errnum) {
        case ENOENT:
            return FieldFileError(IoFileNotFound, errnum);
        case ENOTDIR:
        case ENAMETOOLONG:
        case ELOOP:
            return FieldFileError(IoInvalidFilename, errnum);
        case EMFILE:
        case ENFILE:
            return FieldFileError(IoTooManyOpenFiles, errnum);
        case EACCES:
        case EPERM:
        case EROFS:
        case EISDIR:
            return FieldFileError(IoFileAccessDenied, errnum);
        case ENOSPC:
        case EDQUOT:
        case EFBIG:
            return FieldFileError(IoDiskFull, errnum);
        default:
            return FieldFileError(IoSystemError, errnum);
    }
}

FileHandle::~FileHandle() {
    if (fd_ >= 0) {
        ::close(fd_);
    }
}

void FileHandle::Close() {
    const int fd = fd_;
    fd_ = -1;
    // Not retried on EINTR: on Linux the descriptor is gone whatever close returns.
    if (::close(fd) != 0 && errno != EINTR) {
        throw ErrorFromErrno(errno);
    }
}

FileHandle OpenRegularFileForReading(const std::string& name, std::uint64_t maxSize) {
    CheckName(name);
    struct stat st;
    // Looked at before opening: opening a device can by itself do something, and opening
    // a pipe for reading can wait for a writer.
    if (::stat(name.c_str(), &st) != 0) {
        throw OpenError(errno, name);
    }
    if (!S_ISREG(st.st_mode)) {
        throw FieldFileError(IoFileAccessDenied);
    }
    // Non-blocking, in case the name was replaced by a pipe since the look.
    FileHandle file(::open(name.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    if (file.fd() < 0) {
        throw OpenError(errno, name);
    }
    if (::fstat(file.fd(), &st) != 0) {
        throw ErrorFromErrno(errno);
    }
    if (!S_ISREG(st.st_mode)) {
        throw FieldFileError(IoFileAccessDenied);
    }
    if (static_cast<std::uint64_t>(st.st_size) > maxSize) {
        throw FieldFileError(IoFileTooLarge);
    }
    // Blocking again, now that it is a regular file: some file systems (FUSE, network
    // ones, a mandatory lock) would otherwise answer a read with EAGAIN.
    const int flags = ::fcntl(file.fd(), F_GETFL);
    if (flags < 0 || ::fcntl(file.fd(), F_SETFL, flags & ~O_NONBLOCK) != 0) {
        throw ErrorFromErrno(errno);
    }
    return file;
}

std::size_t ReadFromFile(int fd, char* buffer, std::size_t size) {
    for (;;) {
        const ssize_t n = ::read(fd, buffer, size);
        if (n >= 0) {
            return static_cast<std::size_t>(n);
        }
        if (errno != EINTR) {
            throw ErrorFromErrno(errno);
        }
    }
}

void WriteToFile(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            throw ErrorFromErrno(errno);
        }
        if (n == 0) {
            throw FieldFileError(IoDiskFull);  // no progress: retrying would spin
        }
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
}

void ReplaceFileContent(const std::string& name, std::string_view bytes) {
    ReplaceFileContent(name, [bytes](int fd, const std::string&) { WriteToFile(fd, bytes); });
}

void ReplaceFileContent(const std::string& name,
                        const std::function<void(int fd, const std::string& path)>& write) {
    CheckName(name);
    const std::string target = FollowLinks(name);
    struct stat old;
    const bool exists = ::stat(target.c_str(), &old) == 0;
    if (!exists && errno != ENOENT) {
        throw ErrorFromErrno(errno);
    }
    if (exists && !S_ISREG(old.st_mode)) {
        // A rename would put a file in place of a pipe or a device.
        throw FieldFileError(IoFileAccessDenied);
    }
    // A rename asks only the folder; a file that may not be written stays as it is.
    if (exists && ::faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) != 0) {
        throw ErrorFromErrno(errno);
    }
    const std::string folder = FolderPart(target);
    const std::string base = target.substr(folder.size());
    if (base.empty()) {
        throw FieldFileError(IoInvalidFilename);
    }

    // An existing target's bits are set below, before any content is written.
    TemporaryFile temp(folder + "." + base.substr(0, MaxTemporaryStem) + ".",
                       exists ? S_IRUSR | S_IWUSR : 0666);
    const int fd = temp.file().fd();
    if (exists) {
        if (::fchown(fd, old.st_uid, old.st_gid) != 0) {
            // Only root may give a file away; anyone else keeps the new file as their own.
        }
        // After the owner: a change of owner clears the set-user-ID bits.
        if (::fchmod(fd, old.st_mode & 07777) != 0) {
            throw ErrorFromErrno(errno);
        }
    }
    write(fd, temp.path());
    if (::fsync(fd) != 0) {
        throw ErrorFromErrno(errno);
    }
    temp.file().Close();
    if (::rename(temp.path().c_str(), target.c_str()) != 0) {
        throw ErrorFromErrno(errno);
    }
    temp.Keep();
    SyncFolder(folder);
}
