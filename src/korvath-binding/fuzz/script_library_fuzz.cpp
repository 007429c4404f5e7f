// Hostile patterns, subjects and format strings through the script libraries of a standard
// state under an instruction budget: every outcome is a result, a script error or the budget's
// error, never a crash or a hang. The matcher's steps count against the budget, so patterns
// that backtrack exponentially in the subject length end like endless loops.

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "korvath/binding/callback.hpp"
#include "korvath/binding/calls.hpp"
#include "korvath/binding/tables.hpp"

using namespace korvath::binding;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static Lua lua = lua_new();
    static auto budget = [] {
        auto counter = std::make_shared<std::atomic<uint64_t>>(0);
        lua_set_instruction_budget(lua, {1, 10000}, counter, 1000000);
        return counter;
    }();
    budget->store(0);
    static LuaFunction probe = [] {
        auto f = lua_chunk_eval(lua_chunk(lua,
                                             "function(s, p) "
                                             "pcall(string.find, s, p) "
                                             "pcall(string.gsub, s, p, '%1') "
                                             "pcall(string.gsub, s, p, function(c) return c end) "
                                             "pcall(string.format, p, 1.5, 2, s) "
                                             "if pcall(string.gfind, s, p) then "
                                             "  local n = 0 for w in string.gfind(s, p) do n = n + 1 "
                                             "  if n > 64 then break end end end end",
                                             "=fuzz"));
        if (!f || f->empty()) __builtin_trap();
        return f->front().as_function();
    }();
    const std::string input(reinterpret_cast<const char*>(data), size);
    const size_t cut = input.find('\n');
    constexpr size_t kMax = 64;
    const std::string subject = (cut == std::string::npos ? input : input.substr(0, cut)).substr(0, kMax);
    const std::string pattern = (cut == std::string::npos ? input : input.substr(cut + 1)).substr(0, kMax);
    MultiValue args;
    args.push_back(*lua_str_to_value(lua, subject));
    args.push_back(*lua_str_to_value(lua, pattern));
    (void)lua_function_call_multi(lua, probe, std::move(args));
    return 0;
}
