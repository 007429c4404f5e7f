// The per-frame tick and event dispatch of a built UI state: OnUpdate frames without scripts,
// the allocations of an idle tick, and OnEvent handlers beside bare protected calls.

#include <benchmark/benchmark.h>

#include "allocation_count.hpp"
#include "korvath/binding/calls.hpp"
#include "korvath/binding/registry.hpp"
#include "korvath/binding/tables.hpp"
#include "korvath/ui/events/dispatch.hpp"
#include "korvath/ui/object/registry_names.hpp"
#include "korvath/ui/object/script_object.hpp"
#include "korvath/ui/script/installers.hpp"
#include "korvath/ui/script/tick.hpp"
#include "korvath/ui/widgets/widget_ops.hpp"

namespace korvath::ui {
namespace {

// A game state with `count` visible frames, each with a node and a script object.
UiVm state_with_frames(size_t count, std::vector<NodeId>& nodes) {
    UiVm vm = *ui_install_game_mode();
    for (size_t i = 0; i < count; ++i) {
        NodeId node;
        {
            auto model = lua_ui_model_mut(vm.lua);
            FrameRecord record;
            record.visible = true;
            record.frame_level = uint16_t(i % 7);
            const FrameHandle h = widget_add_frame(*model, std::move(record));
            model->on_update_frames.push_back(h);
            node = layout_node_of_frame(*model, h);
        }
        (void)ui_object_wrapper(vm.lua, node);
        nodes.push_back(node);
    }
    return vm;
}

void BM_UiOnUpdateTick500FramesWithoutScripts(benchmark::State& state) {
    std::vector<NodeId> nodes;
    const UiVm vm = state_with_frames(500, nodes);
    for (auto _ : state) ui_on_update_tick(vm.lua, 0.016f);
}
BENCHMARK(BM_UiOnUpdateTick500FramesWithoutScripts)->Unit(benchmark::kMicrosecond);

void BM_UiOnUpdateTickIdle(benchmark::State& state) {
    std::vector<NodeId> nodes;
    const UiVm vm = state_with_frames(0, nodes);
    ui_on_update_tick(vm.lua, 0.016f);
    const uint64_t before = allocations_so_far();
    for (auto _ : state) ui_on_update_tick(vm.lua, 0.016f);
    state.counters["allocations_per_tick"] =
        benchmark::Counter(double(allocations_so_far() - before) / double(state.iterations()));
}
BENCHMARK(BM_UiOnUpdateTickIdle);

EventArgs nine_strings() {
    EventArgs args;
    for (int i = 0; i < 9; ++i) args.push_back(EventArg::string("argument"));
    return args;
}

void BM_UiDispatchEventTo1000Handlers(benchmark::State& state) {
    std::vector<NodeId> nodes;
    const UiVm vm = state_with_frames(1000, nodes);
    const binding::LuaTable scripts = *binding::lua_named_registry_table(vm.lua, kScriptsTable);
    const auto handler = *binding::lua_chunk_eval(binding::lua_chunk(vm.lua, "return function() end", "=bench"));
    for (const NodeId node : nodes) {
        binding::LuaTable per_frame = binding::lua_create_table(vm.lua);
        (void)binding::lua_table_set(per_frame, "OnEvent", handler.front());
        (void)binding::lua_table_set(scripts, binding::Value(int64_t(node)), binding::Value(per_frame));
    }
    {
        auto model = lua_ui_model_mut(vm.lua);
        for (const NodeId node : nodes) model->event_registrations["BENCH_EVENT"].push_back(*frame_of_node(*model, node));
    }
    for (auto _ : state) ui_dispatch_event(vm.lua, "BENCH_EVENT", nine_strings());
    state.counters["ns_per_handler"] =
        benchmark::Counter(double(nodes.size()) * double(state.iterations()), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_UiDispatchEventTo1000Handlers)->Unit(benchmark::kMillisecond);

void BM_BareProtectedCalls1000(benchmark::State& state) {
    const UiVm vm = *ui_install_game_mode();
    const auto f = *binding::lua_chunk_eval(binding::lua_chunk(
        vm.lua, "local f = function() end return function() for i = 1, 1000 do pcall(f, 'a','a','a','a','a','a','a','a','a') end end",
        "=bench"));
    const binding::LuaFunction loop = f.front().as_function();
    for (auto _ : state) (void)binding::lua_function_call(loop);
    state.counters["ns_per_call"] =
        benchmark::Counter(1000.0 * double(state.iterations()), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_BareProtectedCalls1000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace korvath::ui
