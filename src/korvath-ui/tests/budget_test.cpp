#include <gtest/gtest.h>

#include "korvath/binding/calls.hpp"
#include "korvath/ui/budget.hpp"

namespace korvath::ui {
namespace {

using binding::lua_chunk;
using binding::lua_chunk_exec;

std::string run(const UiVm& vm, const char* source) {
    auto r = lua_chunk_exec(lua_chunk(vm.lua, source, "=t"));
    return r ? "ok" : r.error().message();
}

std::string exhausted(uint64_t total) {
    return fmt::format(
        "korvath: instruction budget exhausted after {} VM instructions — treating this as a non-terminating loop",
        total);
}

TEST(InstructionBudget, StopsALoopThatNeverEnds) {
    const UiVm vm{binding::lua_new()};
    ui_vm_arm_budget(vm, 3000000);
    // A protected call inside the script does not catch the abort.
    EXPECT_EQ(run(vm, "pcall(function() while true do end end)"), exhausted(4000000));
    EXPECT_EQ(ui_vm_instructions_used(vm), 4000000u);
    // The counter stays above the limit: a short run passes, a long one aborts at its first tick.
    EXPECT_EQ(run(vm, "local x = 0 for i = 1, 1000 do x = x + i end"), "ok");
    EXPECT_EQ(run(vm, "while true do end"), exhausted(5000000));
    // Arming again restarts the count.
    ui_reset_instruction_budget(vm, kUiInstructionBudget);
    EXPECT_EQ(ui_vm_instructions_used(vm), 0u);
    EXPECT_EQ(run(vm, "for i = 1, 2000000 do end"), "ok");
    EXPECT_GE(ui_vm_instructions_used(vm), 1000000u);
}

TEST(InstructionBudget, DisarmedStateRunsUnbounded) {
    const UiVm vm{binding::lua_new()};
    ui_vm_arm_budget(vm, 1000000);
    ui_vm_disarm_budget(vm.lua);
    EXPECT_EQ(run(vm, "for i = 1, 3000000 do end"), "ok");
    EXPECT_EQ(ui_vm_instructions_used(vm), 0u);
}

}  // namespace
}  // namespace korvath::ui
