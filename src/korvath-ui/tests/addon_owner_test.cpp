#include "korvath/ui/addon_owner.hpp"
#include "ui_test_state.hpp"

namespace korvath::ui {
namespace {

using testing::UiTestState;

TEST(AddonForSource, ListLookup) {
    const std::vector<AddonRecord> addons = {
        {"MyAddon", AddonSecurity::Insecure},
        {"Blizzard_Safe", AddonSecurity::Secure},
        {"Outlaw", AddonSecurity::Banned},
        {"myaddon", AddonSecurity::Banned},  // shadowed by the first match
    };
    const struct {
        const char* source;
        std::optional<std::string> expected;
    } cases[] = {
        {"@Interface\\AddOns\\myaddon\\core.lua", "MyAddon"},  // stored name, folder case ignored
        {"Interface\\AddOns\\MYADDON\\x.lua", "MyAddon"},      // no "@" needed
        {"@Interface\\AddOns\\Outlaw\\x.lua", "Outlaw"},
        {"@Interface\\AddOns\\Blizzard_Safe\\x.lua", {}},      // secure: undecided
        {"@interface\\addons\\MyAddon\\x.lua", {}},            // the prefix's case matters
        {"@Interface\\AddOns\\MyAddon", {}},                   // no "\" after the folder
        {"@Interface/AddOns/MyAddon/x.lua", {}},
        {"@Interface\\AddOns\\Unknown\\x.lua", {}},
        {"@@Interface\\AddOns\\MyAddon\\x.lua", {}},
        {"=[C]", {}},
    };
    for (const auto& c : cases) EXPECT_EQ(addon_for_source(addons, c.source), c.expected) << c.source;
}

std::string owner_text(const binding::CodeOwner& owner) {
    static constexpr const char* kNames[] = {"end", "undecided", "macro", "addon "};
    return kNames[owner.kind] + owner.addon;
}

TEST(CodeOwnerAtLevel, ReadsTheAddonListOfTheModelState) {
    UiTestState scripts;
    UiTestState ui;  // the state whose model holds the add-on list
    lua_ui_model_mut(ui.lua)->addon_tables.addons = {{"MyAddon", AddonSecurity::Insecure},
                                                     {"Safe", AddonSecurity::Secure}};
    const Lua no_model = binding::lua_new();
    std::string seen;
    scripts.define("Owner", [&](const Lua& l, binding::ArgSlots args) -> binding::HostResult {
        auto ctx = binding::lua_table_get_opt_table(binding::lua_globals(l), "ctx");
        const uint64_t level = static_cast<uint64_t>(args[1].as_number());
        seen = owner_text(code_owner_at_level(l, level, *ctx, ui.lua));
        seen += "|" + owner_text(code_owner_at_level(l, level, *ctx, no_model));
        return 0u;
    });
    const struct {
        const char* source;
        const char* expected;
    } cases[] = {
        {"loadstring('Owner(1)', '@Interface\\\\AddOns\\\\myaddon\\\\x.lua')()", "addon MyAddon|undecided"},
        {"loadstring('Owner(1)', '@Interface\\\\AddOns\\\\Safe\\\\x.lua')()", "undecided|undecided"},
        {"loadstring('Owner(1)', '@Interface\\\\AddOns\\\\MyAddon')()", "undecided|undecided"},
        {"ctx = {} local f = loadstring('Owner(1)', '@Interface\\\\AddOns\\\\Safe\\\\x.lua') ctx[f] = 'Named' f()",
         "addon Named|addon Named"},
        {"ctx = {} local f = loadstring('Owner(1)', '@Interface\\\\AddOns\\\\MyAddon\\\\x.lua') ctx[f] = 1 f()",
         "macro|macro"},
        {"ctx = nil Owner(0)", "undecided|undecided"},
        {"Owner(60)", "end|end"},
    };
    for (const auto& c : cases) {
        seen.clear();
        EXPECT_EQ(scripts.exec(c.source), "") << c.source;
        EXPECT_EQ(seen, c.expected) << c.source;
    }
}

TEST(CodeOwnerAtLevel, ReadsTheModelWhileAnotherReaderHoldsIt) {
    UiTestState s;
    lua_ui_model_mut(s.lua)->addon_tables.addons = {{"A", AddonSecurity::Insecure}};
    std::string seen;
    s.define("Owner", [&](const Lua& l, binding::ArgSlots) -> binding::HostResult {
        const auto reading = lua_ui_model_ref(l);  // a shared borrow does not conflict
        seen = owner_text(code_owner_at_level(l, 1, std::nullopt, l));
        return 0u;
    });
    EXPECT_EQ(s.exec("loadstring('Owner()', '@Interface\\\\AddOns\\\\a\\\\b.lua')()"), "");
    EXPECT_EQ(seen, "addon A");
}

using CodeOwnerAtLevelDeathTest = ::testing::Test;

TEST(CodeOwnerAtLevelDeathTest, ReadingAModelUnderChangeStops) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH(
        {
            UiTestState s;
            s.define("Owner", [](const Lua& l, binding::ArgSlots) -> binding::HostResult {
                auto writing = lua_ui_model_mut(l);
                (void)code_owner_at_level(l, 1, std::nullopt, l);
                return 0u;
            });
            (void)s.exec("loadstring('Owner()', '@Interface\\\\AddOns\\\\a\\\\b.lua')()");
        },
        "already mutably borrowed");
}

}  // namespace
}  // namespace korvath::ui
