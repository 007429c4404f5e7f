#include <gtest/gtest.h>

#include <fmt/format.h>

#include "korvath/ui/units/unit_tokens.hpp"

namespace korvath::ui {
namespace {

using K = UnitTokenKind;

TEST(UnitTokens, ParseFollowsTheGrammar) {
    constexpr uint32_t kNobody = 4294967295u;
    const struct {
        std::string_view token;
        ParsedUnitToken parsed;
    } cases[] = {
        {"player", {K::Player, 0, 0}},
        {"PLAYER", {K::Player, 0, 0}},
        {"petTarget", {K::Pet, 0, 1}},
        {"targettarget", {K::Target, 0, 1}},
        {"mouseovertarget", {K::Mouseover, 0, 1}},
        {"NPC", {K::Npc, 0, 0}},
        {"raid12target", {K::RaidMember, 11, 1}},
        {"partypet2TARGETtarget", {K::PartyPet, 1, 2}},
        {"raidpet40", {K::RaidPet, 39, 0}},
        {"party", {K::PartyMember, kNobody, 0}},
        {"party0", {K::PartyMember, kNobody, 0}},
        {"raid4294967297", {K::RaidMember, 0, 0}},  // the index wraps
        {"party3pet", {K::Malformed, 0, 0}},
        {"playerfoo", {K::Malformed, 0, 0}},
        {"pettargett", {K::Malformed, 0, 0}},
        {"", {K::Malformed, 0, 0}},
        {"npctarget", {K::Unknown, 0, 0}},
        {"focus", {K::Unknown, 0, 0}},
        {"pe", {K::Unknown, 0, 0}},
        {"mouse", {K::Unknown, 0, 0}},
    };
    for (const auto& c : cases) {
        const ParsedUnitToken got = parse_unit_token(c.token);
        EXPECT_EQ(got, c.parsed) << c.token << ": kind " << int(got.kind) << " index " << got.index << " suffixes "
                                 << got.target_count;
    }
}

// player 1, pet 2, target 3, mouseover 4, npc 5; party 10..13, partypet1 20; raid 100..140,
// raidpet1 200; 3 targets 10, 10 targets 5, 4 targets nobody.
UnitRoster sample_roster() {
    UnitRoster roster;
    roster.player = 1;
    roster.pet = 2;
    roster.target = 3;
    roster.mouseover = 4;
    roster.npc = 5;
    roster.party = {10, 11, 12, 13};
    roster.party_pets = {20, 0, 0, 0};
    for (uint64_t g = 100; g <= 140; ++g) roster.raid.push_back(g);
    roster.raid_pets = {200};
    roster.targets = {{3, 10}, {10, 5}, {4, 0}};
    return roster;
}

std::string arg_guid_text(const UnitRoster& roster, std::string_view token) {
    const auto r = ui_unit_arg_guid(roster, token);
    if (!r) return r.error();
    return *r ? std::to_string(**r) : "none";
}

TEST(UnitTokens, ArgumentsResolveThroughTheRoster) {
    const UnitRoster roster = sample_roster();
    const struct {
        std::string_view token;
        std::string_view guid;
    } cases[] = {
        {"Player", "1"},
        {"pet", "2"},
        {"party4", "13"},
        {"party0", "none"},
        {"party", "none"},
        {"party5", "none"},
        {"partypet1", "20"},
        {"partypet2", "none"},
        {"raid41", "140"},
        {"raid42", "none"},
        {"raidpet1", "200"},
        {"mouseover", "4"},
        {"mouseovertarget", "none"},  // its target is nobody
        {"npc", "5"},
        {"targettarget", "10"},
        {"targettargettarget", "5"},
        {"targettargettargettarget", "none"},  // 5 is not tracked
        {"party1target", "5"},
        {"playerfoo", "none"},
        {"focus", "Unknown unit name: focus"},
        {"Focus", "Unknown unit name: Focus"},
    };
    for (const auto& c : cases) EXPECT_EQ(arg_guid_text(roster, c.token), c.guid) << c.token;

    UnitRoster no_player = roster;
    no_player.player = 0;
    EXPECT_EQ(arg_guid_text(no_player, "pet"), "none");
    UnitRoster untracked_mouseover = roster;
    untracked_mouseover.targets.erase(4);
    EXPECT_EQ(arg_guid_text(untracked_mouseover, "mouseover"), "none");
}

TEST(UnitTokens, LongTokensStayLinear) {
    UnitRoster roster = sample_roster();
    roster.targets[5] = 3;  // a loop: target -> 10 -> 5 -> 3 -> ...
    std::string chain = "target";
    for (int i = 0; i < 30000; ++i) chain += "TARGET";
    EXPECT_EQ(parse_unit_token(chain).target_count, 30000u);
    EXPECT_EQ(arg_guid_text(roster, chain), "3");  // 30000 steps around the loop of three
    EXPECT_EQ(parse_unit_token("raid" + std::string(100000, '9')).kind, K::RaidMember);
    EXPECT_EQ(arg_guid_text(roster, std::string(100000, 'x')).size(), 100000 + std::string_view("Unknown unit name: ").size());
}

TEST(UnitTokens, RosterTokenLists) {
    UnitRoster roster;
    roster.player = 1;
    roster.pet = 2;
    roster.target = 11;
    roster.mouseover = 7;
    roster.party = {0, 11, 0, 13};
    roster.party_pets = {0, 0, 0, 2};
    roster.raid = {0, 30};
    roster.raid_pets = {0, 31, 32};
    EXPECT_EQ(fmt::format("{}", fmt::join(roster_all_tokens(roster), " ")),
              "player pet target party2 party4 partypet4 raid2 raidpet2 raidpet3");

    EXPECT_EQ(roster_tokens_for_guid(roster, 11), (std::vector<std::string>{"target", "party2"}));
    EXPECT_EQ(roster_tokens_for_guid(roster, 2), (std::vector<std::string>{"pet", "partypet4"}));
    EXPECT_EQ(roster_tokens_for_guid(roster, 31), (std::vector<std::string>{"raidpet2"}));
    EXPECT_TRUE(roster_tokens_for_guid(roster, 32).empty());  // beyond the raid's length
    EXPECT_EQ(roster_tokens_for_guid(roster, 7), (std::vector<std::string>{"mouseover"}));
    EXPECT_TRUE(roster_tokens_for_guid(roster, 0).empty());

    EXPECT_TRUE(roster_has_guid(roster, 2) && roster_has_guid(roster, 32) && roster_has_guid(roster, 13));
    EXPECT_FALSE(roster_has_guid(roster, 7) || roster_has_guid(roster, 0));  // mouseover does not count

    roster.targets[7] = 0;
    EXPECT_EQ(roster_all_tokens(roster)[3], "mouseover");  // now tracked
    roster.player = 0;
    EXPECT_TRUE(roster_tokens_for_guid(roster, 11).empty());
    roster.party_pets[3] = 0;
    EXPECT_FALSE(roster_has_guid(roster, 2));  // the pet counts only beside a player
    EXPECT_EQ(roster_all_tokens(roster).front(), "target");
}

}  // namespace
}  // namespace korvath::ui
