// The real file dialogs behind File > Open and File > Save, driven from a timer while they
// run modally, as a user would drive them.
#include <gtest/gtest.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QCompleter>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QLineEdit>
#include <QMimeDatabase>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <chrono>
#include <cstddef>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "formfixture.h"

namespace {

// Every file of one folder that anyone opens from its creation on; folders do not count.
class OpenWatch {
  public:
    explicit OpenWatch(const QString& folder) : fd_(inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
        if (fd_ >= 0) {
            watch_ =
                inotify_add_watch(fd_, QFile::encodeName(folder).constData(), IN_OPEN | IN_ACCESS);
        }
    }
    ~OpenWatch() {
        if (fd_ >= 0) {
            close(fd_);
        }
    }
    OpenWatch(const OpenWatch&) = delete;
    OpenWatch& operator=(const OpenWatch&) = delete;

    bool valid() const { return fd_ >= 0 && watch_ >= 0; }

    // The names opened or read since the last call.
    std::set<std::string> opened() {
        std::set<std::string> names;
        alignas(inotify_event) char buffer[4096];
        ssize_t length;
        while ((length = read(fd_, buffer, sizeof buffer)) > 0) {
            for (ssize_t at = 0; at < length;) {
                const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
                if (event->len > 0 && (event->mask & IN_ISDIR) == 0) {
                    names.insert(event->name);
                }
                at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
            }
        }
        return names;
    }

  private:
    int fd_;
    int watch_ = -1;
};

QFileSystemModel& Model(const QFileDialog& dialog) {
    return *dialog.findChild<QFileSystemModel*>();
}

QLineEdit& NameEdit(const QFileDialog& dialog) {
    return *dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
}

QAbstractItemView& CompleterList(const QFileDialog& dialog) {
    return *NameEdit(dialog).completer()->popup();
}

// Where a user's keys go: to the completer's list while it shows (it hands them on to the
// name field), else to the name field, which has the focus.
QWidget* KeyTarget(const QFileDialog& dialog) {
    QAbstractItemView& list = CompleterList(dialog);
    return list.isVisible() ? static_cast<QWidget*>(&list) : &NameEdit(dialog);
}

void TypeText(const QFileDialog& dialog, const QString& text) {
    for (const QChar c : text) {
        QTest::keyClick(KeyTarget(dialog), c.toLatin1());
    }
}

void PressKey(const QFileDialog& dialog, Qt::Key key) {
    QTest::keyClick(KeyTarget(dialog), key);
}

// Escape, once more while the completer's list shows (the first one closes only the list);
// done once the dialog has been cancelled.
bool Cancel(const QFileDialog& dialog) {
    const bool listShown = CompleterList(dialog).isVisible();
    PressKey(dialog, Qt::Key_Escape);
    return !listShown;
}

// Drives the modal file dialog that comes up, one step at a time from a timer: a step
// returns true once it is done. A dialog still up at the deadline, its steps done or not, is
// cancelled and fails the test, so that a fault fails the test instead of hanging it.
class DialogScript : public QObject {
  public:
    using Step = std::function<bool(QFileDialog&)>;

    explicit DialogScript(std::vector<Step> steps) : steps_(std::move(steps)) {
        connect(&tick_, &QTimer::timeout, this, [this] { tick(); });
        tick_.start(5);
        started_ = std::chrono::steady_clock::now();
    }

    // The dialog it drove, and whether every step was done before the dialog closed.
    QPointer<QFileDialog> dialog;
    bool finished() const { return next_ == steps_.size() && !abandoned_; }

  private:
    void tick() {
        QWidget* modal = QApplication::activeModalWidget();
        auto* shown = qobject_cast<QFileDialog*>(modal);
        if (modal != nullptr && shown == nullptr) {
            // An error box, say: it fails the test rather than wait for a user.
            ADD_FAILURE() << "unexpected window " << modal->windowTitle().toStdString();
            modal->close();
            return;
        }
        if (shown == nullptr || !shown->isVisible()) {
            return;
        }
        dialog = shown;
        if (abandoned_) {
            return;
        }
        if (std::chrono::steady_clock::now() - started_ > std::chrono::seconds(30)) {
            QWidget* active = QApplication::activeWindow();
            ADD_FAILURE() << "the dialog script stopped at step " << next_ << " of "
                          << steps_.size() << "; active window: "
                          << (active != nullptr ? active->metaObject()->className() : "none");
            abandoned_ = true;
            shown->reject();
        } else if (!shown->isActiveWindow() && !CompleterList(*shown).isVisible()) {
            // Typing goes to the active window (or to the completer's list that the name
            // field opened), and without a window manager (Xvfb) a dialog that comes up after
            // another one has closed is not always made active.
            shown->activateWindow();
        } else if (next_ < steps_.size() && steps_[next_](*shown)) {
            ++next_;
        }
    }

