#pragma once

// The exit codes of the answers given without a window, and of a refused command line.
inline constexpr int SolvedExit = 0;
inline constexpr int NoPathExit = 1;
inline constexpr int RefusedExit = 2;
