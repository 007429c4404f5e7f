#include <gtest/gtest.h>

#include <cstring>

#include "korvath/protocol/messages/field_accessors.hpp"
#include "korvath/protocol/messages/group.hpp"

namespace korvath::protocol {
namespace {

uint32_t bits(float f) {
    uint32_t b;
    std::memcpy(&b, &f, 4);
    return b;
}

UpdateFields player() {
    UpdateFields f;
    f.field_count = 1282;
    return f;
}

TEST(PlayerFields, QuestLogSkillsAndSlots) {
    auto p = player();
    fields_set(p, 207, 42);
    fields_set(p, 208, 5u << 24 | 16u << 18 | 1u << 12 | 2u << 6 | 3u);
    fields_set(p, 209, 99);
    EXPECT_EQ(fields_player_quest_log_slot(p, 3), (QuestLogSlot{42, {3, 2, 1, 16}, 5, 99}));
    EXPECT_EQ(fields_player_quest_log_slot(p, 0), (QuestLogSlot{0, {0, 0, 0, 0}, 0, 0}));
    EXPECT_EQ(fields_player_quest_log_slot(UpdateFields{}, 0), std::nullopt);
    EXPECT_EQ(fields_player_quest_log_slot(p, 20), std::nullopt);
    EXPECT_EQ(fields_player_quest_log_words(p)[9], 42u);

    fields_set(p, 718, 2u << 16 | 98u);
    fields_set(p, 719, 300u << 16 | 150u);
    EXPECT_EQ(fields_player_skill(p, 0), (SkillSlot{98, 2, 150, 300, 0, 0}));
    EXPECT_EQ(fields_player_skill(p, 128), std::nullopt);

    EXPECT_EQ(fields_player_explored_zones(p, 64), 0u);
    EXPECT_EQ(fields_player_visible_item_entry(p, 19), std::nullopt);
    fields_set(p, 710, 7);
    EXPECT_EQ(fields_player_keyring_slot_guid(p, 31), 7u);
    fields_set(p, 1250, 0x00030010);
    EXPECT_EQ(fields_player_today_kills(p), (std::pair<uint16_t, uint16_t>{16, 3}));
    EXPECT_EQ(fields_player_duel_arbiter(p), 0u);
    fields_set(p, 189, 1);
    EXPECT_EQ(fields_player_duel_arbiter(p), 0u);  // the low word decides
    fields_set(p, 188, 2);
    EXPECT_EQ(fields_player_duel_arbiter(p), 0x100000002ULL);
}

TEST(ObjectFields, GameObjectsDynamicObjectsCorpses) {
    UpdateFields go;
    EXPECT_EQ(fields_gameobject_rotation(go), std::nullopt);
    fields_set(go, 12, bits(0.5f));
    EXPECT_EQ(fields_gameobject_rotation(go), (std::array<float, 4>{0, 0, 0.5f, 0}));

    UpdateFields dyn;
    fields_set(dyn, 11, bits(1));
    fields_set(dyn, 13, bits(3));
    EXPECT_EQ(fields_dynobject_position(dyn), std::nullopt);
    fields_set(dyn, 12, bits(2));
    EXPECT_EQ(fields_dynobject_position(dyn), (std::array<float, 4>{1, 2, 3, 0}));

    UpdateFields corpse;
    fields_set(corpse, 13, 0x14u << 24 | 500u);
    fields_set(corpse, 14, 0x14u << 24);
    EXPECT_EQ(fields_corpse_item(corpse, 0), (std::pair<uint32_t, uint8_t>{500, 0x14}));
    EXPECT_EQ(fields_corpse_item(corpse, 1), std::nullopt);
    EXPECT_EQ(fields_corpse_display_id(corpse), std::nullopt);
}

TEST(PartyMemberFields, StatusPowerAurasAndPet) {
    auto member = player();
    fields_set(member, 22, 0);
    fields_set(member, 28, 100);
    fields_set(member, 36, 5u << 24);  // power type 5
    fields_set(member, 23, 50);
    fields_set(member, 47, 0x10085);    // aura slot 0
    fields_set(member, 95, 0x9);        // slot 0 flags 9
    fields_set(member, 47 + 33, 77);    // slot 33
    fields_set(member, 99, 0x9u << 4);  // slot 33 flags: word 95 + 4, bits 4..7
    PartyMemberStats st;
    st.pet_name = std::string("Old");
    st.zone = 12;
    fields_party_member_stats(st, member, nullptr, nullptr);
    EXPECT_EQ(st.status, 0x05);
    EXPECT_EQ(st.current_power, 0);
    EXPECT_EQ(st.max_power, 0);
    EXPECT_EQ(st.auras, (std::vector<PartyAura>{{0, 0x85}}));
    EXPECT_EQ(st.more_auras, (std::vector<PartyAura>{{33, 77}}));
    EXPECT_FALSE(st.pet_name);
    EXPECT_EQ(st.zone, 12);

    fields_set(member, 190, 0x10 | 0x80);
    fields_set(member, 8, 0x99);  // summon
    UpdateFields pet;
    fields_set(pet, 131, 0x10000 | 321);
    fields_set(pet, 22, 40);
    std::string name = "Rex";
    fields_party_member_stats(st, member, &pet, &name);
    EXPECT_EQ(st.status, 0x01 | 0x08 | 0x10 | 0x04);
    EXPECT_EQ(st.pet_guid, 0x99u);
    EXPECT_EQ(st.pet_name, "Rex");
    EXPECT_EQ(st.pet_model, 321);
    EXPECT_EQ(st.pet_current_health, 40);
}

}  // namespace
}  // namespace korvath::protocol
