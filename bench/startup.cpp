#include "startup.h"

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/damage.h>
#include <xcb/xcb.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

long PeakResidentKiB(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmHWM:", 0) == 0) {
            return std::strtol(line.c_str() + 6, nullptr, 10);
        }
    }
    return -1;
}

// Processor time of all the threads of `pid` so far, in ms.
double CpuMs(pid_t pid) {
    double ms = 0;
    std::error_code error;
    for (const auto& task :
         std::filesystem::directory_iterator("/proc/" + std::to_string(pid) + "/task", error)) {
        std::ifstream schedstat(task.path() / "schedstat");
        long long ns = 0;
        schedstat >> ns;
        ms += static_cast<double>(ns) / 1e6;
    }
    return ms;
}

// Minor and major page faults of the process so far.
long PageFaults(pid_t pid) {
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    const std::string text((std::istreambuf_iterator<char>(stat)),
                           std::istreambuf_iterator<char>());
    // The fields after the command name, which is in parentheses and may hold blanks; the
    // third and fifth of them (fields 10 and 12) count the minor and major faults.
    const std::size_t close = text.rfind(')');
    std::istringstream fields(close == std::string::npos ? std::string() : text.substr(close + 1));
    std::string field;
    long faults = 0;
    for (int i = 3; i <= 12 && fields >> field; ++i) {
        if (i == 10 || i == 12) {
            faults += std::strtol(field.c_str(), nullptr, 10);
        }
    }
    return faults;
}

// The environment of this process with the platform set to xcb.
std::vector<std::string> ChildEnvironment() {
    std::vector<std::string> result;
    for (char** entry = environ; *entry != nullptr; ++entry) {
        if (std::strncmp(*entry, "QT_QPA_PLATFORM=", 16) != 0) {
            result.emplace_back(*entry);
        }
    }
    result.emplace_back("QT_QPA_PLATFORM=xcb");
    return result;
}

std::vector<char*> Pointers(std::vector<std::string>& strings) {
    std::vector<char*> result;
    result.reserve(strings.size() + 1);
    for (std::string& s : strings) {
        result.push_back(s.data());
    }
    result.push_back(nullptr);
    return result;
}

}  // namespace

struct StartUpWatch::Connection {
    xcb_connection_t* c = nullptr;
    xcb_window_t root = 0;
    uint8_t damageEvent = 0;  // the DAMAGE extension's first event code
    xcb_atom_t pidAtom = 0;   // _NET_WM_PID, which Qt sets on every window it creates

    ~Connection() {
        if (c != nullptr) {
            xcb_disconnect(c);
        }
    }

    // Waits for every request sent so far to have been handled.
    void sync() { std::free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr)); }

    // The process that says it owns `window`, or 0.
    pid_t owner(xcb_window_t window) {
        xcb_get_property_reply_t* reply = xcb_get_property_reply(
            c, xcb_get_property(c, 0, window, pidAtom, XCB_ATOM_CARDINAL, 0, 1), nullptr);
        pid_t pid = 0;
        if (reply != nullptr && reply->format == 32 && xcb_get_property_value_length(reply) == 4) {
            pid = static_cast<pid_t>(*static_cast<const uint32_t*>(xcb_get_property_value(reply)));
        }
        std::free(reply);
        return pid;
    }
};

StartUpWatch::StartUpWatch() = default;
StartUpWatch::~StartUpWatch() = default;

bool StartUpWatch::open(std::string& why) {
    auto x = std::make_unique<Connection>();
    x->c = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(x->c) != 0) {
        why = "no X server (DISPLAY is not set or cannot be reached)";
        return false;
    }
    const xcb_query_extension_reply_t* damage = xcb_get_extension_data(x->c, &xcb_damage_id);
    if (damage == nullptr || damage->present == 0) {
        why = "the X server has no DAMAGE extension";
        return false;
    }
    x->damageEvent = damage->first_event;
    // The server accepts no other DAMAGE request before this one.
    std::free(xcb_damage_query_version_reply(
        x->c, xcb_damage_query_version(x->c, XCB_DAMAGE_MAJOR_VERSION, XCB_DAMAGE_MINOR_VERSION),
        nullptr));
    xcb_intern_atom_reply_t* atom =
        xcb_intern_atom_reply(x->c, xcb_intern_atom(x->c, 0, 11, "_NET_WM_PID"), nullptr);
    if (atom == nullptr) {
        why = "the X server does not answer";
        return false;
    }
    x->pidAtom = atom->atom;
    std::free(atom);
    x->root = xcb_setup_roots_iterator(xcb_get_setup(x->c)).data->root;
    // Every window created on the screen is reported, and so are the new process's.
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(x->c, x->root, XCB_CW_EVENT_MASK, &mask);
    x->sync();
    x_ = std::move(x);
    return true;
}

std::optional<FirstPaint> StartUpWatch::run(const std::vector<std::string>& command) {
    Connection& x = *x_;
    // What is left of an earlier session (its windows' destruction, errors for damage
    // records that went with them) belongs to no one now.
    while (xcb_generic_event_t* event = xcb_poll_for_event(x.c)) {
        std::free(event);
    }

    std::vector<std::string> args = command;
    std::vector<std::string> env = ChildEnvironment();
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t child = 0;
    const Clock::time_point spawned = Clock::now();
    const int spawnError = posix_spawn(&child, args[0].c_str(), &actions, nullptr,
                                       Pointers(args).data(), Pointers(env).data());
    posix_spawn_file_actions_destroy(&actions);
    if (spawnError != 0) {
        return std::nullopt;
    }

    std::optional<FirstPaint> result;
    const Clock::time_point deadline = spawned + std::chrono::seconds(20);
    bool exited = false;
    while (!result && !exited && Clock::now() < deadline) {
        xcb_generic_event_t* event = xcb_poll_for_event(x.c);
        if (event == nullptr) {
            if (xcb_connection_has_error(x.c) != 0) {
                break;
            }
            int status = 0;
            if (waitpid(child, &status, WNOHANG) == child) {
                exited = true;
                break;
            }
            pollfd wait{xcb_get_file_descriptor(x.c), POLLIN, 0};
            poll(&wait, 1, 50);
            continue;
        }
        const Clock::time_point seen = Clock::now();
        const int type = event->response_type & 0x7f;
        if (type == XCB_CREATE_NOTIFY) {
            // Recorded before the window can be shown: drawing waits for the window to be
            // mapped and exposed, which takes the new process a round trip to the server.
            const auto* created = reinterpret_cast<xcb_create_notify_event_t*>(event);
            xcb_damage_create(x.c, xcb_generate_id(x.c), created->window,
                              XCB_DAMAGE_REPORT_LEVEL_NON_EMPTY);
            xcb_flush(x.c);
        } else if (type == x.damageEvent + XCB_DAMAGE_NOTIFY) {
            const auto* damage = reinterpret_cast<xcb_damage_notify_event_t*>(event);
            if (x.owner(damage->drawable) == child) {
                result =
                    FirstPaint{std::chrono::duration<double, std::milli>(seen - spawned).count(),
                               PeakResidentKiB(child),
                               CpuMs(child),
                               PageFaults(child),
                               damage->area.width,
                               damage->area.height};
            }
        }
        std::free(event);
    }
    if (!exited) {
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
    }
    return result;
}
