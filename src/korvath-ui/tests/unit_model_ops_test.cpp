#include <gtest/gtest.h>

#include "korvath/ui/units/unit_model_ops.hpp"

namespace korvath::ui {
namespace {

UnitSnapshot named(std::string name) {
    UnitSnapshot s;
    s.name = std::move(name);
    s.exists = true;
    return s;
}

std::string name_of(const std::optional<UnitSnapshot>& s) { return s ? s->name.value_or("?") : "none"; }

struct UnitModelOps : ::testing::Test {
    Lua lua = binding::lua_new();
    UnitModelOps() { ui_model_attach(lua, kModeGame); }
};

TEST_F(UnitModelOps, TokensAreStoredAndFoundInAnyCase) {
    ui_model_set_unit(lua, "Target", named("Hogger"));
    ui_model_set_unit(lua, "player", named("Ana"));
    EXPECT_TRUE(lua_ui_model_ref(lua)->units.units_by_token.contains("target"));
    for (const char* token : {"PLAYER", "Player", "player"}) EXPECT_EQ(name_of(ui_model_unit_by_token(lua, token)), "Ana");
    EXPECT_EQ(name_of(ui_model_resolve_unit(lua, "TARGET")), "Hogger");

    ui_model_set_unit(lua, "TARGET", std::nullopt);
    EXPECT_EQ(name_of(ui_model_unit_by_token(lua, "target")), "none");
}

TEST_F(UnitModelOps, ResolveTakesTheTokensOwnSnapshotElseTheChain) {
    UnitRoster roster;
    roster.player = 1;
    roster.party = {0, 22, 0, 0};
    roster.targets = {{22, 50}, {50, 60}};
    ui_model_set_roster(lua, roster);
    ui_model_set_unit(lua, "party2", named("Member"));
    ui_model_set_unit(lua, "mouseover", named("Hovered"));  // found although the roster does not track it
    ui_model_set_unit_by_guid(lua, 50, named("Chained"));

    const struct {
        const char* token;
        const char* name;
    } cases[] = {
        {"party2", "Member"},     {"party2target", "Chained"}, {"party2targettarget", "none"},  // 60 has no snapshot
        {"mouseover", "Hovered"}, {"party1", "none"},          {"party3target", "none"},
        {"focus", "none"},        {"playerfoo", "none"},
    };
    for (const auto& c : cases) EXPECT_EQ(name_of(ui_model_resolve_unit(lua, c.token)), c.name) << c.token;

    ui_model_set_unit_by_guid(lua, 50, std::nullopt);
    EXPECT_EQ(name_of(ui_model_resolve_unit(lua, "party2target")), "none");
}

TEST_F(UnitModelOps, PlayerSnapshotsUpdateTheIdentityPartByPart) {
    UnitSnapshot full = named("Ana");
    full.race_name = "Night Elf";
    full.race_file = "NightElf";
    full.class_name = "Druid";
    full.class_file = "DRUID";
    full.sex = 3;
    ui_model_set_unit(lua, "PLAYER", full);

    UnitSnapshot partial = named("");
    partial.race_name = "Human";  // no race file: the pair stays
    partial.class_name = "Mage";
    partial.class_file = "MAGE";
    ui_model_set_unit(lua, "player", partial);
    ui_model_set_unit(lua, "player", std::nullopt);
    ui_model_set_unit(lua, "target", named("Other"));

    const PlayerIdentity identity = lua_ui_model_ref(lua)->player_identity;
    EXPECT_EQ(identity.name, "Ana");
    EXPECT_EQ(identity.race, (NamePair{"Night Elf", "NightElf"}));
    EXPECT_EQ(identity.class_pair, (NamePair{"Mage", "MAGE"}));
    EXPECT_EQ(identity.sex, 3);
}

TEST_F(UnitModelOps, RosterAndChainTargets) {
    EXPECT_TRUE(ui_model_chain_target_guids(lua).empty());
    UnitRoster roster;
    roster.targets = {{1, 9}, {2, 0}, {3, 9}, {4, 5}};
    ui_model_set_roster(lua, roster);
    EXPECT_EQ(ui_model_chain_target_guids(lua), (std::vector<uint64_t>{5, 9}));

    ui_model_set_player_guid(lua, 7);
    EXPECT_EQ(lua_ui_model_ref(lua)->units.roster.player, 7u);
    roster.targets[4] = 6;  // one changed target replaces the whole roster
    ui_model_set_roster(lua, roster);
    EXPECT_EQ(lua_ui_model_ref(lua)->units.roster, roster);
    EXPECT_EQ(ui_model_chain_target_guids(lua), (std::vector<uint64_t>{6, 9}));
}

}  // namespace
}  // namespace korvath::ui
