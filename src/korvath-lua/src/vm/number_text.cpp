// Number reading and printing as the VM's coercions need them, the chunk text of positions,
// and value texts.

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <fmt/format.h>

#include "korvath/lua/stdlib/number_text.hpp"
#include "vm/vm_state.hpp"

namespace korvath::lua {

// The VM reads and prints numbers exactly as the libraries do: one reader, one printed form.
bool vm_str_to_number(std::string_view text, double& out) {
    ParsedNumber p = text_to_number(text);
    if (!p.ok) return false;
    out = p.value;
    return true;
}

size_t vm_number_format(char (&buf)[32], double d) {
    FixedText t = number_to_text(d);
    size_t n = std::min(t.size(), sizeof buf - 1);
    std::memcpy(buf, t.data(), n);
    buf[n] = 0;
    return n;
}

void vm_number_append(std::string& out, double d) { append_number_text(out, d); }

std::optional<double> vm_to_number(LuaVm& vm, VmValue v) {
    if (v.is_number()) return v.as_number();
    if (v.is_string()) {
        double d;
        if (vm_str_to_number(vm.str(v), d)) return d;
    }
    return std::nullopt;
}

std::optional<VmValue> vm_to_string(LuaVm& vm, VmValue v) {
    if (v.is_string()) return v;
    if (v.is_number()) {
        char buf[32];
        size_t n = vm_number_format(buf, v.as_number());
        return vm_intern(vm, std::string_view(buf, n));
    }
    return std::nullopt;
}

namespace {
void append_utf8_lossy(std::string& out, std::string_view s) {
    size_t i = 0;
    while (i < s.size()) {
        unsigned char c = uint8_t(s[i]);
        size_t len = c < 0x80 ? 1 : (c & 0xE0) == 0xC0 ? 2 : (c & 0xF0) == 0xE0 ? 3 : (c & 0xF8) == 0xF0 ? 4 : 0;
        bool ok = len > 0 && i + len <= s.size();
        for (size_t k = 1; ok && k < len; ++k) ok = (uint8_t(s[i + k]) & 0xC0) == 0x80;
        if (ok && len == 2 && c < 0xC2) ok = false;
        if (ok) {
            out.append(s.substr(i, len));
            i += len;
        } else {
            out.append("\xEF\xBF\xBD");
            i += 1;
        }
    }
}
}  // namespace

std::string vm_display_text(LuaVm& vm, VmValue v) {
    if (v.is_number()) {
        std::string s;
        vm_number_append(s, v.as_number());
        return s;
    }
    switch (v.tag()) {
    case 0: return "nil";
    case 1: return v.as_bool() ? "true" : "false";
    case 2: {
        std::string s;
        append_utf8_lossy(s, vm.str(v));
        return s;
    }
    case 3: return "table";
    case 4: return "function";
    default: return "userdata";
    }
}

std::string vm_value_debug(VmValue v) {
    if (v.is_number()) return fmt::format("Num({})", v.as_number());
    switch (v.tag()) {
    case 0: return "Nil";
    case 1: return fmt::format("Bool({})", v.as_bool());
    case 2: return fmt::format("Str(StrRef {{ id: {}, hash: {} }})", v.string_index(), v.string_hash23());
    case 3: return fmt::format("Table(TableRef({}))", v.index());
    case 4: return fmt::format("Func(FuncRef({}))", v.index());
    case 5: return fmt::format("User(UserRef({}))", v.index());
    default: return fmt::format("Light({})", v.light_payload());
    }
}

const char* vm_type_name(VmValue v) {
    if (v.is_number()) return "number";
    switch (v.tag()) {
    case 0: return "nil";
    case 1: return "boolean";
    case 2: return "string";
    case 3: return "table";
    case 4: return "function";
    default: return "userdata";
    }
}

std::string chunk_id(std::string_view source, size_t limit) {
    if (auto z = source.find('\0'); z != std::string_view::npos) source = source.substr(0, z);
    std::string out;
    if (!source.empty() && source[0] == '=') {
        out.assign(source.substr(1, limit > 0 ? limit - 1 : 0));
        return out;
    }
    if (!source.empty() && source[0] == '@') {
        std::string_view name = source.substr(1);
        size_t room = limit > 8 ? limit - 8 : 0;
        if (name.size() > room) {
            out = "...";
            name = name.substr(name.size() - room);
        }
        out.append(name);
        return out;
    }
    size_t len = source.find('\n');
    if (len == std::string_view::npos) len = source.size();
    size_t room = limit > 17 ? limit - 17 : 0;
    if (len > room) len = room;
    out = "[string \"";
    if (len < source.size()) {
        out.append(source.substr(0, len));
        out.append("...");
    } else {
        out.append(source);
    }
    out.append("\"]");
    return out;
}

}  // namespace korvath::lua
