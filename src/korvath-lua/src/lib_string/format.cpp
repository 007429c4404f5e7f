// string.format: C printf directives without '*', 'l' or 'h', plus %q and positional %n$.

#include <cstring>

#include "korvath/lua/stdlib/cfmt.hpp"
#include "lib/lib_support.hpp"
#include "lib_string/string_natives.hpp"

namespace korvath::lua::lib {
namespace {

constexpr size_t kOutputLimit = 2147483646;
constexpr const char* kInvalidOption = "invalid option in `format'";
constexpr const char* kTooLong = "invalid format (width or precision too long)";

bool is_digit(char c) { return c >= '0' && c <= '9'; }

VmResult<void> reserve(LuaVm& vm, std::string& out, uint64_t n) {
    if (out.capacity() - out.size() >= n) return {};
    return vm_buffer_reserve(vm, out, n);
}

void append_quoted(std::string& out, std::string_view s) {
    out.push_back('"');
    for (const char c : s) {
        if (c == '\0') {
            out.append("\\000", 4);
        } else if (c == '\n' || c == '"' || c == '\\') {
            out.push_back('\\');
            out.push_back(c);
        } else {
            out.push_back(c);
        }
    }
    out.push_back('"');
}

}  // namespace

VmResult<uint32_t> str_format(LuaVm& vm, uint32_t nargs) {
    auto fv = check_string(vm, nargs, 1);
    if (!fv) return VmError(fv.error());
    Scratch fmt(vm);
    Scratch out(vm);
    {
        const std::string_view f = vm.str(*fv);
        fmt->assign(f.substr(0, std::min(f.size(), f.find('\0'))));
    }
    const std::string& f = *fmt;
    uint32_t counter = 2;
    size_t i = 0;
    while (i < f.size()) {
        const char c = f[i++];
        if (c != '%') {
            if (auto r = reserve(vm, *out, 1); !r) return VmError(r.error());
            out->push_back(c);
            continue;
        }
        if (i < f.size() && f[i] == '%') {
            if (auto r = reserve(vm, *out, 1); !r) return VmError(r.error());
            out->push_back('%');
            ++i;
            continue;
        }
        if (out->size() > kOutputLimit) return VmError(vm.heap.memory_error_value());
        uint32_t index = counter;
        if (i + 1 < f.size() && is_digit(f[i]) && f[i + 1] == '$') {
            index = static_cast<uint32_t>(f[i] - '0') + 1;
            i += 2;
        }
        const size_t spec_start = i;
        FormatSpec spec;
        while (i < f.size() && std::strchr(" #+-0", f[i]) != nullptr && f[i] != '\0') {
            switch (f[i]) {
                case ' ': spec.space_sign = true; break;
                case '#': spec.alternate = true; break;
                case '+': spec.plus_sign = true; break;
                case '-': spec.left_justify = true; break;
                case '0': spec.zero_pad = true; break;
            }
            ++i;
        }
        size_t width_digits = 0;
        while (i < f.size() && is_digit(f[i])) {
            spec.width = spec.width * 10 + static_cast<uint64_t>(f[i] - '0');
            ++i;
            ++width_digits;
        }
        size_t precision_digits = 0;
        if (i < f.size() && f[i] == '.') {
            spec.precision_given = true;
            ++i;
            while (i < f.size() && is_digit(f[i])) {
                spec.precision = spec.precision * 10 + static_cast<uint64_t>(f[i] - '0');
                ++i;
                ++precision_digits;
            }
        }
        if (width_digits > 2 || precision_digits > 2 || i - spec_start >= 19) {
            return vm_raise_error(vm, 1, kTooLong);
        }
        if (i >= f.size()) return vm_raise_error(vm, 1, kInvalidOption);
        const char conv = f[i++];
        counter = index + 1;
        switch (conv) {
            case 'e': case 'E': case 'f': case 'g': case 'G': {
                auto x = check_number(vm, nargs, index);
                if (!x) return VmError(x.error());
                if (auto r = reserve(vm, *out, 512 + spec.width); !r) return VmError(r.error());
                format_float(*out, conv, spec, *x);
                break;
            }
            case 'd': case 'i': {
                auto x = check_number(vm, nargs, index);
                if (!x) return VmError(x.error());
                if (auto r = reserve(vm, *out, 128 + spec.width); !r) return VmError(r.error());
                format_signed(*out, int32_of(*x), spec);
                break;
            }
            case 'o': case 'u': case 'x': case 'X': {
                auto x = check_number(vm, nargs, index);
                if (!x) return VmError(x.error());
                if (auto r = reserve(vm, *out, 128 + spec.width); !r) return VmError(r.error());
                format_unsigned(*out, uint32_of(*x), conv, spec);
                break;
            }
            case 'c': {
                auto x = check_number(vm, nargs, index);
                if (!x) return VmError(x.error());
                if (auto r = reserve(vm, *out, 128 + spec.width); !r) return VmError(r.error());
                const char byte = static_cast<char>(trunc64(*x) & 0xFF);
                const size_t at = out->size();
                format_text(*out, std::string_view(&byte, 1), spec);
                if (const size_t z = out->find('\0', at); z != std::string::npos) out->resize(z);
                break;
            }
            case 'q': {
                auto s = check_string(vm, nargs, index);
                if (!s) return VmError(s.error());
                const std::string_view text = vm.str(*s);
                if (auto r = reserve(vm, *out, 4 * uint64_t(text.size()) + 2); !r) {
                    return VmError(r.error());
                }
                append_quoted(*out, vm.str(*s));
                break;
            }
            case 's': {
                auto s = check_string(vm, nargs, index);
                if (!s) return VmError(s.error());
                std::string_view text = vm.str(*s);
                if (auto r = reserve(vm, *out, uint64_t(text.size()) + 99 + spec.width); !r) {
                    return VmError(r.error());
                }
                text = vm.str(*s);
                if (text.size() >= 100 && precision_digits == 0) {
                    out->append(text);
                    break;
                }
                text = text.substr(0, std::min(text.size(), text.find('\0')));
                if (i - 1 > spec_start) {
                    format_text(*out, text, spec);
                } else {
                    out->append(text);
                }
                break;
            }
            default:
                return vm_raise_error(vm, 1, kInvalidOption);
        }
    }
    push_string(vm, *out);
    return 1;
}

}  // namespace korvath::lua::lib
