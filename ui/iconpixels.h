#pragma once

#include <cstdint>
#include <span>

// One size of the program's icon, decoded when the program was built: straight ARGB, one 32-bit
// value a pixel, row after row, exactly what the window system is given for the window's
// icon. Decoding the package's 16-bit PNG files at every start cost a fifth of the start-up.
struct IconPixels {
    int width;
    int height;
    const std::uint32_t* argb;
};

// The sizes the package installs up to 64 pixels, smallest first; made at build time by
// icon_pixels.
extern const std::span<const IconPixels> ApplicationIconPixels;
