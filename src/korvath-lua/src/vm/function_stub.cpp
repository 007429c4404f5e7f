// The stub that fills every free function slot.

#include "vm/vm_state.hpp"

namespace korvath::lua {

VmResult<uint32_t> dead_function_stub(LuaVm& vm, uint32_t) {
    return VmError(vm_run_error(vm, "attempt to call a dead function"));
}

}  // namespace korvath::lua
