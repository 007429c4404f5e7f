#pragma once
// The instruction budget of a UI script state: a count hook of the VM that adds 1,000,000 to
// a shared counter every 1,000,000 counted instructions and aborts the outermost script call
// once the counter passes the limit ("korvath: instruction budget exhausted after {} VM
// instructions — treating this as a non-terminating loop"). The counter restarts only when
// the budget is armed again.

#include <atomic>
#include <cstdint>
#include <memory>

#include "korvath/binding/state.hpp"

namespace korvath::ui {

// The limit the client arms before each batch of script work.
inline constexpr uint64_t kUiInstructionBudget = 200000000;

// A built UI script state with the counter of its instruction budget and its build number
// (1 for the first state built in the process; never 0 for a built state).
struct UiVm {
    binding::Lua lua;
    std::shared_ptr<std::atomic<uint64_t>> instructions = std::make_shared<std::atomic<uint64_t>>(0);
    uint64_t build = 0;
};

// Sets the counter to 0 and installs the budget hook with the limit (replacing any hook).
void ui_vm_arm_budget(const UiVm& vm, uint64_t limit);
// The same, under the name the script host's lifecycle uses.
inline void ui_reset_instruction_budget(const UiVm& vm, uint64_t limit) { ui_vm_arm_budget(vm, limit); }
// Removes the instruction hook.
void ui_vm_disarm_budget(const binding::Lua& lua);
// The instructions counted so far (in steps of 1,000,000).
uint64_t ui_vm_instructions_used(const UiVm& vm);

}  // namespace korvath::ui
