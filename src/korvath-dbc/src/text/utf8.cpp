#include "korvath/dbc/utf8.hpp"

namespace korvath::dbc {

namespace {

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";

bool cont(uint8_t b) { return (b & 0xC0) == 0x80; }

// Length of the valid sequence at `i`, or 0 with `bad` set to the length of the maximal
// invalid prefix to replace.
size_t sequence_at(const uint8_t* p, size_t n, size_t i, size_t& bad) {
    const uint8_t b = p[i];
    bad = 1;
    auto at = [&](size_t k) -> int { return i + k < n ? p[i + k] : -1; };
    if (b >= 0xC2 && b <= 0xDF) {
        int c1 = at(1);
        return c1 >= 0 && cont(static_cast<uint8_t>(c1)) ? 2 : 0;
    }
    if (b >= 0xE0 && b <= 0xEF) {
        int c1 = at(1);
        uint8_t lo = b == 0xE0 ? 0xA0 : 0x80, hi = b == 0xED ? 0x9F : 0xBF;
        if (c1 < lo || c1 > hi) return 0;
        bad = 2;
        int c2 = at(2);
        return c2 >= 0 && cont(static_cast<uint8_t>(c2)) ? 3 : 0;
    }
    if (b >= 0xF0 && b <= 0xF4) {
        int c1 = at(1);
        uint8_t lo = b == 0xF0 ? 0x90 : 0x80, hi = b == 0xF4 ? 0x8F : 0xBF;
        if (c1 < lo || c1 > hi) return 0;
        bad = 2;
        int c2 = at(2);
        if (c2 < 0 || !cont(static_cast<uint8_t>(c2))) return 0;
        bad = 3;
        int c3 = at(3);
        return c3 >= 0 && cont(static_cast<uint8_t>(c3)) ? 4 : 0;
    }
    return 0;
}

}  // namespace

std::string utf8_lossy(std::span<const uint8_t> bytes) {
    const uint8_t* p = bytes.data();
    const size_t n = bytes.size();
    std::string out;
    out.reserve(n);
    size_t i = 0;
    while (i < n) {
        size_t run = i;
        while (run < n && p[run] < 0x80) ++run;
        out.append(reinterpret_cast<const char*>(p + i), run - i);
        i = run;
        if (i >= n) break;
        size_t bad = 1;
        size_t len = sequence_at(p, n, i, bad);
        if (len) {
            out.append(reinterpret_cast<const char*>(p + i), len);
            i += len;
        } else {
            out.append(kReplacement);
            i += bad;
        }
    }
    return out;
}

std::string utf8_lossy(std::string_view bytes) {
    return utf8_lossy(std::span(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()));
}

bool utf8_valid(std::string_view bytes) {
    const auto* p = reinterpret_cast<const uint8_t*>(bytes.data());
    for (size_t i = 0; i < bytes.size();) {
        if (p[i] < 0x80) {
            ++i;
            continue;
        }
        size_t bad = 1;
        size_t len = sequence_at(p, bytes.size(), i, bad);
        if (!len) return false;
        i += len;
    }
    return true;
}

}  // namespace korvath::dbc
