// A save past the file-size limit, in a child process that starts as the program does.

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <QDir>
#include <QSpinBox>
#include <QTemporaryDir>
#include <csignal>
#include <cstring>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "fieldfile.h"
#include "formfixture.h"

namespace {

std::string ReadBytes(const QString& name) {
    std::ifstream in(name.toStdString(), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// In the child: a default SIGXFSZ (whatever started the tests), a 1 KiB file-size limit,
// then main's start-up preparation when `prepared`, the main window with a 50 x 50 field
// (5 KiB on disk) and File > Save over `target`. Writes the boxes shown to `report`, one
// a line, and exits with 0; never returns.
[[noreturn]] void SaveInChild(bool prepared, const QString& target, int report) {
    alarm(60);  // a child that hangs fails the test instead of holding it up
    std::signal(SIGXFSZ, SIG_DFL);
    rlimit limit;
    getrlimit(RLIMIT_FSIZE, &limit);
    limit.rlim_cur = 1024;
    if (setrlimit(RLIMIT_FSIZE, &limit) != 0) {
        _exit(2);
    }
    if (prepared) {
        IgnoreFileSizeLimitSignal();
    }
    ResetEngine();
    TmainForm form;
    auto fake = std::make_unique<FakeDialogs>();
    FakeDialogs* dialogs = fake.get();
    form.setDialogs(std::move(fake));
    form.spinWidth->setValue(50);
    form.spinHeight->setValue(50);
    dialogs->saveAnswer = target;
    form.Save1->trigger();
    std::string text;
    for (const FakeDialogs::Shown& shown : dialogs->messages) {
        text += (shown.error ? "error: " : "message: ") + shown.text.toStdString() + "\n";
    }
    const bool written = write(report, text.data(), text.size()) == ssize_t(text.size());
    // _exit: the parent's temporary folder and objects are not the child's to destroy.
    _exit(written ? 0 : 3);
}

struct ChildResult {
    int status = 0;
    std::string report;
};

ChildResult RunChild(bool prepared, const QString& target) {
    int fds[2];
    if (pipe(fds) != 0) {
        ADD_FAILURE() << "pipe: " << std::strerror(errno);
        return {};
    }
    const pid_t child = fork();
    if (child == 0) {
        close(fds[0]);
        SaveInChild(prepared, target, fds[1]);
    }
    close(fds[1]);
    ChildResult result;
    char buffer[256];
    ssize_t n;
    while ((n = read(fds[0], buffer, sizeof buffer)) > 0) {
        result.report.append(buffer, static_cast<std::size_t>(n));
    }
    close(fds[0]);
    EXPECT_EQ(waitpid(child, &result.status, 0), child);
    return result;
}

// The program ignores SIGXFSZ from its start, so the save fails like one on a full disk:
// the box says so, the old file is as it was and no temporary file stays. Without that
// preparation the signal ends the process in the middle of the save.
TEST(SaveUnderAFileSizeLimit, ShowsDiskFullAndKeepsTheOldFile) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString target = folder.filePath(QStringLiteral("field.fld"));
    const std::string old = "1 1\r\n-1 \r\n0 0\r\n0 0\r\n";
    std::ofstream(target.toStdString(), std::ios::binary) << old;

    const ChildResult prepared = RunChild(true, target);
    ASSERT_TRUE(WIFEXITED(prepared.status))
        << "ended by signal " << (WIFSIGNALED(prepared.status) ? WTERMSIG(prepared.status) : 0);
    EXPECT_EQ(WEXITSTATUS(prepared.status), 0);
    EXPECT_EQ(prepared.report, "error: Disk full.\n");
    EXPECT_EQ(ReadBytes(target), old);
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{QStringLiteral("field.fld")});

    const ChildResult unprepared = RunChild(false, target);
    ASSERT_TRUE(WIFSIGNALED(unprepared.status));
    EXPECT_EQ(WTERMSIG(unprepared.status), SIGXFSZ);
    EXPECT_EQ(ReadBytes(target), old);
}

}  // namespace
