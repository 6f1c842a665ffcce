#pragma once

#include <cstdlib>
#include <fstream>
#include <string>

// A figure of this process from /proc/self/status, in KiB ("VmRSS", "VmHWM", ...), or -1.
inline long StatusKiB(const std::string& field) {
    std::ifstream status("/proc/self/status");
    const std::string prefix = field + ':';
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind(prefix, 0) == 0) {
            return std::strtol(line.c_str() + prefix.size(), nullptr, 10);
        }
    }
    return -1;
}
