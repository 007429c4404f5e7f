// The standard state: a VM with the base, string, table, math and bit libraries and the
// compatibility prelude, which recreates the old global names (strfind, tinsert, degree-based
// sin ...) on top of the library tables.

#include <cstdio>
#include <cstdlib>

#include "korvath/lua/stdlib/libraries.hpp"
#include "lib/lib_support.hpp"

namespace korvath::lua {
namespace {

constexpr std::string_view kPrelude = R"lua(
local t, m, s = table, math, string
foreach = t.foreach
foreachi = t.foreachi
getn = t.getn
tinsert = t.insert
tremove = t.remove
sort = t.sort
abs = m.abs
acos = function(x) return m.deg(m.acos(x)) end
asin = function(x) return m.deg(m.asin(x)) end
atan = function(x) return m.deg(m.atan(x)) end
atan2 = function(y, x) return m.deg(m.atan2(y, x)) end
ceil = m.ceil
cos = function(x) return m.cos(m.rad(x)) end
deg = m.deg
exp = m.exp
floor = m.floor
frexp = m.frexp
ldexp = m.ldexp
log = m.log
log10 = m.log10
max = m.max
min = m.min
mod = m.mod
PI = m.pi
rad = m.rad
random = m.random
randomseed = m.randomseed
sin = function(x) return m.sin(m.rad(x)) end
sqrt = m.sqrt
tan = function(x) return m.tan(m.rad(x)) end
strbyte = s.byte
strchar = s.char
strfind = s.find
format = s.format
gsub = s.gsub
strlen = s.len
strlower = s.lower
strrep = s.rep
strsub = s.sub
strupper = s.upper
)lua";

VmResult<uint32_t> not_available(LuaVm& vm, uint32_t) {
    return vm_raise_plain(vm, "not available in the script host");
}

}  // namespace

std::unique_ptr<LuaVm> new_standard_state() {
    std::unique_ptr<LuaVm> vm = vm_new();
    random_seed(*vm, 1);
    vm->heap.threshold = 262144;
    vm->heap.trigger = vm->heap.out_of_memory ? 0 : vm->heap.threshold;
    heap_fold_pending(vm->heap);
    if (vm->heap.bytes_in_use >= vm->heap.trigger || vm->gc_requested) vm_collect_garbage(*vm);

    vm_set_global_raw(*vm, "__framescript_meta", vm_table_value(vm_new_table(*vm, 0, 0)));
    open_base_library(*vm, &not_available);
    open_string_library(*vm);
    open_table_library(*vm);
    open_math_library(*vm);

    auto run = vm_do_string(*vm, kPrelude, "=[korvath-lua compat]");
    if (!run) {
        std::fprintf(stderr, "the compat chunk runs without error: %s\n",
                     vm_display_text(*vm, run.error()).c_str());
        std::abort();
    }
    return vm;
}

}  // namespace korvath::lua
