// UTF-8 validation with the error texts of the binding's text conversions.

#include <string>

#include "korvath/binding/handles.hpp"

namespace korvath::binding {
namespace {

// Length of the valid sequence at i (>0), or 0 with the invalid length in `bad` (0: the input
// ends inside the sequence).
size_t sequence_at(std::string_view s, size_t i, size_t& bad) {
    const auto b0 = static_cast<unsigned char>(s[i]);
    if (b0 < 0x80) return 1;
    size_t width;
    unsigned char lo = 0x80;
    unsigned char hi = 0xBF;
    if (b0 >= 0xC2 && b0 <= 0xDF) width = 2;
    else if (b0 >= 0xE0 && b0 <= 0xEF) {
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
        if (i + k >= s.size()) {
            bad = 0;
            return 0;
        }
        const auto b = static_cast<unsigned char>(s[i + k]);
        const unsigned char l = k == 1 ? lo : 0x80;
        const unsigned char h = k == 1 ? hi : 0xBF;
        if (b < l || b > h) {
            bad = k;
            return 0;
        }
    }
    return width;
}

}  // namespace

std::optional<std::string> utf8_error(std::string_view s) {
    size_t i = 0;
    while (i < s.size()) {
        size_t bad = 0;
        const size_t n = sequence_at(s, i, bad);
        if (n == 0) {
            if (bad == 0) return "incomplete utf-8 byte sequence from index " + std::to_string(i);
            return "invalid utf-8 sequence of " + std::to_string(bad) + " bytes from index " +
                   std::to_string(i);
        }
        i += n;
    }
    return std::nullopt;
}

std::string utf8_lossy(std::string_view s) {
    std::string out;
    out.reserve(s.size());
    size_t i = 0;
    while (i < s.size()) {
        size_t bad = 0;
        const size_t n = sequence_at(s, i, bad);
        if (n != 0) {
            out.append(s.substr(i, n));
            i += n;
            continue;
        }
        out.append("\xEF\xBF\xBD");
        if (bad == 0) break;
        i += bad;
    }
    return out;
}

}  // namespace korvath::binding
