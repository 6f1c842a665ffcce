#include "fieldgeometry.h"

#include <bit>
#include <cassert>

namespace {

// An unsigned integer of up to 128 bits; the values here stay below 2^97.
struct Wide {
    uint64_t hi = 0;
    uint64_t lo = 0;
};

Wide Multiply(uint64_t a, uint32_t b) {
    const uint64_t low = (a & 0xffffffffu) * b;
    const uint64_t high = (a >> 32) * b;
    Wide r;
    r.lo = low + (high << 32);
    r.hi = (high >> 32) + (r.lo < low ? 1 : 0);
    return r;
}

int BitLength(Wide v) {
    return v.hi != 0 ? 64 + std::bit_width(v.hi) : std::bit_width(v.lo);
}

Wide PowerOfTwo(int k) {
    Wide r;
    if (k < 64) {
        r.lo = uint64_t{1} << k;
    } else {
        r.hi = uint64_t{1} << (k - 64);
    }
    return r;
}

// The bits of v below bit k.
Wide LowBits(Wide v, int k) {
    if (k < 64) {
        return Wide{0, k == 0 ? 0 : v.lo & ((uint64_t{1} << k) - 1)};
    }
    return Wide{k == 64 ? 0 : v.hi & ((uint64_t{1} << (k - 64)) - 1), v.lo};
}

Wide Subtract(Wide a, Wide b) {
    Wide r;
    r.lo = a.lo - b.lo;
    r.hi = a.hi - b.hi - (a.lo < b.lo ? 1 : 0);
    return r;
}

Wide Add(Wide a, Wide b) {
    Wide r;
    r.lo = a.lo + b.lo;
    r.hi = a.hi + b.hi + (r.lo < a.lo ? 1 : 0);
    return r;
}

int Compare(Wide a, Wide b) {
    if (a.hi != b.hi) {
        return a.hi < b.hi ? -1 : 1;
    }
    if (a.lo != b.lo) {
        return a.lo < b.lo ? -1 : 1;
    }
    return 0;
}

bool BitSet(Wide v, int k) {
    return k < 64 ? (v.lo >> k) & 1 : (v.hi >> (k - 64)) & 1;
}

// v rounded to a multiple of 2^k, to nearest, ties to even.
Wide RoundAtBit(Wide v, int k) {
    if (k == 0) {
        return v;
    }
    const Wide low = LowBits(v, k);
    const int against_half = Compare(low, PowerOfTwo(k - 1));
    Wide r = Subtract(v, low);
    if (against_half > 0 || (against_half == 0 && BitSet(v, k))) {
        r = Add(r, PowerOfTwo(k));
    }
    return r;
}

uint64_t ShiftRight(Wide v, int k) {
    if (k == 0) {
        return v.lo;
    }
    if (k < 64) {
        return (v.lo >> k) | (v.hi << (64 - k));
    }
    return v.hi >> (k - 64);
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
    const uint64_t n = static_cast<uint64_t>(count);
    int shift = 0;
    while ((static_cast<uint64_t>(index) << shift) < n) {
        ++shift;
    }
    const int scale = 63 + shift;

    // Long division, one quotient bit at a time; the remainder stays below count < 2^31.
    uint64_t remainder = static_cast<uint64_t>(index);
    uint64_t q = 0;
    for (int bit = 0; bit < scale; ++bit) {
        remainder <<= 1;
        q <<= 1;
        if (remainder >= n) {
            remainder -= n;
            q |= 1;
        }
    }
    if (2 * remainder > n || (2 * remainder == n && (q & 1) != 0)) {
        // Cannot carry out of 64 bits: the exact quotient lies at least 1 / count below 2^64.
        assert(q != UINT64_MAX);
        ++q;
    }

    // The product q * extent, exact, then rounded to a 64-bit significand.
    Wide product = Multiply(q, static_cast<uint32_t>(extent));
    const int excess = BitLength(product) - 64;
    if (excess > 0) {
        product = RoundAtBit(product, excess);
    }

    // Value = product / 2^scale, rounded to a whole number.
    return static_cast<int32_t>(ShiftRight(RoundAtBit(product, scale), scale));
}
