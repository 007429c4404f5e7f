#pragma once
// korvath-lua: our Lua 5.0-compatible script VM.
//
//   value.hpp    VmValue, the NaN-boxed 64-bit value word, and VmResult/VmError
//   heap.hpp     VmHeap: slot arenas, interned strings, accounting, the collector
//   table.hpp    VmTable and its raw operations (Lua 5.0 layout and iteration order)
//   function.hpp native functions, host callables, script closures, upvalues
//   proto.hpp    the 8-byte instruction and compiled prototypes
//   vm.hpp       the operations on a VM (LuaVm, opaque here): the native calling convention,
//                calls, errors, metamethods, hooks
//   vm_host.hpp  what the owning host reads and sets on a VM: root tables, host record,
//                handle table, memory figures
//
// A typical host:
//   auto vm = vm_new();
//   vm_raw_set_global(*vm, "print", vm_new_native_function(*vm, &my_print, "print"));
//   auto results = vm_do_string(*vm, "print(1 + 2)", "=demo");
//   if (!results) fmt::print("{}\n", vm_display_text(*vm, results.error()));

#include "korvath/lua/function.hpp"
#include "korvath/lua/heap.hpp"
#include "korvath/lua/proto.hpp"
#include "korvath/lua/table.hpp"
#include "korvath/lua/value.hpp"
#include "korvath/lua/vm.hpp"
#include "korvath/lua/vm_host.hpp"
