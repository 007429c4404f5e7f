#pragma once
// A small script host for the VM's tests: a VM with a handful of natives of its own (print into
// a buffer, pcall, error, setmetatable, getmetatable, tostring, type, next, pairs, ipairs,
// unpack, collectgarbage), so that tests read as "script in, exact output or error out".

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>

#include "korvath/lua/vm.hpp"

namespace korvath::lua::testing {

// One row of a table of script cases: a name, the source, the exact expected text.
struct ScriptCase {
    const char* name;
    const char* source;
    const char* expected;
};
inline std::string case_name(const ::testing::TestParamInfo<ScriptCase>& i) { return i.param.name; }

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
    std::string& output() { return out_; }

private:
    std::unique_ptr<LuaVm> vm_;
    std::string out_;
};

}  // namespace korvath::lua::testing
