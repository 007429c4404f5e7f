#pragma once
// The natives of the string table (private to korvath-lua).

#include "vm/vm_state.hpp"

namespace korvath::lua::lib {

// A string value as the heap's typed reference.
inline StrRef str_ref(VmValue s) { return {s.string_index(), s.string_hash23()}; }

VmResult<uint32_t> str_find(LuaVm& vm, uint32_t nargs);
VmResult<uint32_t> str_gfind(LuaVm& vm, uint32_t nargs);
VmResult<uint32_t> str_gsub(LuaVm& vm, uint32_t nargs);
VmResult<uint32_t> str_format(LuaVm& vm, uint32_t nargs);
VmResult<uint32_t> str_lower(LuaVm& vm, uint32_t nargs);
VmResult<uint32_t> str_upper(LuaVm& vm, uint32_t nargs);

}  // namespace korvath::lua::lib
