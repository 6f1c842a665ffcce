#pragma once

// What both fuzz targets check with: a failed check aborts, which libFuzzer and the replay
// driver report with the input; reading bytes from memory, whole or in pieces.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string_view>

#include "fielderror.h"
#include "fieldformat.h"
#include "fieldsnapshot.h"

inline void Check(bool ok, const char* what) {
    if (!ok) {
        std::fprintf(stderr, "fuzz check failed: %s\n", what);
        std::abort();
    }
}

// A field read, or the number of the error that stopped the read.
struct Outcome {
    int32_t error = 0;
    std::optional<FieldSnapshot> field;

    friend bool operator==(const Outcome&, const Outcome&) = default;
};

// Reads `bytes` from memory: whole when `piece` is 0, else through a source that gives at
// most `piece` bytes a call.
inline Outcome ParseFromMemory(std::string_view bytes, std::size_t piece) {
    std::size_t offset = 0;
    const auto inPieces = [&](char* buffer, std::size_t size) {
        const std::size_t n = std::min({piece, size, bytes.size() - offset});
        bytes.copy(buffer, n, offset);
        offset += n;
        return n;
    };
    FieldTextReader in = piece == 0 ? FieldTextReader(bytes) : FieldTextReader(inPieces);
    FieldFileContent field;
    if (const IoError error = ParseFieldFile(in, field); error != IoSuccess) {
        return {error, std::nullopt};
    }
    return {IoSuccess, TakeFieldSnapshot(field)};
}
