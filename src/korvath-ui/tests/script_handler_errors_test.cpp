#include <limits>

#include "korvath/ui/events/script_errors.hpp"
#include "script_handler_fixture.hpp"
#include "ui_test_state.hpp"

namespace korvath::ui {
namespace {

using testing::UiTestState;

std::string ring_text(const DiagnosticsRing& ring) {
    std::string out;
    for (const UiDiagnostic& d : ring.entries) out += fmt::format("{}:{}:{}:{};", d.seq, d.kind, d.repeats, d.text);
    return out;
}

TEST(Diagnostics, RepeatsFoldByKindAndText) {
    DiagnosticsRing ring;
    ui_diag_note(ring, kDiagError, "boom");
    ui_diag_note(ring, kDiagError, "boom");
    ui_diag_note(ring, kDiagNotice, "boom");
    ui_diag_note(ring, kDiagError, "");
    EXPECT_EQ(ring_text(ring), "1:0:2:boom;2:2:1:boom;3:0:1:;");
    EXPECT_EQ(ring.last_seq, 3u);

    ring.entries.front().repeats = std::numeric_limits<uint32_t>::max();
    ui_diag_note(ring, kDiagError, "boom");
    EXPECT_EQ(ring.entries.front().repeats, std::numeric_limits<uint32_t>::max());
}

TEST(Diagnostics, TheRingKeepsTheNewest256) {
    DiagnosticsRing ring;
    for (int i = 1; i <= 256; ++i) ui_diag_note(ring, kDiagNotice, fmt::format("n{}", i));
    ASSERT_EQ(ring.entries.size(), 256u);
    EXPECT_EQ(ring.entries.front().seq, 1u);
    EXPECT_EQ(ring.entries.back().seq, 256u);

    ui_diag_note(ring, kDiagNotice, "n257");
    ASSERT_EQ(ring.entries.size(), 256u);
    EXPECT_EQ(ring.entries.front().text, "n2");
    EXPECT_EQ(ring.entries.back().seq, 257u);

    ui_diag_note(ring, kDiagNotice, "n1");  // its entry is gone: new again
    EXPECT_EQ(ring.entries.back().text, "n1");
    EXPECT_EQ(ring.entries.back().seq, 258u);
    EXPECT_EQ(ring.entries.back().repeats, 1u);
}

TEST(ScriptErrorRecords, EveryErrorIsKeptEvenWhenItsNoteRepeats) {
    UiTestState ui;
    {
        auto model = lua_ui_model_mut(ui.lua);
        ui_record_script_error(*model, "e", std::string("e"));
        ui_record_script_error(*model, "e", std::string("e"));
        ui_script_warning(*model, "w");
    }
    ui_diag_warn(ui.lua, "loader");
    ui_diag_notice(ui.lua, "w");
    const auto model = lua_ui_model_ref(ui.lua);
    EXPECT_EQ(model->script_errors, (std::vector<std::string>{"e", "e"}));
    EXPECT_EQ(model->pending_error_values.size(), 2u);
    EXPECT_EQ(model->script_warnings, (std::vector<std::string>{"w"}));
    EXPECT_EQ(ring_text(model->diagnostics), "1:0:2:e;2:2:2:w;3:1:1:loader;");
}

// A script error as a handler would raise it.
binding::LuaError raised(UiTestState& ui, const std::string& statement) {
    auto r = binding::lua_chunk_exec(binding::lua_chunk(ui.lua, statement, "=t"));
    EXPECT_FALSE(r);
    return r ? binding::LuaError::runtime("no error") : r.error();
}

struct ErrorHandlerTest : ::testing::Test {
    UiTestState ui;

    void set_handler(const std::string& body) {
        ASSERT_EQ(ui.exec("seen = '' handler = function(e, extra) " + body + " end"), "");
        testing::set_registry_value(ui.lua, kErrorHandlerRegistryKey, ui.value("handler"));
    }
    void report(const std::string& statement) {
        const binding::LuaError error = raised(ui, statement);
        ui_report_script_error(*lua_ui_model_mut(ui.lua), error);
    }
    std::string seen() {
        auto v = binding::lua_table_get_string(binding::lua_globals(ui.lua), "seen");
        return v ? *v : "<not a string>";
    }
};

TEST_F(ErrorHandlerTest, CalledOncePerErrorInOrderWithOneValue) {
    set_handler("seen = seen .. tostring(e) .. '/' .. tostring(extra) .. ';'");
    report("error('first')");
    report("error({}, 0)");
    lua_ui_model_mut(ui.lua)->pending_error_values.push_back(std::string("plain"));
    EXPECT_EQ(lua_ui_model_ref(ui.lua)->script_errors.size(), 2u);
    ui_flush_script_errors(ui.lua);
    const std::string s = seen();
    EXPECT_TRUE(s.starts_with("t:1: first/nil;table: ")) << s;
    EXPECT_TRUE(s.ends_with("/nil;plain/nil;")) << s;
    EXPECT_TRUE(lua_ui_model_ref(ui.lua)->pending_error_values.empty());

    ui_flush_script_errors(ui.lua);  // nothing pending: the handler is not called
    EXPECT_EQ(seen(), s);
}

TEST_F(ErrorHandlerTest, AFailingHandlerEndsTheFlush) {
    set_handler("seen = seen .. e .. ';' error('handler broke')");
    report("error('one')");
    report("error('two')");
    ui_flush_script_errors(ui.lua);
    EXPECT_EQ(seen(), "t:1: one;");
    const auto errors = lua_ui_model_ref(ui.lua)->script_errors;
    ASSERT_EQ(errors.size(), 3u);
    EXPECT_EQ(errors[0], "runtime error: t:1: one");
    EXPECT_EQ(errors[2], "error handler itself failed: runtime error: t:1: handler broke");
    EXPECT_TRUE(lua_ui_model_ref(ui.lua)->pending_error_values.empty());
}

TEST_F(ErrorHandlerTest, WithoutAHandlerPendingErrorsAreDropped) {
    report("error('lost')");
    ui_flush_script_errors(ui.lua);
    const auto model = lua_ui_model_ref(ui.lua);
    EXPECT_TRUE(model->pending_error_values.empty());
    EXPECT_EQ(model->script_errors, (std::vector<std::string>{"runtime error: t:1: lost"}));
    EXPECT_EQ(model->diagnostics.entries.size(), 1u);
}

TEST_F(ErrorHandlerTest, TheHandlerMayUseTheModel) {
    ui.define("Warn", [](const Lua& l, binding::ArgSlots) -> binding::HostResult {
        ui_script_warning(*lua_ui_model_mut(l), "from handler");
        return 0u;
    });
    set_handler("Warn()");
    report("error('x')");
    ui_flush_script_errors(ui.lua);
    EXPECT_EQ(lua_ui_model_ref(ui.lua)->script_warnings, (std::vector<std::string>{"from handler"}));
}

}  // namespace
}  // namespace korvath::ui
