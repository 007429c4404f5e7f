// string.lower and string.upper: ASCII byte by byte, otherwise by UTF-8 code points with the
// Latin-1 letters mapped; malformed sequences are dropped.

#include "korvath/lua/stdlib/libraries.hpp"
#include "lib/lib_support.hpp"
#include "lib_string/string_natives.hpp"

namespace korvath::lua {

uint32_t latin1_to_lower(uint32_t code) {
    if ((code >= 'A' && code <= 'Z') || (code >= 0xC0 && code <= 0xDE)) return code + 32;
    return code;
}

uint32_t latin1_to_upper(uint32_t code) {
    if ((code >= 'a' && code <= 'z') || (code >= 0xE0 && code <= 0xFE)) return code - 32;
    return code;
}

namespace {

void utf8_push(std::string& out, uint32_t c) {
    if (c < 0x80) {
        out.push_back(static_cast<char>(c));
        return;
    }
    int n;
    unsigned char lead;
    if (c < 0x800) n = 2, lead = 0xC0;
    else if (c < 0x10000) n = 3, lead = 0xE0;
    else if (c < 0x200000) n = 4, lead = 0xF0;
    else if (c < 0x400000) n = 5, lead = 0xF8;
    else n = 6, lead = 0xFC;
    char bytes[6];
    for (int i = n - 1; i > 0; --i) {
        bytes[i] = static_cast<char>(0x80 | (c & 0x3F));
        c >>= 6;
    }
    bytes[0] = static_cast<char>(lead | c);
    out.append(bytes, static_cast<size_t>(n));
}

void map_bytes(std::string_view s, std::string& out, uint32_t (*map)(uint32_t)) {
    bool ascii = true;
    for (const char ch : s) {
        const auto b = static_cast<unsigned char>(ch);
        if (b == 0 || b > 127) {
            ascii = false;
            break;
        }
    }
    if (ascii) {
        for (const char ch : s) out.push_back(static_cast<char>(map(static_cast<unsigned char>(ch))));
        return;
    }
    size_t i = 0;
    while (i < s.size()) {
        const auto b = static_cast<unsigned char>(s[i]);
        if (b == 0) break;
        if (b < 0x80) {
            out.push_back(static_cast<char>(map(b)));
            ++i;
            continue;
        }
        int n;
        uint32_t c;
        if (b >= 0xC0 && b <= 0xDF) n = 2, c = b & 0x1F;
        else if (b >= 0xE0 && b <= 0xEF) n = 3, c = b & 0x0F;
        else if (b >= 0xF0 && b <= 0xF7) n = 4, c = b & 0x07;
        else if (b >= 0xF8 && b <= 0xFB) n = 5, c = b & 0x03;
        else if (b >= 0xFC && b <= 0xFD) n = 6, c = b & 0x01;
        else {
            ++i;  // a lone continuation byte, 0xFE or 0xFF
            continue;
        }
        size_t j = i + 1;
        bool broken = false;
        for (int k = 1; k < n; ++k, ++j) {
            if (j >= s.size() || s[j] == 0) return;  // cut short: dropped with the rest
            const auto cb = static_cast<unsigned char>(s[j]);
            if ((cb & 0xC0) != 0x80) {
                broken = true;
                ++j;  // the breaking byte goes with the sequence
                break;
            }
            c = (c << 6) | (cb & 0x3F);
        }
        i = j;
        if (!broken) utf8_push(out, map(c));
    }
}

VmResult<uint32_t> map_case(LuaVm& vm, uint32_t nargs, uint32_t (*map)(uint32_t)) {
    auto s = lib::check_string(vm, nargs, 1);
    if (!s) return VmError(s.error());
    lib::Scratch buf(vm);
    map_bytes(vm.str(*s), *buf, map);
    lib::push_string(vm, *buf);
    return 1;
}

}  // namespace

namespace lib {

VmResult<uint32_t> str_lower(LuaVm& vm, uint32_t nargs) { return map_case(vm, nargs, &latin1_to_lower); }
VmResult<uint32_t> str_upper(LuaVm& vm, uint32_t nargs) { return map_case(vm, nargs, &latin1_to_upper); }

}  // namespace lib
}  // namespace korvath::lua
