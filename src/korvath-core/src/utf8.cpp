#include "korvath/core/utf8.hpp"

namespace korvath::utf8 {

namespace {

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";

// Length of the valid sequence at `i`, or 0 with `bad` set to the length of the maximal
// invalid prefix (0 when the input ends inside the sequence).
size_t sequence_at(const uint8_t* p, size_t n, size_t i, size_t& bad) {
    const uint8_t b0 = p[i];
    if (b0 < 0x80) return 1;
    size_t width;
    uint8_t lo = 0x80, hi = 0xBF;  // range of the first continuation byte
    if (b0 >= 0xC2 && b0 <= 0xDF) {
        width = 2;
    } else if (b0 >= 0xE0 && b0 <= 0xEF) {
        width = 3;
        if (b0 == 0xE0) lo = 0xA0;
        if (b0 == 0xED) hi = 0x9F;
    } else if (b0 >= 0xF0 && b0 <= 0xF4) {
        width = 4;
        if (b0 == 0xF0) lo = 0x90;
        if (b0 == 0xF4) hi = 0x8F;
    } else {
        bad = 1;
        return 0;
    }
    for (size_t k = 1; k < width; ++k) {
        if (i + k >= n) {
            bad = 0;
            return 0;
        }
        const uint8_t c = p[i + k];
        if (c < (k == 1 ? lo : 0x80) || c > (k == 1 ? hi : 0xBF)) {
            bad = k;
            return 0;
        }
    }
    return width;
}

const uint8_t* bytes_of(std::string_view s) { return reinterpret_cast<const uint8_t*>(s.data()); }

}  // namespace

std::optional<Invalid> first_invalid(std::string_view s) {
    const uint8_t* p = bytes_of(s);
    const size_t n = s.size();
    for (size_t i = 0; i < n;) {
        if (p[i] < 0x80) {
            ++i;
            continue;
        }
        size_t bad = 0;
        const size_t len = sequence_at(p, n, i, bad);
        if (!len) return Invalid{i, bad};
        i += len;
    }
    return std::nullopt;
}

bool valid(std::string_view s) { return !first_invalid(s); }

std::string lossy(std::span<const uint8_t> bytes) {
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
        size_t bad = 0;
        const size_t len = sequence_at(p, n, i, bad);
        if (len) {
            out.append(reinterpret_cast<const char*>(p + i), len);
            i += len;
            continue;
        }
        out.append(kReplacement);
        if (bad == 0) break;  // the text ends inside the sequence: one replacement for the rest
        i += bad;
    }
    return out;
}

std::string lossy(std::string_view s) { return lossy(std::span(bytes_of(s), s.size())); }

}  // namespace korvath::utf8
