#include <dirent.h>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "fieldfile.h"
#include "fieldformat.h"
#include "fieldsnapshot.h"
#include "fieldtext.h"
#include "posixfile.h"

namespace {

using namespace std::string_literals;

// A field unlike any that the cases read, so that a change by a failed read shows.
void LoadPreviousField() {
    LoadField({"S#..", "...E"});
    Field[2][1] = 9;
    Field[3][0] = -4;
}

// The number of the error that `action` raises, or 0 when it raises none.
int32_t ErrorOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const FieldFileError& e) {
        return e.code();
    }
    return 0;
}

// Sets a resource limit's soft value for one test and puts it back afterwards.
class ScopedLimit {
  public:
    ScopedLimit(int resource, rlim_t soft) : resource_(resource) {
        getrlimit(resource_, &saved_);
        rlimit lowered = saved_;
        lowered.rlim_cur = soft;
        EXPECT_EQ(setrlimit(resource_, &lowered), 0);
    }
    ~ScopedLimit() { setrlimit(resource_, &saved_); }

  private:
    int resource_;
    rlimit saved_;
};

// Past the file-size limit a write fails with EFBIG instead of the process being killed.
class IgnoreFileSizeSignal {
  public:
    IgnoreFileSizeSignal() { saved_ = std::signal(SIGXFSZ, SIG_IGN); }
    ~IgnoreFileSizeSignal() { std::signal(SIGXFSZ, saved_); }

  private:
    void (*saved_)(int);
};

int OpenDescriptorCount() {
    int count = 0;
    if (DIR* d = opendir("/proc/self/fd")) {
        while (readdir(d) != nullptr) {
            ++count;
        }
        closedir(d);
    }
    return count;
}

