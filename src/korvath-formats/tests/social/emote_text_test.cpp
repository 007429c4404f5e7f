#include "korvath/formats/social/emote_text.hpp"

#include <gtest/gtest.h>

#include "korvath/testing/dbc/wdbc_builder.hpp"
#include "tables/game_data_fixture.hpp"
#include "korvath/formats/game_data/override_table.hpp"

namespace korvath::formats {
namespace {

using testing::WdbcBuilder;
using testing::WdbcCell;

TEST(EmoteText, FillPlaceholders) {
    ScopedOverrideTable overrides;
    const std::vector<std::string_view> ab = {"A", "B"};
    const std::vector<std::string_view> a = {"A"};
    EXPECT_EQ(emote_text_fill("%s waves at %s.", ab), "A waves at B.");
    EXPECT_EQ(emote_text_fill("%s waves at %s.", a), "A waves at %s.");
    EXPECT_EQ(emote_text_fill("Nothing to fill.", ab), "Nothing to fill.");
    EXPECT_EQ(emote_text_fill("100%% %s", a), "100%% A");
}

TEST(EmoteText, CatalogAndMessageSlots) {
    ScopedOverrideTable overrides;
    WdbcBuilder texts(19), data(10);
    std::vector<WdbcCell> row(19, WdbcCell(0u));
    row[0] = 1u; row[1] = "wave";
    const uint32_t slots[16] = {10, 11, 12, 0, 14, 0, 16, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    for (size_t s = 0; s < 16; ++s) row[3 + s] = slots[s];
    texts.row(row);
    auto sentence = [&](uint32_t id, const char* text) {
        std::vector<WdbcCell> r(10, WdbcCell(0u));
        r[0] = id; r[1] = text; r[3] = "fr";
        data.row(r);
    };
    sentence(10, "%s waves at %s.");
    sentence(11, "%s waves at themself.");
    sentence(12, "You wave at %s.");
    sentence(14, "%s waves.");
    sentence(16, "You wave.");
    sentence(17, "");
    test::GameDataFixture fx({{"DBFilesClient\\EmotesText.dbc", texts.build()},
                              {"DBFilesClient\\EmotesTextData.dbc", data.build()}});
    auto c = emote_text_catalog_load(fx.data);
    ASSERT_TRUE(c) << fmt::format("{:#}", c.error());
    EXPECT_TRUE(c->text_data.contains(17));
    EXPECT_FALSE(c->text_data.at(17));

    struct Case { EmoteMessageRequest request; const char* want; };
    const Case cases[] = {
        {{"Bob", "Ann", false, 0}, "Bob waves at Ann."},
        {{"Bob", "bOB", false, 0}, "Bob waves at themself."},
        {{"Bob", "Ann", true, 0}, "You wave at Ann."},
        {{"Bob", "", false, 0}, "Bob waves."},
        {{"Bob", "", true, 0}, "You wave."},
        {{"Eve", "Ann", false, 1}, "Eve waves at Ann."},  // the female slot is empty: slot 0
    };
    for (const auto& k : cases) {
        EXPECT_EQ(emote_message_build(*c, 1, k.request), k.want) << k.want;
    }
    EXPECT_FALSE(emote_message_build(*c, 2, cases[0].request));
}

TEST(EmoteText, RenderedSentences) {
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
