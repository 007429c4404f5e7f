#pragma once
// A binding state with out(...) (tab-separated values, one line per call) for scripts in,
// exact output out.

#include <span>
#include <string>

#include <gtest/gtest.h>

#include "korvath/binding/calls.hpp"
#include "korvath/binding/create_function.hpp"
#include "korvath/binding/lists.hpp"
#include "korvath/binding/tables.hpp"
#include "korvath/lua/stdlib/number_text.hpp"

namespace korvath::binding::testing {

struct Harness {
    Lua lua = lua_new();
    std::string out;

    Harness() {
        auto f = create_function(lua, [this](const Lua& l, ArgSlots args) -> HostResult {
            for (uint32_t i = 1; i <= args.count(); ++i) {
                if (i > 1) out.push_back('\t');
                const VmValue w = args[i];
                LuaVm& vm = lua_vm(l);
                if (w.is_string()) out.append(lua::vm_str(vm, w));
                else if (w.is_number()) out.append(lua::number_to_text(w.as_number()).view());
                else out.append(lua::vm_display_text(vm, w));
            }
            out.push_back('\n');
            return 0u;
        });
        (void)lua_table_set_function(lua_globals(lua), "out", std::move(*f));
    }

    // Runs the chunk (named "=t"); the output, then "error: " and the error's text on failure.
    std::string run(const std::string& source) {
        out.clear();
        auto r = lua_chunk_exec(lua_chunk(lua, source, "=t"));
        if (!r) return out + "error: " + r.error().text();
        return out;
    }

    template <typename Body>
    void define(const char* name, Body body) {
        auto f = create_function(lua, std::move(body));
        (void)lua_table_set_function(lua_globals(lua), name, std::move(*f));
    }
};

// One script and its exact output (as Harness::run gives it).
struct ScriptCase {
    const char* source;
    const char* expected;
};

inline void expect_outputs(Harness& h, std::span<const ScriptCase> cases) {
    for (const ScriptCase& c : cases) EXPECT_EQ(h.run(c.source), c.expected) << c.source;
}

}  // namespace korvath::binding::testing
