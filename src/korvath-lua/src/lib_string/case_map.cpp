// string.lower and string.upper: the heap's case-mapped copy (ASCII byte by byte, otherwise by
// UTF-8 code points) with the Latin-1 letters mapped.

#include "korvath/lua/heap.hpp"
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

VmResult<uint32_t> map_case(LuaVm& vm, uint32_t nargs, uint32_t (*map)(uint32_t)) {
    auto s = lib::check_string(vm, nargs, 1);
    if (!s) return VmError(s.error());
    vm_push(vm, heap_intern_mapped(vm.heap, lib::str_ref(*s), map).value());
    return 1;
}

}  // namespace

namespace lib {

VmResult<uint32_t> str_lower(LuaVm& vm, uint32_t nargs) { return map_case(vm, nargs, &latin1_to_lower); }
VmResult<uint32_t> str_upper(LuaVm& vm, uint32_t nargs) { return map_case(vm, nargs, &latin1_to_upper); }

}  // namespace lib
}  // namespace korvath::lua
