#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QTemporaryDir>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "application.h"
#include "formfixture.h"
#include "queuemodel.h"

// The file named on the command line: the program shows the window, then hands the name to
// OpenFieldFile through runHandler, as done here.
namespace {

class CommandLineFile : public FormTest {
  protected:
    void SetUp() override {
        FormTest::SetUp();
        ASSERT_TRUE(folder.isValid());
        // Relative names are read from the current folder.
        if (previous.isEmpty()) {
            previous = QDir::currentPath();
        }
        ASSERT_TRUE(QDir::setCurrent(folder.path()));
        Show();
    }
    void TearDown() override { QDir::setCurrent(previous); }

    void Write(const char* name, const std::string& bytes) {
        std::ofstream(folder.filePath(QString::fromLatin1(name)).toStdString(), std::ios::binary)
            << bytes;
    }
    void OpenFromCommandLine(const QString& name) {
        form->runHandler([&] { form->OpenFieldFile(name); });
    }
    // As the program hands over a name given by its bytes.
    void OpenFromCommandLine(const std::string& bytes) {
        form->runHandler([&] { form->OpenFieldFile(QFile::decodeName(bytes.c_str()), bytes); });
    }
    // What the open dialog offers the next time it opens.
    QString OfferedByOpen() {
        form->Open1->trigger();
        return dialogs->openOffered.empty() ? QStringLiteral("(not asked)")
                                            : dialogs->openOffered.back();
    }

    QTemporaryDir folder;
    QString previous;
};

TEST_F(CommandLineFile, OpensInEditModeAndIsOfferedByOpenLater) {
    Write("maze.txt", "3 2\r\n0 -1 0 \r\n0 0 0 \r\n0 0\r\n2 1\r\n");
    OpenFromCommandLine(QStringLiteral("maze.txt"));

    EXPECT_TRUE(dialogs->messages.empty());
    EXPECT_EQ(FieldValues(), (std::vector<std::string>{"0 -1 0 ", "0 0 0 "}));
    EXPECT_EQ(StartPoint, (CellCoord{0, 0}));
    EXPECT_EQ(EndPoint, (CellCoord{2, 1}));
    EXPECT_TRUE(EditMode);
    EXPECT_EQ(form->statusText(), "Edit mode");
    EXPECT_EQ(Controls(), DesignedControls().editMode);
    EXPECT_EQ(form->queueModel->columnCount(), 10);
    // On the screen, not only in the state.
    EXPECT_EQ(Difference(Shown(), FullPaint()), "");

    EXPECT_EQ(OfferedByOpen(), "maze.txt");
}

TEST_F(CommandLineFile, ARefusedFileShowsOpensErrorBoxOverTheWindowAndTheDefaultFieldStays) {
    Write("bad.txt", "3 2\r\n0 0 x \r\n");
    struct Case {
        const char* name;
        const char* text;
    };
    const Case cases[] = {{"missing.txt", "File not found."},
                          {"bad.txt", "Invalid numeric input."}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        const QImage before = FullPaint();
        ASSERT_EQ(SettledDifference(before), "");
        form->setDialogs(std::make_unique<TQtDialogs>());
        const ShownBox box =
            ReadMessageBox([&] { OpenFromCommandLine(QString::fromLatin1(c.name)); });

        ASSERT_TRUE(box.shown);
        EXPECT_EQ(box.title, ApplicationTitle());
        EXPECT_EQ(box.text, c.text);
        EXPECT_EQ(box.icon, QMessageBox::Critical);
        EXPECT_EQ(box.parent, form.get());
        EXPECT_TRUE(form->frameGeometry().contains(box.frame.center()));
        EXPECT_EQ(FieldWidth, 10);
        EXPECT_EQ(FieldHeight, 10);
        EXPECT_EQ(FieldValues(), std::vector<std::string>(10, "0 0 0 0 0 0 0 0 0 0 "));
        EXPECT_EQ(StartPoint, (CellCoord{-1, -1}));
        EXPECT_EQ(EndPoint, (CellCoord{-1, -1}));
        EXPECT_EQ(form->statusText(), "");
        // Where the box was, the window repaints once the server has told it so.
        EXPECT_EQ(SettledDifference(before), "");

        auto fake = std::make_unique<FakeDialogs>();
        dialogs = fake.get();
        form->setDialogs(std::move(fake));
        EXPECT_EQ(OfferedByOpen(), c.name);
    }
}

TEST_F(CommandLineFile, ANameThatIsNotTextIsOpenedByItsBytes) {
    // Latin-1 bytes, not valid UTF-8: decoded to text and encoded again, they would name
    // another file.
    const std::string name = "caf\xe9.txt";
    std::ofstream(QFile::encodeName(folder.path()).toStdString() + "/" + name, std::ios::binary)
        << "2 1\r\n-1 0 \r\n1 0\r\n0 0\r\n";
    OpenFromCommandLine(name);
    // The folder's clean-up reads names as text and would miss this one.
    std::remove(name.c_str());

    EXPECT_TRUE(dialogs->messages.empty());
    EXPECT_EQ(FieldValues(), (std::vector<std::string>{"-1 0 "}));
    EXPECT_EQ(StartPoint, (CellCoord{1, 0}));
}

}  // namespace