    std::vector<Step> steps_;
    std::size_t next_ = 0;
    bool abandoned_ = false;
    QTimer tick_;
    std::chrono::steady_clock::time_point started_;
};

// True once the dialog shows `folder` with `count` entries, each with its type.
bool Lists(const QFileDialog& dialog, const QString& folder, int count) {
    const QFileSystemModel& model = Model(dialog);
    const QModelIndex root = model.index(folder);
    if (dialog.directory().absolutePath() != folder || model.rowCount(root) != count) {
        return false;
    }
    for (int row = 0; row < count; ++row) {
        if (model.type(model.index(row, 0, root)).isEmpty()) {
            return false;
        }
    }
    return true;
}

void WriteBytes(const QString& name, const std::string& bytes) {
    std::ofstream out(name.toStdString(), std::ios::binary);
    out << bytes;
}

std::string ReadBytes(const QString& name) {
    std::ifstream in(name.toStdString(), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class FileDialogs : public FormTest {
  protected:
    void SetUp() override {
        FormTest::SetUp();
        ASSERT_TRUE(folder.isValid());
        auto real = std::make_unique<TQtDialogs>();
        qt = real.get();
        form->setDialogs(std::move(real));
        Show();
    }

    QString File(const char* name) const { return folder.filePath(QString::fromLatin1(name)); }

    QTemporaryDir folder;
    TQtDialogs* qt = nullptr;
};

// Qt's own provider reads the first bytes of a file whose name does not tell its type, and
// a read that blocks (/proc/kmsg) froze the program. The folder holds such files; the
// dialogs list it in detail, complete a name from it, and open none of its files.
TEST_F(FileDialogs, ListAFolderWithoutReadingAnyFile) {
    const std::string field = "3 2\r\n0 -1 0 \r\n0 0 0 \r\n0 0\r\n2 1\r\n";
    WriteBytes(File("field"), field);        // no extension: Qt would look inside
    WriteBytes(File("kmsg"), "");            // as the files under /proc
    WriteBytes(File("notes.fld"), field);    // an extension that no type claims
    WriteBytes(File("notes.txt"), field);    // the type the name says
    WriteBytes(File("picture.png"), field);  // the name says more than the content
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("sub")));
    ASSERT_TRUE(QFile::link(File("field"), File("link")));
    const QMimeDatabase types;
    const std::string text =
        types.mimeTypeForName(QStringLiteral("text/plain")).comment().toStdString();
    const std::string png =
        types.mimeTypeForName(QStringLiteral("image/png")).comment().toStdString();
    OpenWatch watch(folder.path());
    ASSERT_TRUE(watch.valid());

    struct Case {
        const char* name;
        QAction* command;
        TFileDialog& remembered;
    };
    const Case cases[] = {{"open", form->Open1, form->OpenDialog1},
                          {"save", form->Save1, form->SaveDialog1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.remembered.FileName = File("notes.fld");
        std::map<std::string, std::string> shown;
        DialogScript script({
            [&](QFileDialog& dialog) {
                dialog.setViewMode(QFileDialog::Detail);  // with the Type column
                return Lists(dialog, folder.path(), 7);
            },
            [&](QFileDialog& dialog) {
                NameEdit(dialog).clear();
                TypeText(dialog, QStringLiteral("f"));
                return true;
            },
            [&](QFileDialog& dialog) { return CompleterList(dialog).isVisible(); },
            [&](QFileDialog& dialog) {
                // Every column of every entry painted, and the completer's list.
                dialog.grab();
                CompleterList(dialog).grab();
                const QFileSystemModel& model = Model(dialog);
                const QModelIndex root = model.index(folder.path());
                for (int row = 0; row < model.rowCount(root); ++row) {
                    const QModelIndex entry = model.index(row, 0, root);
                    shown[model.fileName(entry).toStdString()] = model.type(entry).toStdString();
                }
                return true;
            },
            Cancel,
        });
        c.command->trigger();
        ASSERT_TRUE(script.finished());
        // Qt's own dialog wherever it runs: a desktop's native one would not use the provider.
        EXPECT_TRUE(script.dialog->testOption(QFileDialog::DontUseNativeDialog));
        EXPECT_EQ(watch.opened(), std::set<std::string>{});
        // The Type column, told from the names.
        EXPECT_EQ(shown, (std::map<std::string, std::string>{{"field", "File"},
                                                             {"kmsg", "File"},
                                                             {"link", "File"},
                                                             {"notes.fld", "File"},
                                                             {"notes.txt", text},
                                                             {"picture.png", png},
                                                             {"sub", "Folder"}}));
    }
    // The watch does see an open.
    EXPECT_EQ(ReadBytes(File("field")), field);
    EXPECT_EQ(watch.opened(), std::set<std::string>{"field"});
}

// A name typed in full while the completer's list shows it, confirmed with Enter, closes the
// dialog; the list is a window of its own and must close with it. The next time the same
// dialog comes up offering that name. A name typed and cancelled before any was chosen is
// not offered, as it would not be by a new dialog.
TEST_F(FileDialogs, KeptDialogClosesItsCompleterListAndOffersTheLastName) {
    WriteBytes(File("field.txt"), "3 2\r\n0 -1 0 \r\n0 0 0 \r\n0 0\r\n2 1\r\n");
    WriteBytes(File("saved.txt"), "to be replaced");
    struct Case {
        const char* name;
        QAction* command;
        std::function<QFileDialog*()> kept;
        const char* typed;  // the folder's path comes first
        const char* rest;
        std::function<void()> checkChosen;
    };
    const Case cases[] = {
        {"open", form->Open1, [this] { return qt->openDialog(); }, "fiel", "d.txt",
         [] {
             EXPECT_EQ(FieldWidth, 3);
             EXPECT_EQ(FieldHeight, 2);
         }},
        // Writes the field that the open case read.
        {"save", form->Save1, [this] { return qt->saveDialog(); }, "sav", "ed.txt",
         [this] {
             EXPECT_EQ(ReadBytes(File("saved.txt")), "3 2\r\n0 -1 0 \r\n0 0 0 \r\n0 0\r\n2 1\r\n");
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DialogScript typedAndCancelled({
            [](QFileDialog& dialog) {
                TypeText(dialog, QStringLiteral("never chosen"));
                return true;
            },
            Cancel,
        });
        c.command->trigger();
        ASSERT_TRUE(typedAndCancelled.finished());
        QFileDialog* const dialog = c.kept();
        ASSERT_NE(dialog, nullptr);

        QString offered = "unset";
        DialogScript chosen({
            [&](QFileDialog& dialog) {
                offered = NameEdit(dialog).text();
                TypeText(dialog, folder.path() + "/" + c.typed);
                return true;
            },
            [&](QFileDialog& dialog) { return CompleterList(dialog).isVisible(); },
            [&](QFileDialog& dialog) {
                TypeText(dialog, QString::fromLatin1(c.rest));
                return true;
            },
            [&](QFileDialog& dialog) { return CompleterList(dialog).isVisible(); },
            [](QFileDialog& dialog) {
                PressKey(dialog, Qt::Key_Return);
                return true;
            },
        });
        c.command->trigger();
        ASSERT_TRUE(chosen.finished());
        EXPECT_EQ(chosen.dialog, dialog);
        EXPECT_EQ(offered.toStdString(), "");
        EXPECT_FALSE(dialog->isVisible());
        EXPECT_FALSE(CompleterList(*dialog).isVisible());
        c.checkChosen();

        QString offeredAgain, folderShown;
        DialogScript again({
            [&](QFileDialog& dialog) {
                offeredAgain = NameEdit(dialog).text();
                folderShown = dialog.directory().absolutePath();
                return true;
            },
            Cancel,
        });
        c.command->trigger();
        ASSERT_TRUE(again.finished());
        EXPECT_EQ(again.dialog, dialog);
        EXPECT_EQ(offeredAgain.toStdString(), std::string(c.typed) + c.rest);
        EXPECT_EQ(folderShown.toStdString(), folder.path().toStdString());
    }
}

}  // namespace
