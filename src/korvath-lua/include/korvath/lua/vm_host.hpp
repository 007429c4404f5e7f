#pragma once
// What a host that owns a VM (the binding layer) reads and sets on it beyond the operations of
// korvath/lua/vm.hpp: its root tables, its host record, its handle table, memory figures and the
// few heap edits a host makes. The VM's record itself stays inside the VM.

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

#include "korvath/lua/vm.hpp"

namespace korvath::lua {

// The globals table and the registry, as table indexes.
uint32_t vm_globals(const LuaVm& vm);
uint32_t vm_registry(const LuaVm& vm);
// The bytes of a string value.
std::string_view vm_str(const LuaVm& vm, VmValue s);
// Pushes one value on the stack of the running native (or above the top when none runs).
void vm_push_value(LuaVm& vm, VmValue v);
// Room for n more values above the top.
void vm_reserve_stack(LuaVm& vm, uint64_t n);
// The VM's process-wide serial number (from 1).
uint64_t vm_serial(const LuaVm& vm);
// The heap, for reading (strings, functions, userdata, memory figures).
const VmHeap& vm_heap(const LuaVm& vm);

// The table that pins the values the host holds through handles; handles share it.
const std::shared_ptr<VmRefTable>& vm_ref_table(const LuaVm& vm);
// The host's record of this VM (the binding's state), and the finalizer that receives dead
// native closures.
void vm_attach_host(LuaVm& vm, std::weak_ptr<void> host, std::shared_ptr<VmFinalizer> finalizer);
const std::weak_ptr<void>& vm_host_object(const LuaVm& vm);

// Accounted bytes in use, with the pending delta folded in.
uint64_t vm_memory_in_use(LuaVm& vm);
// The memory error value when the heap has run out of memory since the last call (the mark is
// taken), else nothing.
std::optional<VmValue> vm_take_memory_error(LuaVm& vm);
// Marks the heap out of memory, as a failed allocation does.
void vm_mark_out_of_memory(LuaVm& vm);

// Sets or clears (nullopt) a table's metatable without metamethods.
void vm_set_raw_metatable(LuaVm& vm, uint32_t table, std::optional<uint32_t> metatable);
// Sets the environment of a script function; false for a native one.
bool vm_set_function_env(LuaVm& vm, VmValue function, uint32_t env);

}  // namespace korvath::lua
