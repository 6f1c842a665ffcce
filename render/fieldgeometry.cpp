#include "fieldgeometry.h"

#include <bit>
#include <cassert>

namespace {

// GCC and Clang both have it; every value here stays below 2^97.
using Wide = unsigned __int128;

// v rounded to a multiple of 2^k, to nearest, ties to even; 0 <= k < 127.
Wide RoundAtBit(Wide v, int k) {
    if (k == 0) {
        return v;
    }
    const Wide unit = Wide{1} << k;
    const Wide low = v & (unit - 1);
    const Wide half = unit >> 1;
    Wide r = v - low;
    if (low > half || (low == half && (v & unit) != 0)) {
        r += unit;
    }
    return r;
}

int BitLength(Wide v) {
    const auto high = static_cast<uint64_t>(v >> 64);
    return static_cast<int>(high != 0 ? 64 + std::bit_width(high)
                                      : std::bit_width(static_cast<uint64_t>(v)));
}

}  // namespace

int32_t ScaledEdge(int32_t index, int32_t count, int32_t extent) {
    if (index <= 0 || count <= 0 || extent <= 0) {
        return 0;
    }
    if (index >= count) {
        return extent;  // the quotient is exactly 1
    }

    // The quotient lies in (0, 1). Scale it by 2^(63 + shift) so that its significand q
    // satisfies 2^63 <= q < 2^64: index * 2^shift >= count > index * 2^(shift - 1).
    const auto n = static_cast<uint64_t>(count);
    int shift = 0;
    while ((static_cast<uint64_t>(index) << shift) < n) {
        ++shift;
    }
    const int scale = 63 + shift;

    // The quotient rounded to a 64-bit significand: the exact one is at least 1 / count
    // below 2^64, so rounding cannot carry out of 64 bits.
    const Wide dividend = Wide{static_cast<uint64_t>(index)} << scale;
    uint64_t q = static_cast<uint64_t>(dividend / n);
    const uint64_t remainder = static_cast<uint64_t>(dividend % n);
    if (2 * remainder > n || (2 * remainder == n && (q & 1) != 0)) {
        assert(q != UINT64_MAX);
        ++q;
    }

    // The product q * extent, exact, then rounded to a 64-bit significand.
    Wide product = Wide{q} * static_cast<uint32_t>(extent);
    const int excess = BitLength(product) - 64;
    if (excess > 0) {
        product = RoundAtBit(product, excess);
    }

    // Value = product / 2^scale, rounded to a whole number.
    return static_cast<int32_t>(RoundAtBit(product, scale) >> scale);
}
