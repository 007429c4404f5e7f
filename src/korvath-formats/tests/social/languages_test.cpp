#include "korvath/formats/social/languages.hpp"

#include <gtest/gtest.h>

#include "korvath/testing/dbc/wdbc_builder.hpp"
#include "tables/game_data_fixture.hpp"
#include "korvath/formats/game_data/override_table.hpp"

namespace korvath::formats {
namespace {

using testing::WdbcBuilder;
using testing::WdbcCell;

std::vector<WdbcCell> race(uint32_t id, uint32_t language, const char* file, const char* name) {
    std::vector<WdbcCell> r(29, WdbcCell(0u));
    r[0] = id; r[8] = language; r[15] = file; r[17] = name;
    return r;
}

TEST(Languages, ListsRaceLanguagesNamesAndWordPools) {
    ScopedOverrideTable overrides;
    WdbcBuilder languages(10), races(29), words(3);
    languages.row({7u, "Common"}).row({1u, ""});
    races.row(race(1, 7, "Human", "Human")).row(race(2, 1, "", "Orc")).row(race(3, 99, "Dwarf", "Dwarf"))
        .row(race(1, 7, "Human", "Humain"));
    words.row({1u, 7u, "an"}).row({2u, 7u, "dral"}).row({3u, 7u, ""}).row({4u, 1u, "lok"});
    test::GameDataFixture fx({{"DBFilesClient\\Languages.dbc", languages.build()},
                              {"DBFilesClient\\ChrRaces.dbc", races.build()},
                              {"DBFilesClient\\LanguageWords.dbc", words.build()}});
    auto list = languages_list(fx.data);
    ASSERT_TRUE(list) << fmt::format("{:#}", list.error());
    ASSERT_EQ(list->size(), 2u);
    EXPECT_EQ((*list)[0].name, "Common");
    EXPECT_FALSE((*list)[1].name);

    auto bases = race_language_names_load(fx.data);
    ASSERT_TRUE(bases);
    EXPECT_EQ(bases->at(1), "Common");
    ASSERT_TRUE(bases->contains(2));
    EXPECT_FALSE(bases->at(2));
    EXPECT_FALSE(bases->contains(3));

    auto names = chr_races_names_load(fx.data);
    ASSERT_TRUE(names);
    EXPECT_EQ(chr_races_names(*names, 1)->first, "Humain");  // the later row wins
    EXPECT_EQ(chr_races_names(*names, 2)->second, "");
    EXPECT_FALSE(chr_races_names(*names, 4));

    auto pools = language_word_pools_load(fx.data);
    ASSERT_TRUE(pools);
    const auto& common = pools->at(7);
    EXPECT_EQ(common.words, (std::vector<std::string>{"an", "dral"}));
    ASSERT_EQ(common.by_length.size(), 5u);
    EXPECT_EQ(common.by_length[2], std::vector<uint32_t>{0});
    EXPECT_EQ(common.by_length[4], std::vector<uint32_t>{1});
    EXPECT_TRUE(common.by_length[3].empty());
    EXPECT_EQ(garble_text_default(*pools, 7, 0, "HI").size(), 2u);

    test::GameDataFixture empty({});
    EXPECT_EQ(fmt::format("{}", language_word_pools_load(empty.data).error()),
              "reading DBFilesClient\\LanguageWords.dbc");
}

}  // namespace
}  // namespace korvath::formats
