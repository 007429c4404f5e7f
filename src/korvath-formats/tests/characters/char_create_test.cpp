#include <gtest/gtest.h>

#include "korvath/formats/characters/char_create.hpp"
#include "korvath/formats/game_data/override_table.hpp"
#include "korvath/testing/byte_writer.hpp"
#include "korvath/testing/dbc/wdbc_builder.hpp"

namespace korvath::formats {
namespace {

using testing::ByteWriter;
using testing::WdbcBuilder;

const char* kFiles[] = {"Human", "Orc", "Dwarf", "NightElf", "Scourge", "Tauren", "Gnome", "Troll"};

// The tables of an install that passes every check; tests spoil one part each.
struct CreateTables {
    std::vector<std::pair<uint8_t, uint8_t>> pairs = {
        {1, 1}, {1, 2}, {1, 4}, {1, 5}, {1, 8}, {1, 9}, {2, 1}, {2, 3}, {2, 4}, {2, 7}, {2, 9},
        {3, 1}, {3, 2}, {3, 3}, {3, 4}, {3, 5}, {3, 8}, {4, 1}, {4, 3}, {4, 4}, {4, 5}, {4, 11},
        {5, 1}, {5, 4}, {5, 5}, {5, 8}, {5, 9}, {6, 1}, {6, 3}, {6, 7}, {6, 11}, {7, 1}, {7, 4},
        {7, 8}, {7, 9}, {8, 1}, {8, 3}, {8, 4}, {8, 5}, {8, 7}, {8, 8}};
    // Rows after the Human Warrior male one: race, class, sex, then two (display, inv) pairs.
    std::vector<std::array<int32_t, 8>> outfits;
    std::string race4_file = "NightElf";
    bool write_name_gen = true;
    uint32_t base_fields = 2;

