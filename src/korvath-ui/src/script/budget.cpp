#include "korvath/ui/budget.hpp"

#include "korvath/binding/callback.hpp"

namespace korvath::ui {

namespace {
constexpr uint32_t kHookInterval = 1000000;
}

void ui_vm_arm_budget(const UiVm& vm, uint64_t limit) {
    vm.instructions->store(0);
    binding::lua_set_instruction_budget(vm.lua, binding::BudgetTrigger{1, kHookInterval}, vm.instructions, limit);
}

void ui_vm_disarm_budget(const binding::Lua& lua) { (void)binding::lua_remove_hook(lua); }

uint64_t ui_vm_instructions_used(const UiVm& vm) { return vm.instructions->load(); }

}  // namespace korvath::ui
