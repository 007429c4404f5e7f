// The string table: len, sub, lower, upper, char, rep, byte, format, dump, find, gfind, gsub.

#include <algorithm>
#include <cmath>
#include <cstring>

#include "korvath/lua/heap.hpp"
#include "korvath/lua/stdlib/libraries.hpp"
#include "lib/lib_support.hpp"
#include "lib_string/string_natives.hpp"

namespace korvath::lua {
namespace {

using namespace lib;

constexpr int64_t kMin64 = INT64_MIN;

VmResult<uint32_t> str_len(LuaVm& vm, uint32_t nargs) {
    auto s = check_string(vm, nargs, 1);
    if (!s) return VmError(s.error());
    push_number(vm, static_cast<double>(vm.str(*s).size()));
    return 1;
}

// A position counted from the end when negative (saturating).
int64_t from_end(int64_t pos, int64_t len) {
    if (pos >= 0) return pos;
    if (pos < kMin64 + len + 1) return kMin64;
    return pos + len + 1;
}

VmResult<uint32_t> str_sub(LuaVm& vm, uint32_t nargs) {
    auto s = check_string(vm, nargs, 1);
    if (!s) return VmError(s.error());
    auto i = check_number(vm, nargs, 2);
    if (!i) return VmError(i.error());
    auto j = opt_number(vm, nargs, 3, -1);
    if (!j) return VmError(j.error());
    const VmValue sv = arg(vm, nargs, 1);
    const auto len = static_cast<int64_t>(vm.str(sv).size());
    int64_t start = from_end(trunc64(*i, kMin64), len);
    int64_t end = from_end(trunc64(*j, kMin64), len);
    if (start < 1) start = 1;
    if (end > len) end = len;
    if (start > end) {
        push_string(vm, "");
        return 1;
    }
    vm_push(vm, heap_intern_substring(vm.heap, str_ref(sv), static_cast<uint64_t>(start - 1),
                                      static_cast<uint64_t>(end))
                    .value());
    return 1;
}

VmResult<uint32_t> str_char(LuaVm& vm, uint32_t nargs) {
    Scratch buf(vm);
    for (uint32_t i = 1; i <= nargs; ++i) {
        auto x = check_number(vm, nargs, i);
        if (!x) return VmError(x.error());
        const uint32_t c = uint32_of(*x);
        if (c >= 256) return arg_error(vm, i, "invalid value");
        buf->push_back(static_cast<char>(c));
    }
    push_string(vm, *buf);
    return 1;
}

VmResult<uint32_t> str_rep(LuaVm& vm, uint32_t nargs) {
    auto s = check_string_copy(vm, nargs, 1);
    if (!s) return VmError(s.error());
    auto nx = check_number(vm, nargs, 2);
    if (!nx) return VmError(nx.error());
    const int32_t n = int32_of(*nx);
    if (n <= 0 || s->empty()) {
        push_string(vm, "");
        return 1;
    }
    const uint64_t total = std::min<uint64_t>(uint64_t(n) * s->size(), UINT64_MAX / 2);
    Scratch buf(vm);
    if (auto r = vm_buffer_reserve(vm, *buf, total); !r) return VmError(r.error());
    buf->append(*s);
    while (buf->size() <= total / 2) buf->append(*buf);
    buf->append(buf->data(), static_cast<size_t>(total - buf->size()));
    push_string(vm, *buf);
    return 1;
}

VmResult<uint32_t> str_byte(LuaVm& vm, uint32_t nargs) {
    auto s = check_string(vm, nargs, 1);
    if (!s) return VmError(s.error());
    auto ix = opt_number(vm, nargs, 2, 1);
    if (!ix) return VmError(ix.error());
    if (!(std::fabs(*ix) < 9223372036854775808.0)) return 0;
    const std::string_view text = vm.str(arg(vm, nargs, 1));
    int64_t i = int32_of(*ix);
    if (i < 0) i += static_cast<int64_t>(text.size()) + 1;
    if (i < 1 || i > static_cast<int64_t>(text.size())) return 0;
    push_number(vm, static_cast<unsigned char>(text[static_cast<size_t>(i - 1)]));
    return 1;
}

VmResult<uint32_t> str_dump(LuaVm& vm, uint32_t nargs) {
    if (!arg(vm, nargs, 1).is_function()) return type_error(vm, nargs, 1, "function");
    const VmValue f = arg(vm, nargs, nargs);
    const VmFunction* fn = f.is_function() ? &vm.heap.function(f) : nullptr;
    if (fn == nullptr || fn->is_native || !fn->proto || !fn->proto->upvalue_descs.empty()) {
        return vm_raise_error(vm, 1, "unable to dump given function");
    }
    static constexpr unsigned char kHeader[12] = {0x1B, 0x4C, 0x75, 0x61, 0x51, 0x00,
                                                  0x01, 0x04, 0x08, 0x04, 0x08, 0x00};
    Scratch buf(vm);
    buf->assign(reinterpret_cast<const char*>(kHeader), sizeof kHeader);
    if (fn->proto->source) buf->append(*fn->proto->source);
    push_string(vm, *buf);
    return 1;
}

}  // namespace

void open_string_library(LuaVm& vm) {
    const uint32_t t = vm_new_table(vm, 0, 12);
    set_function(vm, t, "len", &str_len);
    set_function(vm, t, "sub", &str_sub);
    set_function(vm, t, "lower", &lib::str_lower);
    set_function(vm, t, "upper", &lib::str_upper);
    set_function(vm, t, "char", &str_char);
    set_function(vm, t, "rep", &str_rep);
    set_function(vm, t, "byte", &str_byte);
    set_function(vm, t, "format", &lib::str_format);
    set_function(vm, t, "dump", &str_dump);
    set_function(vm, t, "find", &lib::str_find);
    set_function(vm, t, "gfind", &lib::str_gfind);
    set_function(vm, t, "gsub", &lib::str_gsub);
    vm_set_global_raw(vm, "string", vm_table_value(t));
}

}  // namespace korvath::lua
