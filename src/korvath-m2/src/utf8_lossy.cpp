#include "utf8_lossy.hpp"

namespace korvath::m2::detail {

std::string utf8_lossy(std::span<const uint8_t> s) {
    static constexpr char kReplacement[] = "\xEF\xBF\xBD";
    std::string out;
    out.reserve(s.size());
    size_t i = 0;
    while (i < s.size()) {
        const uint8_t b = s[i];
        if (b < 0x80) {
            out.push_back(static_cast<char>(b));
            ++i;
            continue;
        }
        size_t need = 0;
        uint8_t lo = 0x80, hi = 0xBF;  // range of the first continuation byte
        if (b >= 0xC2 && b <= 0xDF) {
            need = 1;
        } else if (b >= 0xE0 && b <= 0xEF) {
            need = 2;
            if (b == 0xE0) lo = 0xA0;
            if (b == 0xED) hi = 0x9F;
        } else if (b >= 0xF0 && b <= 0xF4) {
            need = 3;
            if (b == 0xF0) lo = 0x90;
            if (b == 0xF4) hi = 0x8F;
        }
        size_t k = 1;
        if (need) {
            for (; k <= need; ++k) {
                if (i + k >= s.size()) break;
                const uint8_t c = s[i + k];
                const uint8_t l = k == 1 ? lo : 0x80, h = k == 1 ? hi : 0xBF;
                if (c < l || c > h) break;
            }
        }
        if (need && k == need + 1) {
            out.append(reinterpret_cast<const char*>(s.data() + i), need + 1);
            i += need + 1;
        } else {
            out += kReplacement;
            i += k;
        }
    }
    return out;
}

}  // namespace korvath::m2::detail
