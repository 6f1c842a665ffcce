// `ripplewalk --solve` on a 50 x 50 field against `ripplewalk --version`, as whole processes:
// each round starts the two one after the other, so that both meet the same load, and the
// medians of their wall-clock times are compared. Neither has a display.
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

extern char** environ;

namespace {

// A winding field: every other column is a wall with a gap at its top or its bottom in turn,
// so the path crosses the whole field up and down and the numbers reach four digits.
std::string WindingField() {
    constexpr int Size = 50;
    std::string text = std::to_string(Size) + " " + std::to_string(Size) + "\r\n";
    for (int y = 0; y < Size; ++y) {
        for (int x = 0; x < Size; ++x) {
            const bool wall = x % 2 == 1 && y != (x % 4 == 1 ? Size - 1 : 0);
            text += wall ? "-1 " : "0 ";
        }
        text += "\r\n";
    }
    return text + "0 0\r\n" + std::to_string(Size - 1) + " " + std::to_string(Size - 1) + "\r\n";
}

// The wall-clock time of one run in milliseconds, its output thrown away; -1 when it failed.
double Run(std::vector<std::string> arguments, int wanted) {
    std::vector<char*> argv;
    argv.reserve(arguments.size() + 1);
    for (std::string& argument : arguments) {
        argv.push_back(argument.data());
    }
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    // Without a display, as the answers are meant to run.
    std::vector<char*> environment;
    for (char** e = environ; *e != nullptr; ++e) {
        const std::string entry = *e;
        if (entry.rfind("DISPLAY=", 0) != 0 && entry.rfind("WAYLAND_DISPLAY=", 0) != 0) {
            environment.push_back(*e);
        }
    }
    environment.push_back(nullptr);
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    const int failed =
        posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environment.data());
    posix_spawn_file_actions_destroy(&actions);
    int status = 0;
    if (failed != 0 || waitpid(pid, &status, 0) != pid) {
        return -1;
    }
    const auto end = std::chrono::steady_clock::now();
    if (!WIFEXITED(status) || WEXITSTATUS(status) != wanted) {
        return -1;
    }
    return std::chrono::duration<double, std::milli>(end - start).count();
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
    const int rounds = argc > 1 ? std::atoi(argv[1]) : 200;
    const std::filesystem::path field =
        std::filesystem::temp_directory_path() / ("solve_bench_" + std::to_string(getpid()));
    std::ofstream(field, std::ios::binary) << WindingField();

    const std::string program = RIPPLEWALK_PROGRAM;
    std::vector<double> version;
    std::vector<double> solve;
    std::vector<double> json;
    bool ok = true;
    for (int i = 0; i < rounds && ok; ++i) {
        version.push_back(Run({program, "--version"}, 0));
        solve.push_back(Run({program, "--solve", field.string()}, 0));
        json.push_back(Run({program, "--solve", "--json", field.string()}, 0));
        ok = version.back() >= 0 && solve.back() >= 0 && json.back() >= 0;
    }
    std::filesystem::remove(field);
    if (!ok) {
        std::fprintf(stderr, "a run failed\n");
        return 1;
    }
    const double v = Median(version);
    std::printf("%d rounds, medians of whole processes, no display:\n", rounds);
    std::printf("  ripplewalk --version              %7.2f ms\n", v);
    std::printf("  ripplewalk --solve, 50 x 50       %7.2f ms   ratio %.3f (target <= 1.2)\n",
                Median(solve), Median(solve) / v);
    std::printf("  ripplewalk --solve --json         %7.2f ms   ratio %.3f\n", Median(json),
                Median(json) / v);
    return 0;
}
