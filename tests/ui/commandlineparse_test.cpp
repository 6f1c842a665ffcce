#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "commandline.h"
#include "export.h"

// What the command line hands on: the file by its bytes, and to the application object only
// Qt's own options.
namespace {

// Takes the strings by value because argv needs writable characters; its pointers last only until
// this function returns, so the request must not keep them.
CommandLineRequest Parse(std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), "/usr/bin/ripplewalk");
    std::vector<char*> argv;
    argv.reserve(arguments.size() + 1);
    for (std::string& argument : arguments) {
        argv.push_back(argument.data());
    }
    // Ends the array with a null pointer as main's argv does, outside the count: one argument
    // gives a count of 2 and three entries.
    argv.push_back(nullptr);
    return ParseCommandLine(static_cast<int>(arguments.size()), argv.data());
}

TEST(CommandLineArguments, QtSeesOnlyItsOwnOptionsAndTheFileKeepsItsBytes) {
    using Task = CommandLineRequest::Task;
    struct Case {
        std::vector<std::string> arguments;
        Task task;
        std::optional<std::string> file;
        std::vector<std::string> qt;
    };
    // An option written as --platform=offscreen comes out in two parts, -platform and offscreen.
    const Case cases[] = {
        {{}, Task::Window, std::nullopt, {}},
        {{"-reverse", "maze.txt"}, Task::Window, "maze.txt", {"-reverse"}},
        // After --, every argument is a file, Qt's option names included.
        {{"--", "-reverse"}, Task::Window, "-reverse", {}},
        {{"-style", "fusion", "--", "-platform"}, Task::Window, "-platform", {"-style", "fusion"}},
        {{"--platform=offscreen", "a.txt"}, Task::Window, "a.txt", {"-platform", "offscreen"}},
        // Bytes that are not text in the locale's encoding stay as they were.
        {{"caf\xe9.txt"}, Task::Window, "caf\xe9.txt", {}},
        {{"\xff\xfe", "--solve"}, Task::Solve, "\xff\xfe", {}},
        {{"--export", "x\xe9.svg", "-reverse", "in.txt"}, Task::Export, "in.txt", {"-reverse"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.arguments));
        const CommandLineRequest request = Parse(c.arguments);
        EXPECT_FALSE(request.exitCode);
        EXPECT_EQ(request.task, c.task);
        EXPECT_EQ(request.file, c.file);
        EXPECT_EQ(request.qtArguments, c.qt);
    }
}

// --title with two dashes is the worksheet's title; -title with one stays X11's, also beside
// --worksheet, and whatever takes it as a value keeps it.
TEST(CommandLineArguments, TheTitleIsTheWorksheetsOnlyWithTwoDashes) {
    struct Case {
        std::vector<std::string> arguments;
        std::optional<std::string> title;
        std::vector<std::string> qt;
    };
    const Case cases[] = {
        {{"--worksheet", "a.pdf", "--seed", "1", "-title", "X11"}, std::nullopt, {"-title", "X11"}},
        {{"-title", "X11", "--worksheet", "a.pdf", "--title", "Ours"}, "Ours", {"-title", "X11"}},
        {{"--title=Ours", "-title=X11", "--worksheet", "a.pdf"}, "Ours", {"-title", "X11"}},
        // A value that looks like the option is a value.
        {{"--worksheet", "a.pdf", "--paper", "a4", "--title", "-title"}, "-title", {}},
        {{"--worksheet", "-title.pdf", "-title", "--title"}, std::nullopt, {"-title", "--title"}},
        {{"-title", "X11", "maze.txt"}, std::nullopt, {"-title", "X11"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.arguments));
        const CommandLineRequest request = Parse(c.arguments);
        EXPECT_FALSE(request.exitCode);
        EXPECT_EQ(request.title, c.title);
        EXPECT_EQ(request.qtArguments, c.qt);
    }
}

// The extension sets the format whatever its case, and without --scale the scale is 1. The value
// 2.5 is exact in binary, so it can be compared for equality.
TEST(CommandLineArguments, ExportOptionsInAnyOrder) {
    const CommandLineRequest a =
        Parse({"--scale", "2.5", "in.txt", "--step", "7", "--export", "out.SVG"});
    EXPECT_EQ(a.task, CommandLineRequest::Task::Export);
    EXPECT_EQ(a.out, "out.SVG");
    EXPECT_EQ(PictureFormatOf(a.out), PictureFormat::Svg);
    EXPECT_EQ(a.step, 7);
    EXPECT_FALSE(a.run);
    EXPECT_EQ(a.scale, 2.5);

    const CommandLineRequest b = Parse({"in.txt", "--run", "--export", "x\xe9.Png"});
    EXPECT_EQ(b.out, "x\xe9.Png");
    EXPECT_EQ(PictureFormatOf(b.out), PictureFormat::Png);
    EXPECT_TRUE(b.run);
    EXPECT_FALSE(b.step);
    EXPECT_EQ(b.scale, 1);

    const CommandLineRequest c = Parse({"--json", "in.txt", "--solve"});
    EXPECT_EQ(c.task, CommandLineRequest::Task::Solve);
    EXPECT_TRUE(c.json);
}

}  // namespace
