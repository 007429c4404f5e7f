#pragma once
// The script hosts of the VM's tests, so that tests read as "script in, exact output or error
// out":
// - ScriptHost: a bare VM with a handful of natives of its own (print into a buffer, pcall,
//   error, setmetatable, getmetatable, tostring, type, next, pairs, ipairs, unpack,
//   collectgarbage, gcinfo);
// - run_in / run_script / expect_cases: the standard state with out(...), which writes its
//   values separated by tabs, one line per call.

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>

#include "vm/vm_state.hpp"

namespace korvath::lua::testing {

// One row of a table of script cases: the source and the exact expected text.
struct ScriptCase {
    const char* source;
    const char* expected;
};

// A row of a parameterized suite: the same with the name of its test.
struct NamedScriptCase {
    const char* name;
    const char* source;
    const char* expected;
};
inline std::string case_name(const ::testing::TestParamInfo<NamedScriptCase>& i) { return i.param.name; }

class ScriptHost {
public:
    ScriptHost();
    // Runs a chunk; returns the printed output, or "error: <message>" on failure.
    std::string run(std::string_view source, std::string_view chunk_name = "=test");
    // Compiles only; returns "" or the compile error text.
    std::string compile_error(std::string_view source, std::string_view chunk_name = "=test");
    LuaVm& vm() { return *vm_; }
    // Runs a full collection at every hook checkpoint (calls, backward jumps, returns).
    void collect_at_every_checkpoint();
    std::string& output() { return *out_; }

private:
    std::unique_ptr<LuaVm> vm_;
    std::shared_ptr<std::string> out_ = std::make_shared<std::string>();
};

// Runs a chunk named "=t" in `vm` (a standard state) with a fresh out(...); returns what it
// wrote, then "error: " and the error text on failure.
std::string run_in(LuaVm& vm, std::string_view source);
// The same in a fresh standard state.
std::string run_script(std::string_view source);
// Runs every case in a fresh standard state and expects its exact text.
void expect_cases(std::initializer_list<ScriptCase> cases);

}  // namespace korvath::lua::testing
