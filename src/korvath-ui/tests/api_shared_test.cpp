#include <map>

#include "korvath/ui/api/api_texts.hpp"
#include "korvath/ui/api/global_text.hpp"
#include "korvath/ui/api/model_checks.hpp"
#include "korvath/ui/api/model_lookups.hpp"
#include "korvath/ui/api/pair_cursors.hpp"
#include "ui_test_state.hpp"

namespace korvath::ui {
namespace {

using testing::UiTestState;

TEST(GlobalText, ReadsTextsAndNumbersOnly) {
    UiTestState s;
    ASSERT_EQ(s.exec("A = 'alpha' N = 12.5 I = 3 E = '' T = {} "
                     "setmetatable(getfenv(0), {__index = function(_, k) if k == 'M' then return 'meta' end "
                     "if k == 'BOOM' then error('boom') end end})"),
              "");
    const struct {
        const char* name;
        std::optional<std::string> expected;
    } cases[] = {
        {"A", "alpha"}, {"N", "12.5"}, {"I", "3"}, {"M", "meta"}, {"E", {}}, {"T", {}}, {"BOOM", {}}, {"NONE", {}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(lua_global_text(s.lua, c.name), c.expected) << c.name;
        EXPECT_EQ(global_text_or_empty(s.lua, c.name), c.expected.value_or("")) << c.name;
    }
    const binding::LuaTable t = binding::lua_table_from_value(s.lua, s.value("{x = 'y', n = 1, b = true}")).value();
    EXPECT_EQ(lua_table_try_get_string(t, "x"), "y");
    EXPECT_EQ(lua_table_try_get_string(t, "n"), "1");
    EXPECT_EQ(lua_table_try_get_string(t, "b"), std::nullopt);
    EXPECT_EQ(lua_table_try_get_string(t, "missing"), std::nullopt);
}

TEST(ModelChecks, CvarUnsigned) {
    UiModel m;
    EXPECT_EQ(cvar_get_u32(m, "gxcolorbits"), std::nullopt);
    m.settings.cvar_table = {{"gxcolorbits", {"24"}}, {"gxdepthbits", {" 24"}}, {"gxmultisample", {"+2"}}};
    EXPECT_EQ(cvar_get_u32(m, "gxcolorbits"), 24u);
    EXPECT_EQ(cvar_get_u32(m, "gxdepthbits"), std::nullopt);  // no trimming
    EXPECT_EQ(cvar_get_u32(m, "gxmultisample"), 2u);
    EXPECT_EQ(cvar_get_u32(m, "gxrefresh"), std::nullopt);
}

TEST(ModelChecks, PlayerToken) {
    const struct {
        uint64_t guid;
        std::optional<std::string_view> token;
        uint64_t player;
        bool expected;
    } cases[] = {
        {9, "player", 0, true},  {9, "PLAYER", 0, true},  {9, "Player", 1, true}, {9, "player1", 0, false},
        {9, "player1", 9, true}, {0, std::nullopt, 0, false}, {5, std::nullopt, 5, true}, {5, "target", 6, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(unit_token_is_player(c.guid, c.token, c.player), c.expected) << c.token.value_or("(none)");
    }
}

TEST(ModelChecks, GroupMembership) {
    UiModel m;
    EXPECT_FALSE(guid_in_group(m, 0));  // even though the player's guid is 0 as well
    m.units.roster.player = 1;
    m.group.party_members = {{"p", 2}};
    m.group.raid_members = {{"r", 3}};
    EXPECT_TRUE(guid_in_group(m, 1));
    EXPECT_TRUE(guid_in_group(m, 2));
    EXPECT_FALSE(guid_in_group(m, 3));
    m.group.in_raid = true;
    EXPECT_FALSE(guid_in_group(m, 1));
    EXPECT_FALSE(guid_in_group(m, 2));
    EXPECT_TRUE(guid_in_group(m, 3));
}

TEST(ModelChecks, SellCursor) {
    UiModel m;
    EXPECT_FALSE(sell_cursor_item_allowed(m, {false, std::nullopt}));
    EXPECT_TRUE(sell_cursor_item_allowed(m, {true, 7}));
    m.locked_items = {7};
    EXPECT_FALSE(sell_cursor_item_allowed(m, {true, 7}));
    EXPECT_TRUE(sell_cursor_item_allowed(m, {true, 8}));
    EXPECT_TRUE(sell_cursor_item_allowed(m, {true, std::nullopt}));
    EXPECT_FALSE(sell_cursor_item_allowed(m, {false, 8}));
}

TEST(ApiTexts, ErrorsReachScriptsWithTheirMessages) {
    UiTestState s;
    s.define("Fail", [](const Lua&, binding::ArgSlots args) -> binding::HostResult {
        switch (static_cast<int>(args[1].as_number())) {
            case 1: return std::unexpected(unknown_addon_chat_type_error());
            case 2: return std::unexpected(font_string_missing_error("MyButton"));
            default: return std::unexpected(invalid_quest_item_error());
        }
    });
    ASSERT_EQ(s.exec("local _, a = pcall(Fail, 1) local _, b = pcall(Fail, 2) local _, c = pcall(Fail, 3) "
                     "R = a .. '|' .. b .. '|' .. c"),
              "");
    EXPECT_EQ(binding::lua_string_bytes(s.value("R").as_string()),
              "Unknown addon chat type|MyButton:SetFontString(): Couldn't find 'this' in fontstring|"
              "Invalid quest item in GetQuestItemInfo(\"type\", index)");
    EXPECT_EQ(unnamed_text(), "<unnamed>");
}

TEST(ModelLookups, QuestItemListsByExactType) {
    const QuestItemLists<int> quest{{1}, {2, 3}, {4}};
    EXPECT_EQ(quest_item_list_for_type(quest, "required"), &quest.required);
    EXPECT_EQ(quest_item_list_for_type(quest, "choice"), &quest.choice);
    EXPECT_EQ(quest_item_list_for_type(quest, "reward"), &quest.reward);
    for (const char* other : {"Required", "REWARD", "", "rewards", "choice "}) {
        EXPECT_EQ(quest_item_list_for_type(quest, other), nullptr) << other;
    }
}

TEST(ModelLookups, RegionRecordMadeOnFirstUse) {
    struct Paint {
        float alpha = 1.0f;
    };
    std::map<uint32_t, Paint> paints;
    region_map_insert_default(paints, 4).alpha = 0.5f;
    EXPECT_EQ(paints.size(), 1u);
    EXPECT_EQ(region_map_insert_default(paints, 4).alpha, 0.5f);  // the stored record
    EXPECT_EQ(region_map_insert_default(paints, 5).alpha, 1.0f);  // a default one
    EXPECT_EQ(paints.size(), 2u);
}

template <typename Step>
std::vector<std::string> gather(const std::vector<TextPair>& list, Step step) {
    std::span<const TextPair> cursor(list);
    std::vector<std::string> out;
    while (auto got = step(cursor)) out.push_back(*got);
    return out;
}

TEST(PairCursors, BindingKeysOfACommand) {
    const std::vector<TextPair> bindings = {
        {"SPACE", "jump"}, {"W", "MOVEFORWARD"}, {"NUMPAD0", "JUMP"}, {"X", "JUMP "}, {"Y", "jumps"},
    };
    const auto keys = [&](std::string_view command) {
        return gather(bindings, [&](auto& c) { return binding_keys_next(c, command); });
    };
    EXPECT_EQ(keys("JUMP"), (std::vector<std::string>{"SPACE", "NUMPAD0"}));
    EXPECT_EQ(keys("moveForward"), (std::vector<std::string>{"W"}));
    EXPECT_TRUE(keys("SIT").empty());
    EXPECT_TRUE(gather({}, [&](auto& c) { return binding_keys_next(c, "JUMP"); }).empty());
}

TEST(PairCursors, InheritedAttributesSkipIdAndName) {
    const std::vector<TextPair> attributes = {
        {"ID", "1"}, {"parent", "UIParent"}, {"Name", "$parentA"}, {"identity", "x"},
        {"names", "y"}, {"nAmE", "z"}, {"id", "2"}, {"hidden", "true"},
    };
    std::vector<std::string> got;
    std::span<const TextPair> cursor(attributes);
    while (auto pair = inherited_attributes_next(cursor)) got.push_back(pair->first + "=" + pair->second);
    EXPECT_EQ(got, (std::vector<std::string>{"parent=UIParent", "identity=x", "names=y", "hidden=true"}));
}

}  // namespace
}  // namespace korvath::ui
