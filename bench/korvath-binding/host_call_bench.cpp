// 10^6 calls of a registered host function with three converted arguments.

#include <benchmark/benchmark.h>

#include "korvath/binding/calls.hpp"
#include "korvath/binding/create_function.hpp"
#include "korvath/binding/lists.hpp"
#include "korvath/binding/tables.hpp"

namespace {

using namespace korvath::binding;

void BM_HostFunctionMillionCalls(benchmark::State& state) {
    Lua lua = lua_new();
    auto f = create_function(lua, [](const Lua& l, ArgSlots args) -> HostResult {
        auto a = read_args<std::string, double, int64_t>(args, l);
        if (!a) return std::unexpected(std::move(a.error()));
        return push_results(l, std::get<1>(*a) + double(std::get<2>(*a)));
    });
    (void)lua_table_set_function(lua_globals(lua), "Host", std::move(*f));
    auto body = lua_chunk_compile(lua_chunk(
        lua, "local f = Host local s = 0 for i = 1, 1000000 do s = s + f('name', 1.5, i) end", "=bench"));
    for (auto _ : state) {
        auto r = lua_function_call_multi(lua, *body, {});
        if (!r) {
            state.SkipWithError(r.error().text().c_str());
            return;
        }
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * 1000000);
}
BENCHMARK(BM_HostFunctionMillionCalls)->Unit(benchmark::kMillisecond);

void BM_HostFunctionMillionCallsNoArguments(benchmark::State& state) {
    Lua lua = lua_new();
    auto f = create_function(lua, [](const Lua&, ArgSlots) -> HostResult { return 0u; });
    (void)lua_table_set_function(lua_globals(lua), "Host", std::move(*f));
    auto body = lua_chunk_compile(
        lua_chunk(lua, "local f = Host for i = 1, 1000000 do f() end", "=bench"));
    for (auto _ : state) (void)lua_function_call_multi(lua, *body, {});
    state.SetItemsProcessed(int64_t(state.iterations()) * 1000000);
}
BENCHMARK(BM_HostFunctionMillionCallsNoArguments)->Unit(benchmark::kMillisecond);

}  // namespace