// Runs `action` as the user "nobody" in a child process when the test runs as root, for
// whom permission bits mean nothing; returns the error number it raises, 0 for none.
int32_t ErrorAsOrdinaryUser(const std::function<void()>& action) {
    if (geteuid() != 0) {
        return ErrorOf(action);
    }
    const pid_t child = fork();
    if (child == 0) {
        const uid_t nobody = 65534;
        if (setgid(nobody) != 0 || setuid(nobody) != 0) {
            _exit(255);
        }
        _exit(ErrorOf(action));
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

class FieldFileTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ResetEngine();
        const char* tmp = std::getenv("TMPDIR");
        std::string pattern =
            std::string(tmp != nullptr && *tmp != '\0' ? tmp : "/tmp") + "/fieldfile_test.XXXXXX";
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }

    std::string FilePath(const std::string& name) const { return dir_ + "/" + name; }

    std::string Fixture(const std::string& name, const std::string& bytes) const {
        std::string path = FilePath(name);
        std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
        return path;
    }

    static std::string Contents(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    // The names in the test's folder, or in a folder inside it.
    std::set<std::string> Entries(const std::string& sub = "") const {
        std::set<std::string> names;
        if (DIR* d = opendir((dir_ + "/" + sub).c_str())) {
            while (const dirent* e = readdir(d)) {
                if (e->d_name != "."s && e->d_name != ".."s) {
                    names.insert(e->d_name);
                }
            }
            closedir(d);
        }
        return names;
    }

    std::string dir_;
};

TEST_F(FieldFileTest, ReadsFixtureFiles) {
    struct Case {
        const char* name;
        std::string bytes;
        int32_t error;  // 0 when the read succeeds
        std::vector<std::string> values{};
        CellCoord start{};
        CellCoord end{};
    };
    const Case cases[] = {
        {"the writer's own text",
         Lines({"3 2", "0 -1 0 ", "0 0 0 ", "0 0", "2 1"}),
         0,
         {"0 -1 0 ", "0 0 0 "},
         {0, 0},
         {2, 1}},
        {"bare LF, no trailing blanks",
         "3 2\n0 -1 0\n0 0 0\n0 0\n2 1\n",
         0,
         {"0 -1 0 ", "0 0 0 "},
         {0, 0},
         {2, 1}},
        {"tabs and several blanks",
         "3\t2\r\n0\t\t-1   0\r\n 0 0\t0\r\n\t0   0\r\n2\t1",
         0,
         {"0 -1 0 ", "0 0 0 "},
         {0, 0},
         {2, 1}},
        {"a row spread over two lines, the rest of its last line skipped",
         "3 2\r\n0\r\n-1 0 5 junk\r\n0 0 0\r\n0 0\r\n2 1\r\n",
         0,
         {"0 -1 0 ", "0 0 0 "},
         {0, 0},
         {2, 1}},
        {"extra numbers ignored",
         "3 2 99 junk\r\n0 -1 0 -1 -1\r\n0 0 0 x\r\n0 0 7\r\n2 1 $$\r\nmore\r\n",
         0,
         {"0 -1 0 ", "0 0 0 "},
         {0, 0},
         {2, 1}},
        {"cell values and points as they stand",
         Lines({"2 2", "7 -5 ", "$10 -1 ", "60 -2", "-1 -1"}),
         0,
         {"7 -5 ", "16 -1 "},
         {60, -2},
         {-1, -1}},
        {"ending after the first line", "3 2\r\n", 0, {"0 0 0 ", "0 0 0 "}, {0, 0}, {0, 0}},
        {"ending inside a row", "2 2\r\n-1", 0, {"-1 0 ", "0 0 "}, {0, 0}, {0, 0}},
        {"code 26 in the middle",
         "3 2\r\n0 -1\x1a -1 \r\n-1 -1 -1\r\n1 1\r\n2 1\r\n"s,
         0,
         {"0 -1 0 ", "0 0 0 "},
         {0, 0},
         {0, 0}},
        {"the smallest field", "1 1\r\n-1\r\n0 0\r\n0 0\r\n", 0, {"-1 "}, {0, 0}, {0, 0}},
        {"hexadecimal sizes", "$A 0x1\r\n", 0, {"0 0 0 0 0 0 0 0 0 0 "}, {0, 0}, {0, 0}},
        {"an empty file has width 0", "", IoInvalidNumericInput},
        {"only line ends", "\r\n\r\n", IoInvalidNumericInput},
        {"code 26 first", "\x1a"s + "3 2\r\n", IoInvalidNumericInput},
        {"width 0", "0 5\r\n", IoInvalidNumericInput},
        {"height 0", "5 0\r\n", IoInvalidNumericInput},
        {"width 51", "51 5\r\n", IoInvalidNumericInput},
        {"height 51", "5 51\r\n", IoInvalidNumericInput},
        {"negative width", "-3 5\r\n", IoInvalidNumericInput},
        {"the largest width", "2147483647 1\r\n", IoInvalidNumericInput},
        {"both sizes huge", "$7FFFFFFF $7FFFFFFF\r\n", IoInvalidNumericInput},
        {"a byte order mark", "\xef\xbb\xbf" + Lines({"1 1", "0 ", "0 0", "0 0"}),
         IoInvalidNumericInput},
        {"a sign alone in a cell", Lines({"2 1", "0 - ", "0 0", "0 0"}), IoInvalidNumericInput},
        {"two signs in a cell", Lines({"2 1", "0 +-1 ", "0 0", "0 0"}), IoInvalidNumericInput},
        {"a letter in a cell", Lines({"2 1", "0 1a ", "0 0", "0 0"}), IoInvalidNumericInput},
        {"one above the largest number as the last one",
         Lines({"2 1", "0 0 ", "0 0", "0 2147483648"}), IoInvalidNumericInput},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LoadPreviousField();
        const FieldSnapshot previous = TakeFieldSnapshot();
        const std::string path = Fixture("case.fld", c.bytes);
        EXPECT_EQ(ErrorOf([&] { ReadFieldFile(path); }), c.error);
        if (c.error != 0) {
            EXPECT_EQ(TakeFieldSnapshot(), previous);  // nothing of the file was taken
            continue;
        }
        EXPECT_EQ(FieldValues(), c.values);
        EXPECT_EQ(Field.cells.size(), static_cast<std::size_t>(FieldWidth) * FieldHeight);
        EXPECT_EQ(Field.columns, FieldWidth);
        EXPECT_EQ(Field.rows, FieldHeight);
        EXPECT_EQ(StartPoint, c.start);
        EXPECT_EQ(EndPoint, c.end);
    }
}

TEST_F(FieldFileTest, ReadChangesOnlyTheField) {
    LoadPreviousField();
    Path = {{1, 1}};
    QueueViewCount = 3;
    WaveStarted = WaveRunning = PathShown = true;
    EditMode = false;
    ReadFieldFile(Fixture("f.fld", Lines({"1 1", "0 ", "0 0", "0 0"})));
    EXPECT_EQ(FieldWidth, 1);
    EXPECT_EQ(Path, (std::vector<CellCoord>{{1, 1}}));
    EXPECT_EQ(QueueViewCount, 3);
    EXPECT_TRUE(WaveStarted && WaveRunning && PathShown);
    EXPECT_FALSE(EditMode);
}

TEST_F(FieldFileTest, DefaultFieldOnDiskIs241Bytes) {
    const std::string path = FilePath("default.fld");
    WriteFieldFile(path);
    const std::string bytes = Contents(path);
    EXPECT_EQ(bytes.size(), 241u);
    EXPECT_EQ(bytes, FormatFieldFile(CurrentField()));
}

TEST_F(FieldFileTest, RoundTripKeepsSizesWallsAndPoints) {
    struct Case {
        const char* name;
        std::vector<std::string> field;
    };
    std::vector<std::string> largest(50, std::string(50, '.'));
    for (int i = 0; i < 50; ++i) {
        largest[i][(i * 7) % 50] = '#';
    }
    largest[0][1] = 'S';
    largest[49][48] = 'E';
    const Case cases[] = {
        {"walls, start and end", {"S#..", ".#.#", "..#E"}},
        {"a single wall", {"#"}},
        {"start on a wall", {"s.", ".E"}},
        {"the largest field", largest},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ResetEngine();
        LoadField(c.field);
        const FieldSnapshot walls = TakeFieldSnapshot();
        // Wave numbers and other values are not kept.
        for (std::size_t i = 0; i < Field.cells.size(); ++i) {
            if (Field.cells[i] == 0) {
                Field.cells[i] = i % 2 == 0 ? 3 : -5;
            }
        }
        const std::string path = FilePath("round.fld");
        WriteFieldFile(path);
        ResetEngine();
        ReadFieldFile(path);
        EXPECT_EQ(TakeFieldSnapshot(), walls);
    }
}

TEST_F(FieldFileTest, PointsOutsideTheFieldSurviveARoundTrip) {
    LoadField({"..", ".."});
    StartPoint = {5, -7};
    EndPoint = {INT32_MIN, INT32_MAX};
    const std::string path = FilePath("points.fld");
    WriteFieldFile(path);
    ResetEngine();
    ReadFieldFile(path);
    EXPECT_EQ(StartPoint, (CellCoord{5, -7}));
    EXPECT_EQ(EndPoint, (CellCoord{INT32_MIN, INT32_MAX}));
}

TEST_F(FieldFileTest, SaveReplacesALongerFileWhole) {
    const std::string path = Fixture("long.fld", std::string(10000, 'x'));
    WriteFieldFile(path);
    EXPECT_EQ(Contents(path), FormatFieldFile(CurrentField()));
    EXPECT_EQ(Entries(), (std::set<std::string>{"long.fld"}));  // no temporary left
}

TEST(FieldFileErrorTest, SystemErrorsMapToTheTable) {
    struct Case {
        int errnum;
        int32_t code;
    };
    const Case cases[] = {
        {ENOENT, IoFileNotFound},
        {ENOTDIR, IoInvalidFilename},
        {ENAMETOOLONG, IoInvalidFilename},
        {ELOOP, IoInvalidFilename},
        {EMFILE, IoTooManyOpenFiles},
        {ENFILE, IoTooManyOpenFiles},
        {EACCES, IoFileAccessDenied},
        {EPERM, IoFileAccessDenied},
        {EROFS, IoFileAccessDenied},
        {EISDIR, IoFileAccessDenied},
        {ENOSPC, IoDiskFull},
        {EDQUOT, IoDiskFull},
        {EFBIG, IoDiskFull},
        // Outside the mapping the number says only that it is the system's error, also where
        // the table has a number of that value (EIO is 5, IoFileAccessDenied); the errno tells
        // which.
        {EIO, IoSystemError},
        {ENETDOWN, IoSystemError},
        {E2BIG, IoSystemError},
    };
    for (const Case& c : cases) {
        const FieldFileError e = ErrorFromErrno(c.errnum);
        EXPECT_EQ(e.code(), c.code) << c.errnum;
        EXPECT_EQ(e.systemError(), c.errnum);
    }
    // The program's own errors name no errno.
    EXPECT_EQ(FieldFileError(IoInvalidNumericInput).systemError(), 0);
}

// The errors that real names give, for reading and for saving; a failed read leaves the
// field as it was, a failed save leaves the folder as it was.
TEST_F(FieldFileTest, NamesGiveTheTablesErrors) {
    Fixture("plain", "x");
    ASSERT_EQ(mkdir(FilePath("folder").c_str(), 0755), 0);
    ASSERT_EQ(symlink("loop2", FilePath("loop1").c_str()), 0);
    ASSERT_EQ(symlink("loop1", FilePath("loop2").c_str()), 0);
    std::string deep = dir_;
    while (deep.size() <= PATH_MAX) {
        deep += "/" + std::string(200, 'd');
    }
    struct Case {
        const char* name;
        std::string path;
        int32_t readError;
        int32_t writeError;
    };
    const Case cases[] = {
        {"missing file", FilePath("missing.fld"), IoFileNotFound, 0},
        {"missing folder", FilePath("nofolder/f.fld"), IoInvalidFilename, IoInvalidFilename},
        {"through a regular file", FilePath("plain/f.fld"), IoInvalidFilename, IoInvalidFilename},
        {"a name too long", FilePath(std::string(NAME_MAX + 1, 'n')), IoInvalidFilename,
         IoInvalidFilename},
        {"a path too long", deep, IoInvalidFilename, IoInvalidFilename},
        {"a loop of links", FilePath("loop1"), IoInvalidFilename, IoInvalidFilename},
        {"empty name", "", IoInvalidFilename, IoInvalidFilename},
        {"a NUL in the name", FilePath("plain") + "\0x"s, IoInvalidFilename, IoInvalidFilename},
        {"a folder", FilePath("folder"), IoFileAccessDenied, IoFileAccessDenied},
        {"a folder with a slash", FilePath("folder/"), IoFileAccessDenied, IoFileAccessDenied},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LoadPreviousField();
        const FieldSnapshot previous = TakeFieldSnapshot();
        const std::set<std::string> entries = Entries();
        EXPECT_EQ(ErrorOf([&] { ReadFieldFile(c.path); }), c.readError);
        EXPECT_EQ(TakeFieldSnapshot(), previous);
        if (c.writeError != 0) {
            EXPECT_EQ(ErrorOf([&] { WriteFieldFile(c.path); }), c.writeError);
            EXPECT_EQ(Entries(), entries);
        }
    }
}

TEST_F(FieldFileTest, RefusedAccess) {
    const std::string old = Lines({"1 1", "-1 ", "0 0", "0 0"});
    const std::string locked = Fixture("locked.fld", old);
    const std::string readOnly = Fixture("readonly.fld", old);
    ASSERT_EQ(chmod(locked.c_str(), 0), 0);
    ASSERT_EQ(chmod(readOnly.c_str(), 0444), 0);
    // Anyone may make files in the folder, so only the file's own bits can stop a save.
    ASSERT_EQ(chmod(dir_.c_str(), 0777), 0);
    EXPECT_EQ(ErrorAsOrdinaryUser([&] { ReadFieldFile(locked); }), IoFileAccessDenied);
    EXPECT_EQ(ErrorAsOrdinaryUser([&] { WriteFieldFile(readOnly); }), IoFileAccessDenied);
    EXPECT_EQ(ErrorAsOrdinaryUser([&] { ReadFieldFile(readOnly); }), 0);
    EXPECT_EQ(Contents(readOnly), old);
    EXPECT_EQ(Entries(), (std::set<std::string>{"locked.fld", "readonly.fld"}));
}

// The save makes a new file and renames it: that needs the folder's permission, and a
// name that is one of several hard links to a file gets a file of its own.
TEST_F(FieldFileTest, SaveNeedsTheFolderAndGivesTheNameANewFile) {
    const std::string old = Lines({"1 1", "-1 ", "0 0", "0 0"});
    const std::string path = Fixture("f.fld", old);
    ASSERT_EQ(link(path.c_str(), FilePath("other.fld").c_str()), 0);
    ASSERT_EQ(chmod(path.c_str(), 0666), 0);
    ASSERT_EQ(chmod(dir_.c_str(), 0555), 0);
    EXPECT_EQ(ErrorAsOrdinaryUser([&] { WriteFieldFile(path); }), IoFileAccessDenied);
    EXPECT_EQ(Contents(path), old);
    ASSERT_EQ(chmod(dir_.c_str(), 0755), 0);

    WriteFieldFile(path);
    EXPECT_EQ(Contents(path), FormatFieldFile(CurrentField()));
    EXPECT_EQ(Contents(FilePath("other.fld")), old);
    struct stat saved, other;
    ASSERT_EQ(stat(path.c_str(), &saved), 0);
    ASSERT_EQ(stat(FilePath("other.fld").c_str(), &other), 0);
    EXPECT_NE(saved.st_ino, other.st_ino);
    EXPECT_EQ(other.st_nlink, 1u);
}

TEST_F(FieldFileTest, TooManyOpenFiles) {
    const std::string path = Fixture("f.fld", Lines({"1 1", "0 ", "0 0", "0 0"}));
    LoadPreviousField();
    const FieldSnapshot previous = TakeFieldSnapshot();
    // The undefined-behaviour sanitizer checks an object's type the first time with the
    // help of a pipe, which the limit below would make fail: an error raised here first
    // gets that check done.
    EXPECT_EQ(ErrorOf([&] { ReadFieldFile(FilePath("missing")); }), IoFileNotFound);
    // The lowest free descriptor becomes the limit, so the next open fails.
    const int next = dup(0);
    ASSERT_GE(next, 0);
    close(next);
    {
        const ScopedLimit limit(RLIMIT_NOFILE, static_cast<rlim_t>(next));
        EXPECT_EQ(ErrorOf([&] { ReadFieldFile(path); }), IoTooManyOpenFiles);
        EXPECT_EQ(ErrorOf([&] { WriteFieldFile(FilePath("new.fld")); }), IoTooManyOpenFiles);
    }
    EXPECT_EQ(TakeFieldSnapshot(), previous);
    EXPECT_EQ(Entries(), (std::set<std::string>{"f.fld"}));
}

// Root ignores permission bits, so a full disk is made with the file-size limit.
TEST_F(FieldFileTest, FailedSaveLeavesTheTargetAsItWas) {
    const std::string old = Lines({"1 1", "-1 ", "0 0", "0 0"});
    const std::string path = Fixture("f.fld", old);
    const IgnoreFileSizeSignal ignore;
    for (const rlim_t limit : {rlim_t{0}, rlim_t{100}, rlim_t{240}}) {
        SCOPED_TRACE(limit);
        {
            const ScopedLimit fileSize(RLIMIT_FSIZE, limit);
            EXPECT_EQ(ErrorOf([&] { WriteFieldFile(path); }), IoDiskFull);
            EXPECT_EQ(ErrorOf([&] { WriteFieldFile(FilePath("new.fld")); }), IoDiskFull);
        }
        EXPECT_EQ(Contents(path), old);
        EXPECT_EQ(Entries(), (std::set<std::string>{"f.fld"}));
    }
    const ScopedLimit fileSize(RLIMIT_FSIZE, 241);
    WriteFieldFile(path);  // exactly enough
    EXPECT_EQ(Contents(path).size(), 241u);
}

TEST_F(FieldFileTest, AFullDeviceReportsDiskFull) {
    const FileHandle full(open("/dev/full", O_WRONLY | O_CLOEXEC));
    if (full.fd() < 0) {
        GTEST_SKIP() << "no /dev/full here";
    }
    EXPECT_EQ(ErrorOf([&] { WriteToFile(full.fd(), FormatFieldFile(CurrentField())); }),
              IoDiskFull);
}

TEST_F(FieldFileTest, SaveKeepsPermissionsAndOwner) {
    const std::string path = Fixture("f.fld", "old");
    ASSERT_EQ(chmod(path.c_str(), 0640), 0);
    const bool root = geteuid() == 0;
    if (root) {
        ASSERT_EQ(chown(path.c_str(), 4321, 8765), 0);
    }
    WriteFieldFile(path);
    struct stat st;
    ASSERT_EQ(stat(path.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0640u);
    if (root) {
        EXPECT_EQ(st.st_uid, 4321u);
        EXPECT_EQ(st.st_gid, 8765u);
    }
    EXPECT_EQ(Contents(path), FormatFieldFile(CurrentField()));
}

TEST_F(FieldFileTest, NewFileFollowsTheUmask) {
    const mode_t saved = umask(027);
    WriteFieldFile(FilePath("new.fld"));
    umask(saved);
    struct stat st;
    ASSERT_EQ(stat(FilePath("new.fld").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0640u);
}

TEST_F(FieldFileTest, SaveThroughALinkKeepsTheLink) {
    ASSERT_EQ(mkdir(FilePath("real").c_str(), 0755), 0);
    const std::string target = Fixture("real/f.fld", std::string(500, 'x'));
    ASSERT_EQ(chmod(target.c_str(), 0600), 0);
    ASSERT_EQ(symlink("real/f.fld", FilePath("link").c_str()), 0);               // relative
    ASSERT_EQ(symlink(FilePath("link").c_str(), FilePath("link2").c_str()), 0);  // a chain
    ASSERT_EQ(symlink("real/gone.fld", FilePath("dangling").c_str()), 0);
    for (const char* name : {"link", "link2"}) {
        SCOPED_TRACE(name);
        ResetEngine();
        LoadField({"S#", "#E"});
        WriteFieldFile(FilePath(name));
        struct stat st;
        ASSERT_EQ(lstat(FilePath(name).c_str(), &st), 0);
        EXPECT_TRUE(S_ISLNK(st.st_mode));
        ASSERT_EQ(stat(target.c_str(), &st), 0);
        EXPECT_EQ(st.st_mode & 07777, 0600u);
        EXPECT_EQ(Contents(target), FormatFieldFile(CurrentField()));
        ResetEngine();
        ReadFieldFile(FilePath(name));
        EXPECT_EQ(FieldValues(), (std::vector<std::string>{"0 -1 ", "-1 0 "}));
    }
    // A link to a file not there yet makes that file.
    WriteFieldFile(FilePath("dangling"));
    EXPECT_EQ(Contents(FilePath("real/gone.fld")), FormatFieldFile(CurrentField()));
    struct stat st;
    ASSERT_EQ(lstat(FilePath("dangling").c_str(), &st), 0);
    EXPECT_TRUE(S_ISLNK(st.st_mode));
    EXPECT_EQ(Entries(), (std::set<std::string>{"real", "link", "link2", "dangling"}));
    EXPECT_EQ(Entries("real"), (std::set<std::string>{"f.fld", "gone.fld"}));
}

TEST_F(FieldFileTest, LongestNameStillSaves) {
    const std::string path = FilePath(std::string(NAME_MAX, 'n'));
    WriteFieldFile(path);
    EXPECT_EQ(Contents(path), FormatFieldFile(CurrentField()));
    EXPECT_EQ(Entries().size(), 1u);
}

// A file above the size limit is refused from its size, before any of it is read; one of
// exactly the limit is read to its end. The files are sparse: their holes read as zero
// bytes, which are blanks.
TEST_F(FieldFileTest, FilesAboveTheSizeLimitAreRefused) {
    struct Case {
        const char* name;
        off_t size;
        std::string head, tail;  // written at the start and at the very end
        int32_t error;
    };
    const off_t limit = static_cast<off_t>(MaxFieldFileSize);
    const Case cases[] = {
        // A reader that went by the content alone would stop after the end point and take it.
        {"a whole field, then zero bytes to one above the limit", limit + 1,
         Lines({"1 1", "-1 ", "0 0", "0 0"}), "", IoFileTooLarge},
        {"a field, then 2 GiB of zero bytes", off_t{1} << 31, "50 50\r\n", "", IoFileTooLarge},
        {"exactly the limit, the sizes at its end", limit, "", "1 1", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = FilePath("large.fld");
        {
            const FileHandle file(
                open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
            ASSERT_GE(file.fd(), 0);
            ASSERT_EQ(ftruncate(file.fd(), c.size), 0);
            ASSERT_EQ(pwrite(file.fd(), c.head.data(), c.head.size(), 0), ssize_t(c.head.size()));
            ASSERT_EQ(
                pwrite(file.fd(), c.tail.data(), c.tail.size(), c.size - off_t(c.tail.size())),
                ssize_t(c.tail.size()));
        }
        LoadPreviousField();
        const FieldSnapshot previous = TakeFieldSnapshot();
        EXPECT_EQ(ErrorOf([&] { ReadFieldFile(path); }), c.error);
        if (c.error != 0) {
            EXPECT_EQ(TakeFieldSnapshot(), previous);
        } else {
            // Everything after the sizes is missing and reads as 0.
            EXPECT_EQ(FieldValues(), (std::vector<std::string>{"0 "}));
            EXPECT_EQ(StartPoint, (CellCoord{0, 0}));
            EXPECT_EQ(EndPoint, (CellCoord{0, 0}));
        }
    }
}

// A regular file whose size says 0 but that gives bytes without end is read only up to
// the size limit: /proc/self/pagemap gives eight zero bytes (blanks) for every page of the
// address space, and the first gigabytes of a program's address space are not mapped.
TEST_F(FieldFileTest, AStreamingFileIsStoppedAtTheSizeLimit) {
    const char* path = "/proc/self/pagemap";
    struct stat st;
    if (stat(path, &st) != 0 || !S_ISREG(st.st_mode) || st.st_size != 0 ||
        access(path, R_OK) != 0) {
        GTEST_SKIP() << "no readable " << path << " here";
    }
    LoadPreviousField();
    const FieldSnapshot previous = TakeFieldSnapshot();
    EXPECT_EQ(ErrorOf([&] { ReadFieldFile(path); }), IoFileTooLarge);
    EXPECT_EQ(TakeFieldSnapshot(), previous);
}

// Opened without blocking in case a pipe took the name's place, then set back to blocking
// once it is known to be a regular file, which some file systems would otherwise answer
// with EAGAIN.
TEST_F(FieldFileTest, AnOpenedFileReadsBlocking) {
    const FileHandle file =
        OpenRegularFileForReading(Fixture("f.fld", "1 1\r\n"), MaxFieldFileSize);
    const int flags = fcntl(file.fd(), F_GETFL);
    ASSERT_GE(flags, 0);
    EXPECT_EQ(flags & O_NONBLOCK, 0);
}

// Neither reading nor saving waits on what is not a regular file, nor replaces it.
TEST_F(FieldFileTest, NonRegularFilesAreRefusedAtOnce) {
    ASSERT_EQ(mkfifo(FilePath("pipe").c_str(), 0644), 0);
    struct Case {
        const char* name;
        std::string path;
    };
    const Case cases[] = {
        {"named pipe", FilePath("pipe")},
        {"endless device", "/dev/zero"},
        {"empty device", "/dev/null"},
        {"full device", "/dev/full"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        struct stat before;
        if (stat(c.path.c_str(), &before) != 0) {
            continue;  // not offered here
        }
        LoadPreviousField();
        const FieldSnapshot previous = TakeFieldSnapshot();
        EXPECT_EQ(ErrorOf([&] { ReadFieldFile(c.path); }), IoFileAccessDenied);
        EXPECT_EQ(TakeFieldSnapshot(), previous);
        EXPECT_EQ(ErrorOf([&] { WriteFieldFile(c.path); }), IoFileAccessDenied);
        struct stat after;
        ASSERT_EQ(stat(c.path.c_str(), &after), 0);
        EXPECT_EQ(after.st_ino, before.st_ino);
        EXPECT_EQ(after.st_mode, before.st_mode);
    }
    EXPECT_EQ(Entries(), (std::set<std::string>{"pipe"}));
}

TEST_F(FieldFileTest, FilesAreClosedOnEveryPath) {
    const std::string good = Fixture("good.fld", Lines({"1 1", "0 ", "0 0", "0 0"}));
    const std::string bad = Fixture("bad.fld", Lines({"1 1", "z ", "0 0", "0 0"}));
    ASSERT_EQ(mkfifo(FilePath("pipe").c_str(), 0644), 0);
    const IgnoreFileSizeSignal ignore;
    const std::function<void()> actions[] = {
        [&] { ReadFieldFile(good); },
        [&] { ReadFieldFile(bad); },
        [&] { ReadFieldFile(FilePath("pipe")); },
        [&] { ReadFieldFile(dir_); },
        [&] { WriteFieldFile(FilePath("out.fld")); },
        [&] { WriteFieldFile(FilePath("pipe")); },
        [&] {
            const ScopedLimit fileSize(RLIMIT_FSIZE, 10);
            WriteFieldFile(FilePath("out.fld"));
        },
    };
    const int before = OpenDescriptorCount();
    for (const auto& action : actions) {
        ErrorOf(action);
        EXPECT_EQ(OpenDescriptorCount(), before);
    }
}

}  // namespace
