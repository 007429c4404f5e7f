#include <gtest/gtest.h>

#include "cvars/cvar_defaults.hpp"
#include "cvars/cvar_store.hpp"
#include "cvars/number_text.hpp"
#include "korvath/platform/ecs.hpp"
#include "log_capture.hpp"

namespace korvath::app::cvars {
namespace {

using korvath::app::testing::LogCapture;

class CvarStoreTest : public ::testing::Test {
protected:
    CvarStore store = cvar_store_new(0);
    LogCapture log{"korvath_app::cvars"};

    const Cvar& at(std::string_view name) { return *store.find(name); }
};

TEST_F(CvarStoreTest, NamesFoldAsciiOnlyAndKeepTheRegisteredSpelling) {
    EXPECT_EQ(cvar_set(store, "FARCLIP", "400", false), CvarSetResult::Changed);
    ASSERT_EQ(store.changes.size(), 1u);
    EXPECT_EQ(store.changes[0], (CvarChanged{"farclip", "350", "400"}));
    EXPECT_EQ(store.script_mirror, (std::vector<CvarMirror>{{"farclip", "400"}}));
    EXPECT_TRUE(store.dirty);
    EXPECT_TRUE(store.last_change);

    cvar_register(store, "Ärger", "1");
    EXPECT_FALSE(cvar_lookup(store, "äRGER"));
    EXPECT_TRUE(cvar_lookup(store, "ÄRGER"));
}

TEST_F(CvarStoreTest, NumberCheckFollowsTheDefault) {
    EXPECT_EQ(cvar_set(store, "farclip", " 400 ", false), CvarSetResult::Changed);
    EXPECT_EQ(at("farclip").value, " 400 ");
    EXPECT_EQ(cvar_set(store, "farclip", "abc", false), CvarSetResult::NotANumber);
    EXPECT_TRUE(
        log.contains("warning: cvar farclip: unparseable value 'abc' refused (still  400 )"));
    EXPECT_TRUE(store.script_mirror.size() == 1);  // only the first set's note

    EXPECT_EQ(cvar_set(store, "MASTERVOLUME", "loud", true), CvarSetResult::NotANumber);
    EXPECT_EQ(store.script_mirror.back(), (CvarMirror{"MasterVolume", "1.0"}));

    EXPECT_EQ(cvar_set(store, "realmName", "anything at all", false), CvarSetResult::Changed);
    EXPECT_EQ(cvar_set(store, "nosuch", "1", false), CvarSetResult::Unknown);
    EXPECT_TRUE(log.contains("warning: cvar nosuch: not registered — write ignored"));
}

TEST_F(CvarStoreTest, NumberTexts) {
    for (auto [text, ok] :
         std::initializer_list<std::pair<const char*, bool>>{{"1", true},
                                                             {"-1.5e3", true},
                                                             {"+.5", true},
                                                             {"1.", true},
                                                             {"INF", true},
                                                             {"-Infinity", true},
                                                             {"nan", true},
                                                             {"\u00A0 2 \u3000", true},
                                                             {"", false},
                                                             {".", false},
                                                             {"1e", false},
                                                             {"0x10", false},
                                                             {"1 2", false},
                                                             {"e5", false},
                                                             {"1e99999", true},
                                                             {"infinit", false}})
        EXPECT_EQ(is_cvar_number(text), ok) << text;
    EXPECT_EQ(shortest_decimal(1.0f), "1");
    EXPECT_EQ(shortest_decimal(1.25f), "1.25");
    EXPECT_EQ(shortest_decimal(0.9f), "0.9");
    EXPECT_EQ(shortest_decimal(1e20f), "100000000000000000000");
    EXPECT_EQ(shortest_decimal(-0.00001f), "-0.00001");
    EXPECT_EQ(shortest_decimal(123.456f), "123.456");
}

TEST_F(CvarStoreTest, SameValueIsUnchangedAndQueuesNothing) {
    EXPECT_EQ(cvar_set(store, "farclip", "350", false), CvarSetResult::Unchanged);
    EXPECT_EQ(cvar_set(store, "farclip", "500", false), CvarSetResult::Changed);
    EXPECT_EQ(cvar_set(store, "farclip", "500", false), CvarSetResult::Unchanged);
    EXPECT_EQ(store.changes.size(), 1u);
}

TEST_F(CvarStoreTest, StagedCvarsHoldTheirValueUntilTheGraphicsRestart) {
    EXPECT_EQ(cvar_set(store, "GXVSYNC", "0", false), CvarSetResult::Staged);
    EXPECT_EQ(at("gxVSync").value, "1");
    EXPECT_EQ(at("gxVSync").staged, "0");
    EXPECT_EQ(cvar_set(store, "gxVSync", "0", false), CvarSetResult::Unchanged);
    EXPECT_FALSE(store.dirty);
    EXPECT_TRUE(store.changes.empty());

    EXPECT_EQ(cvar_set(store, "gxVSync", "1", false), CvarSetResult::Unchanged);
    EXPECT_EQ(at("gxVSync").staged, std::nullopt);

    cvar_set(store, "gxVSync", "0", false);
    cvar_set(store, "SoundBufferSize", "200", false);
    EXPECT_EQ(cvar_apply_staged_gx(store), 1u);
    EXPECT_EQ(at("gxVSync").value, "0");
    EXPECT_EQ(at("SoundBufferSize").staged, "200");
    EXPECT_EQ(store.changes, (std::vector<CvarChanged>{{"gxVSync", "1", "0"}}));
    EXPECT_TRUE(store.dirty);
}

TEST_F(CvarStoreTest, ValidatorsSpeakAndDecideForConsoleValuesOnly) {
    EXPECT_EQ(cvar_set(store, "farclip", "100", false), CvarSetResult::Refused);
    EXPECT_EQ(store.console_lines.back(), "FarClip must be in range 177.0 - 777.0");
    EXPECT_EQ(cvar_set(store, "farclip", "100", true), CvarSetResult::Changed);

    EXPECT_EQ(cvar_set(store, "gxRefresh", "60", false), CvarSetResult::Staged);
    EXPECT_EQ(store.console_lines.back(), "set pending gxRestart");
    EXPECT_EQ(cvar_set(store, "gxRefresh", "61", false), CvarSetResult::Refused);
    EXPECT_EQ(store.console_lines.back(),
              "unsupported refresh rate, must be one of 60, 70, 72, 75, 85, 90, 100, 120, 160, "
              "180, 200");
    EXPECT_EQ(cvar_set(store, "cameraPitch", "-90", false), CvarSetResult::Refused);
    EXPECT_EQ(store.console_lines.back(), "Value out of range (-89 - 89)");
    EXPECT_EQ(cvar_set(store, "frillDensity", "16.5", false), CvarSetResult::Refused);
    EXPECT_EQ(at("frillDensity").value, "32");
}

TEST_F(CvarStoreTest, RegistrationTakesTheFileValueAndTheFirstDefault) {
    store.file_values = {{"MYADDONVAR", "not a number"}, {"myaddonvar", "second"}};
    cvar_register(store, "myAddonVar", "5");
    cvar_register(store, "MyAddonVar", "7");
    const Cvar& cvar = at("myaddonvar");
    EXPECT_EQ(cvar.name, "myAddonVar");
    EXPECT_EQ(cvar.default_value, "5");
    EXPECT_EQ(cvar.value, "not a number");
    EXPECT_TRUE(cvar.addon);
    EXPECT_EQ(store.file_values.size(), 2u);
    EXPECT_FALSE(store.dirty);
}

TEST_F(CvarStoreTest, SessionMirrorAndFileTakes) {
    cvar_set_session(store, "FarClip", "500");
    EXPECT_TRUE(cvar_is_session_owned(store, "FARCLIP"));
    EXPECT_EQ(at("farclip").value, "500");
    EXPECT_TRUE(store.changes.empty());
    EXPECT_FALSE(store.dirty);
    cvar_set_session(store, "gxApi", std::nullopt);
    EXPECT_TRUE(cvar_is_session_owned(store, "gxapi"));
    cvar_set_session(store, "ghost", "1");
    EXPECT_TRUE(log.contains("warning: cvar ghost: not registered — session value ignored"));

    EXPECT_TRUE(cvar_mirror(store, "gxMultisample", "4"));
    EXPECT_FALSE(cvar_mirror(store, "gxMultisample", "4"));
    EXPECT_FALSE(cvar_mirror(store, "ghost", "1"));
    EXPECT_TRUE(store.dirty);
    EXPECT_TRUE(store.changes.empty());

    store.file_values = {{"NameplateShowEnemies", "1"}, {"farclip", "300"}};
    EXPECT_EQ(cvar_take_file_value(store, "farclip"), std::nullopt);
    EXPECT_EQ(cvar_take_file_value(store, "nameplateShowEnemies"), "1");
    EXPECT_EQ(store.file_values.size(), 1u);
}

TEST_F(CvarStoreTest, ScriptQueueAndChangeDelivery) {
    platform::World world;
    world.insert_resource(std::move(store));
    std::vector<CvarChanged> seen;
    platform::add_observer(world, [&](platform::On<CvarChanged> ev) { seen.push_back(*ev); });

    CvarScriptQueue queue;
    queue.registrations = {{"addonThing", "3"}};
    queue.sets = {{"addonThing", "4"}, {"farclip", "abc"}};
    queue.output_lines = {"hello"};
    queue.counter = 7;
    cvar_changes_dispatch(world, &queue);

    auto& s = world.resource_mut<CvarStore>();
    EXPECT_EQ(s.script_counter, 7u);
    EXPECT_TRUE(s.script_mirror.empty());
    EXPECT_TRUE(s.console_lines.empty());
    EXPECT_TRUE(s.changes.empty());
    EXPECT_EQ(seen, (std::vector<CvarChanged>{{"addonThing", "3", "4"}}));
    EXPECT_TRUE(log.contains("info: console: hello"));
}

}  // namespace
}  // namespace korvath::app::cvars
