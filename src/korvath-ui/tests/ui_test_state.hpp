#pragma once
// A script state with a UI model for tests: values come from evaluating script expressions.

#include <gtest/gtest.h>

#include "korvath/binding/calls.hpp"
#include "korvath/binding/create_function.hpp"
#include "korvath/binding/tables.hpp"
#include "korvath/ui/model.hpp"

namespace korvath::ui::testing {

struct UiTestState {
    Lua lua = binding::lua_new();

    UiTestState() { ui_model_attach(lua, kModeGame); }

    // Runs the statements; the error's text on failure, else the empty text.
    std::string exec(const std::string& source) {
        auto r = binding::lua_chunk_exec(binding::lua_chunk(lua, source, "=t"));
        return r ? std::string() : r.error().text();
    }

    // The values of a script expression list.
    binding::MultiValue values(const std::string& expressions) {
        auto r = binding::lua_chunk_eval(binding::lua_chunk(lua, "return " + expressions, "=t"));
        EXPECT_TRUE(r) << expressions << ": " << (r ? "" : r.error().text());
        return r ? std::move(*r) : binding::MultiValue{};
    }

    binding::Value value(const std::string& expression) {
        auto list = values(expression);
        return list.empty() ? binding::Value() : std::move(list.front());
    }

    template <typename Body>
    void define(const char* name, Body body) {
        auto f = binding::create_function(lua, std::move(body));
        ASSERT_TRUE(f);
        ASSERT_TRUE(binding::lua_table_set_function(binding::lua_globals(lua), name, std::move(*f)));
    }
};

}  // namespace korvath::ui::testing