    void install() const {
        WdbcBuilder races(29);
        for (uint32_t r = 1; r <= 8; ++r) {
            std::vector<testing::WdbcCell> row(29, 0u);
            row[0] = r;
            row[1] = r == 5 ? 1u : 0u;
            row[2] = 100 + r;
            row[4] = 1000 + r;
            row[5] = 2000 + r;
            row[15] = std::string(r == 4 ? race4_file : kFiles[r - 1]);
            row[17] = std::string("Race ") + kFiles[r - 1];
            row[18] = std::string("Volk ") + kFiles[r - 1];
            row[26] = "NORMAL";
            row[27] = "EARRINGS";
            row[28] = "HAIR";
            races.row(row);
        }
        game_data_override_put("DBFilesClient\\ChrRaces.dbc", races.build());

        ByteWriter base;
        base.tag("WDBC").u32(static_cast<uint32_t>(pairs.size())).u32(base_fields).u32(2).u32(1);
        for (auto [r, c] : pairs) base.u8(r).u8(c);
        base.u8(0);
        game_data_override_put("DBFilesClient\\CharBaseInfo.dbc", base.data());

        ByteWriter out;
        out.tag("WDBC").u32(static_cast<uint32_t>(outfits.size() + 1)).u32(41).u32(152).u32(0);
        auto record = [&](uint8_t race, uint8_t cls, uint8_t sex, std::vector<std::pair<int32_t, int32_t>> items) {
            out.u32(0).u8(race).u8(cls).u8(sex).u8(0).zeros(48);
            for (size_t k = 0; k < 12; ++k) out.i32(k < items.size() ? items[k].first : 0);
            for (size_t k = 0; k < 12; ++k) out.i32(k < items.size() ? items[k].second : 0);
        };
        record(1, 1, 0, {{9891, 4}, {9892, 7}, {0, 5}, {10141, 8}, {77, -1}, {1542, 21}, {18730, 14}});
        for (auto& o : outfits)
            record(static_cast<uint8_t>(o[0]), static_cast<uint8_t>(o[1]), static_cast<uint8_t>(o[2]),
                   {{o[3], o[4]}, {o[5], o[6]}});
        game_data_override_put("DBFilesClient\\CharStartOutfit.dbc", out.data());

        WdbcBuilder sections(10), facial(9);
        for (uint32_t r = 1; r <= 8; ++r)
            for (uint32_t s = 0; s <= 1; ++s) {
                sections.row({0u, r, s, 0u, 0u, 0u, 0u, 0u, 0u, 0u})
                    .row({0u, r, s, 0u, 0u, 1u, 0u, 0u, 0u, 0u})
                    .row({0u, r, s, 0u, 0u, 2u, 0u, 0u, 0u, 1u})  // flag bit 0: ignored
                    .row({0u, r, s, 1u, 0u, 0u, 0u, 0u, 0u, 0u})
                    .row({0u, r, s, 3u, 0u, 0u, 0u, 0u, 0u, 0u})
                    .row({0u, r, s, 3u, 0u, 1u, 0u, 0u, 0u, 0u})
                    .row({0u, r, s, 3u, 1u, 0u, 0u, 0u, 0u, 0u})
                    .row({0u, r, s, 3u, 3u, 0u, 0u, 0u, 0u, 0u});
                facial.row({r, s, 0u}).row({r, s, 1u}).row({r, s, 1u});
            }
        game_data_override_put("DBFilesClient\\CharSections.dbc", sections.build());
        game_data_override_put("DBFilesClient\\CharacterFacialHairStyles.dbc", facial.build());
        if (write_name_gen) {
            WdbcBuilder names(4);
            names.row({1u, "Aldric", 1u, 0u}).row({2u, "", 2u, 1u});
            game_data_override_put("DBFilesClient\\NameGen.dbc", names.build());
        }
    }
};

GameData locale(uint8_t index) {
    GameData d;
    d.locale_index = index;
    return d;
}

TEST(CharCreate, BuildsEveryPartOfTheCatalog) {
    ScopedOverrideTable overrides;
    CreateTables t;
    t.outfits = {{2, 1, 1, 5, 6, 0, 0, 0}};
    t.install();
    auto c = char_create_catalog_load(locale(1));
    ASSERT_TRUE(c) << fmt::format("{:#}", c.error());
    ASSERT_EQ(c->races.size(), 8u);
    EXPECT_EQ(c->races[4].flags, 1u);
    EXPECT_EQ(c->races[0].faction_template_id, 101u);
    EXPECT_EQ(c->names.size(), 2u);
    EXPECT_EQ(c->names[1].name, "");
    EXPECT_FALSE(c->name_warning);
    EXPECT_EQ(char_create_classes_for_race(*c, 3), (std::vector<uint8_t>{1, 2, 3, 4, 5}));
    EXPECT_FALSE(c->race_class_set.contains({3, 8}));
    EXPECT_EQ(char_create_race_display_id(*c, 2, 1), 2002u);
    EXPECT_EQ(char_create_race_display_id(*c, 2, 2), std::nullopt);
    EXPECT_EQ(char_create_race_file_name(*c, 4), "NightElf");
    EXPECT_EQ(char_create_race_name(*c, 4), "Volk NightElf");
    EXPECT_EQ(char_create_hair_token(*c, 1), "HAIR");
    EXPECT_EQ(char_create_facial_hair_token(*c, 1, 1), "EARRINGS");
    EXPECT_EQ(char_create_customization_limits(*c, 8, 1),
              (DialRanges{.skin = 2, .face = 1, .hair_style = 3, .hair_color = 2, .facial_hair = 2}));
    EXPECT_EQ(char_create_hair_colors_for_style(*c, 1, 0, 0), 2);
    EXPECT_EQ(char_create_hair_colors_for_style(*c, 1, 0, 1), 1);
    EXPECT_EQ(char_create_hair_colors_for_style(*c, 1, 0, 2), 0);  // variation 2 is missing
    EXPECT_EQ(char_create_hair_colors_for_style(*c, 1, 0, 3), 0);  // past the list
    auto outfit = char_create_start_outfit(*c, 1, 1, 0);
    EXPECT_EQ(debug_form(outfit).substr(0, 49), "[StartOutfitItem { display_id: 9891, inv_type: 4 ");
    EXPECT_EQ(outfit.size(), 5u);  // the slots with display 0 or a negative type add nothing
    EXPECT_TRUE(char_create_start_outfit(*c, 2, 1, 0).empty());
    EXPECT_EQ(char_create_start_outfit(*c, 2, 1, 1).size(), 1u);
}

TEST(CharCreate, MissingNameGenOnlyWarns) {
    ScopedOverrideTable overrides;
    CreateTables t;
    t.write_name_gen = false;
    t.install();
    auto c = char_create_catalog_load(GameData{});
    ASSERT_TRUE(c) << fmt::format("{:#}", c.error());
    EXPECT_TRUE(c->names.empty());
    EXPECT_EQ(c->name_warning,
              "reading DBFilesClient\\NameGen.dbc: file not in patch chain: DBFilesClient\\NameGen.dbc");
}

TEST(CharCreate, MisparseChecksNameWhatIsWrong) {
    ScopedOverrideTable overrides;
    struct Case {
        const char* what;
        std::function<void(CreateTables&)> spoil;
        std::string text;
    };
    std::vector<Case> cases = {
        {"dwarf without class 8", [](CreateTables& t) { std::erase(t.pairs, std::pair<uint8_t, uint8_t>{3, 8}); },
         "CharBaseInfo misparse: race 3 lacks shipped classes [8] (check the 2-byte race/class layout)"},
        {"base layout", [](CreateTables& t) { t.base_fields = 3; },
         "CharBaseInfo: unexpected layout (fields 3, record size 2; expected 2/2)"},
        {"file name case", [](CreateTables& t) { t.race4_file = "Nightelf"; },
         "ChrRaces misparse: race 4 fileString Some(\"Nightelf\") != known \"NightElf\" (check the "
         "string-column positions in load_races)"},
        {"warrior outfit", [](CreateTables& t) { t.outfits = {{1, 1, 0, 9891, 4, 0, 0, 0}}; },
         "CharStartOutfit misparse: Human Warrior male missing display 9892 inv 7 (got "
         "[StartOutfitItem { display_id: 9891, inv_type: 4 }]) \u2014 check the 41-field / 152-byte packed layout"},
    };
    for (auto& c : cases) {
        CreateTables t;
        c.spoil(t);
        t.install();
        auto r = char_create_catalog_load(GameData{});
        ASSERT_FALSE(r) << c.what;
        EXPECT_EQ(r.error().message(), c.text) << c.what;
    }
    // Short and truncated packed tables.
    game_data_override_put("DBFilesClient\\CharBaseInfo.dbc", std::vector<uint8_t>(19, 'W'));
    EXPECT_EQ(char_create_catalog_load(GameData{}).error().message(), "CharBaseInfo: not a WDBC file");
    ByteWriter cut;
    cut.tag("WDBC").u32(5).u32(2).u32(2).u32(0).u8(1).u8(1).u8(1).u8(2).u8(1);
    game_data_override_put("DBFilesClient\\CharBaseInfo.dbc", cut.data());
    EXPECT_EQ(char_create_catalog_load(GameData{}).error().message(),
              "CharBaseInfo: record 2 runs past the file");
}

TEST(CharCreate, CustomizationRanges) {
    CharCreateCatalog c;
    c.dial_ranges[(1 << 8) | 0] = DialRanges{1, 2, 3, 4, 5};
    EXPECT_EQ(char_customization_ranges(c, 1, 0)->hair_color, 4);
    auto none = char_customization_ranges(c, 2, 1);
    ASSERT_FALSE(none);
    EXPECT_EQ(fmt::format("{}", none.error()), "no ranges for race 2 sex 1");
}

}  // namespace
}  // namespace korvath::formats
