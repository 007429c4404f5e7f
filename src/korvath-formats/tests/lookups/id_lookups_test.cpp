#include <gtest/gtest.h>

#include "korvath/formats/lookups/id_lookups.hpp"
#include "korvath/formats/lookups/shared_lookups.hpp"

namespace korvath::formats {
namespace {

WmoAreaRecord area(uint32_t id, std::string name, uint32_t ambience) {
    WmoAreaRecord r;
    r.id = id;
    r.area_name = std::move(name);
    r.ambience_id = ambience;
    return r;
}

TEST(IdLookups, WmoAreaRowsMergeOverTheirRoot) {
    WmoAreaCatalog c;
    c.by_name_set[{100, 0}] = area(1, "Stormwind Keep", 12);
    c.by_group[{100, 0, 5}] = area(2, "", 0);
    c.by_group[{100, 0, 6}] = area(3, "Throne Room", 7);
    c.by_group[{100, 3, 6}] = area(4, "", 0);
    EXPECT_EQ(wmo_area_info(c, 100, 3, 9)->id, 1u);  // only the root of name set 0
    auto g5 = wmo_area_info(c, 100, 0, 5).value();
    EXPECT_EQ(g5.id, 2u);
    EXPECT_EQ(g5.ambience_id, 12u);
    EXPECT_EQ(g5.area_name, "Stormwind Keep");
    EXPECT_EQ(wmo_area_info(c, 100, 0, 6)->ambience_id, 7u);
    auto g36 = wmo_area_info(c, 100, 3, 6).value();  // found in set 3: no retry, root values 0
    EXPECT_EQ(g36.id, 4u);
    EXPECT_EQ(g36.ambience_id, 0u);
    EXPECT_EQ(wmo_area_info(c, 101, 0, 0), std::nullopt);
}

TEST(IdLookups, SoundMaps) {
    SoundIdMap flags{{1, 0x6}, {2, 0x4}, {3, 0x1}}, values{{1, 0}, {2, 9}};
    EXPECT_EQ(sound_swing_class(flags, 1), 2u);
    EXPECT_EQ(sound_swing_class(flags, 2), 1u);
    EXPECT_EQ(sound_swing_class(flags, 3), 0u);
    EXPECT_TRUE(sound_flag_bit0(flags, 3));
    EXPECT_FALSE(sound_flag_bit0(SoundIdMap{}, 3));
    EXPECT_EQ(sound_id_get(values, 1), std::nullopt);
    EXPECT_EQ(sound_id_get(values, 2), 9u);
}

TEST(SharedLookups, ChannelSearchAndEmoteSentences) {
    std::vector<ChatChannelRecord> channels{{"General - %s", "", 1, 0x3}, {"Trade - City", "", 2, 0}};
    EXPECT_EQ(chat_channel_id_by_name(channels, "GENERAL - Elwynn Forest"), 1u);
    EXPECT_EQ(chat_channel_id_by_name(channels, "general"), 0u);
    EXPECT_EQ(chat_channel_id_by_name(channels, ""), 0u);

    EmoteTextCatalog e;
    EmoteTextSlots slots{};
    slots[1] = 11;
    slots[4] = 14;
    slots[8 + 1] = 19;
    e.slots_by_text[5] = slots;
    e.text_data = {{11, "%s bows before you."}, {14, "%s bows."}, {19, std::nullopt}};
    EmoteTextContext at_me{"Anna", "me", "ME", false, 1};
    EXPECT_EQ(emote_text_render(e, 5, at_me), "Anna bows before you.");  // [9] has no text: [1]
    EmoteTextContext alone{"Bob", "", "me", false, 0};
    EXPECT_EQ(emote_text_render(e, 5, alone), "Bob bows.");
    EXPECT_EQ(emote_text_render(e, 6, alone), std::nullopt);
}

}  // namespace
}  // namespace korvath::formats
