#include "korvath/formats/spells/spell_catalog.hpp"
#include "korvath/formats/game_data/override_table.hpp"

#include <gtest/gtest.h>

#include "korvath/testing/dbc/wdbc_builder.hpp"
#include "korvath/testing/dbc/wdbc_table.hpp"

namespace korvath::formats {
namespace {

using dbc::DbcField;
using dbc::DbcFieldKind;
using testing::WdbcBuilder;
using testing::WdbcCell;

struct Row {
    std::vector<WdbcCell> cells = std::vector<WdbcCell>(173, WdbcCell(0u));
    Row& set(size_t k, WdbcCell v) { cells[k] = std::move(v); return *this; }
};

dbc::DbcTable parse(WdbcBuilder& b, dbc::DbcSchema schema) {
    auto t = testing::parse_wdbc(b, std::move(schema), "Spell.dbc");
    EXPECT_TRUE(t) << fmt::format("{:#}", t.error());
    return std::move(*t);
}

SpellCatalog catalog_of(std::vector<Row> rows, uint8_t locale = 0) {
    WdbcBuilder b(173);
    for (auto& r : rows) b.row(r.cells);
    const auto table = parse(b, spell_schema());
    const SpellIconPaths icons = {{5, "Interface\\Icons\\Spell_Fire"}};
    return spell_catalog_from_table(table, icons, {9}, {{1, "Magic"}}, locale);
}

TEST(SpellCatalog, ReadsTextsIconsAndFields) {
    ScopedOverrideTable overrides;
    Row r;
    r.set(0, 100u).set(2, 9u).set(4, 1u).set(6, 0x40u).set(37, 2.5f).set(117, 5u).set(118, 6u);
    r.set(120, "Fireball").set(129, "Rank 2").set(138, "Hurls a ball").set(122, "Boule de feu");
    r.set(161, 0x1u).set(162, 0x2u).set(91, 0u).set(92, 36u).set(107, 4).set(63, 33u).set(108, -3);
    r.set(82, 6u).set(167, 1.5f);
    const auto c = catalog_of({r});
    const SpellRecord* s = spell_get(c, 100);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->name, "Fireball");
    EXPECT_EQ(spell_display_name(*s), "Fireball (Rank 2)");
    EXPECT_EQ(s->description, "Hurls a ball");
    EXPECT_FALSE(s->aura_description);
    EXPECT_EQ(s->icon_path, "Interface\\Icons\\Spell_Fire");
    EXPECT_FALSE(s->active_icon_path);  // icon 6 is unknown
    EXPECT_EQ(s->active_icon_id, 6u);
    EXPECT_EQ(s->speed, 2.5f);
    EXPECT_EQ(s->family_flags, 0x200000001ull);
    EXPECT_EQ(s->shapeshift_form, 4);
    EXPECT_EQ(s->open_lock, (std::pair<uint64_t, int32_t>{2, -3}));
    EXPECT_EQ(s->implicit_target, 6u);
    EXPECT_EQ(s->damage_multiplier[0], 1.5f);
    EXPECT_TRUE(s->passive);
    EXPECT_TRUE(s->category_flagged);
    EXPECT_EQ(spell_dispel_type_name(c, *s), "Magic");
    EXPECT_EQ(spell_get(c, 101), nullptr);

    EXPECT_EQ(spell_get(catalog_of({r}, 2), 100)->name, "Boule de feu");  // frFR reads column 122
}

TEST(SpellCatalog, LearnEntriesTaughtSpellsAndLanguages) {
    ScopedOverrideTable overrides;
    Row first;
    first.set(0, 7u).set(61, 36u).set(109, 0u).set(62, 36u).set(110, 70u);   // teaches 70
    first.set(63, 44u).set(108, 164).set(78, -5).set(66, 1);                  // skill step max(0, -4)
    Row later;
    later.set(0, 7u).set(61, 39u).set(106, 33).set(62, 36u).set(110, 80u);   // language 33
    Row slot1_language;
    slot1_language.set(0, 8u).set(62, 39u).set(107, 2).set(61, 57u).set(109, 99u);
    const auto c = catalog_of({first, later, slot1_language});
    ASSERT_EQ(c.spells.size(), 2u);
    EXPECT_EQ(spell_get(c, 7)->effects[0], 39u);  // the later record replaces the earlier
    EXPECT_EQ(spell_taught_spell(c, 7), 80u);  // the later row wins, as for the record
    EXPECT_EQ(spell_learn_entries(c, 7), (std::vector<SpellLearnEntry>{LearnSpell{80}}));
    EXPECT_EQ(spell_language(c, 7), 33);
    EXPECT_FALSE(spell_language(c, 8));
    EXPECT_EQ(spell_learn_entries(c, 8), (std::vector<SpellLearnEntry>{LearnPetSpell{99}}));
    EXPECT_TRUE(spell_learn_entries(c, 9).empty());

    const auto steps = catalog_of({first});
    EXPECT_EQ(spell_learn_entries(steps, 7),
              (std::vector<SpellLearnEntry>{LearnSpell{70}, SkillStep{164, 0}}));
}

TEST(SpellCatalog, ALaterRowWithoutLearnEntriesOrLanguageTakesTheEarlierOnesAway) {
    ScopedOverrideTable overrides;
    Row teaches;
    teaches.set(0, 7u).set(61, 39u).set(106, 33).set(62, 36u).set(110, 80u);  // language 33, teaches 80
    Row plain;
    plain.set(0, 7u).set(1, 4u);
    const auto c = catalog_of({teaches, plain});
    EXPECT_EQ(spell_get(c, 7)->school, 4u);
    EXPECT_FALSE(spell_taught_spell(c, 7));
    EXPECT_TRUE(spell_learn_entries(c, 7).empty());
    EXPECT_FALSE(spell_language(c, 7));
    EXPECT_TRUE(c.taught_spells.empty() && c.learn_entries.empty() && c.languages.empty());
}

TEST(SpellCatalog, ShortRowsAndWrongKindsFallBack) {
    ScopedOverrideTable overrides;
    std::vector<DbcField> short_row(100, DbcField{DbcFieldKind::U32, 3});
    std::vector<DbcField> string_id(3, DbcField{DbcFieldKind::U32, 0});
    string_id[0] = {DbcFieldKind::Str, 1};
    std::vector<DbcField> float_id = {{DbcFieldKind::F32, 0x3F800000}};
    short_row[37] = {DbcFieldKind::U32, 7};  // not a float: speed 0
    // Text offsets at the string block's end and past it; a text read from a field of another kind.
    std::vector<DbcField> text_offsets(173, DbcField{DbcFieldKind::U32, 0});
    text_offsets[0] = {DbcFieldKind::U32, 4};
    text_offsets[120] = {DbcFieldKind::Str, 4};
    text_offsets[129] = {DbcFieldKind::Str, 99};
    text_offsets[138] = {DbcFieldKind::U32, 1};
    const auto table = dbc::DbcTable::from_rows({}, {short_row, string_id, float_id, text_offsets},
                                                {0, 'a', 'b', 0});
    const auto c = spell_catalog_from_table(table, {{3, "icon"}}, {}, {}, 0);
    ASSERT_EQ(c.spells.size(), 2u);
    const SpellRecord* texts = spell_get(c, 4);
    ASSERT_NE(texts, nullptr);
    EXPECT_EQ(texts->name, "");
    EXPECT_FALSE(texts->name_subtext);
    EXPECT_EQ(texts->description, "ab");
    ASSERT_NE(spell_get(c, 3), nullptr);
    const auto& s = *spell_get(c, 3);
    EXPECT_EQ(s.school, 3u);
    EXPECT_EQ(s.effects[2], 3u);
    EXPECT_EQ(s.speed, 0.0f);
    EXPECT_EQ(s.name, "");
    EXPECT_FALSE(s.icon_path);
    EXPECT_EQ(s.visual, 0u);
    EXPECT_EQ(s.damage_multiplier[0], 0.0f);
}

TEST(SpellCatalog, Rules) {
    ScopedOverrideTable overrides;
    SpellRecord s;
    s.targets = 0x180;
    EXPECT_FALSE(spell_is_hostile(s));
    s.targets = 0x80;
    EXPECT_TRUE(spell_is_hostile(s));
    s.targets = 0;
    EXPECT_FALSE(spell_is_hostile(s));
    s.implicit_targets_b[2] = 6;
    EXPECT_TRUE(spell_is_hostile(s));

    s.max_level = 20;
    EXPECT_EQ(spell_capped_level(s, 300), 20u);
    EXPECT_EQ(spell_capped_level(s, 50), 10u);
    s.max_level = 0;
    EXPECT_EQ(spell_capped_level(s, 300), 60u);
    s.max_level = 900000000;  // times five passes 32 bits
    EXPECT_EQ(spell_capped_level(s, 0xFFFFFFFF), 0xFFFFFFFFu / 5);

    s.effect_aura = {0, 45, 0};
    EXPECT_TRUE(spell_has_tracking_aura(s));

    SpellRecord f;
    f.stances = 0x2;
    EXPECT_TRUE(spell_usable_in_form(f, 2, false));
    EXPECT_FALSE(spell_usable_in_form(f, 3, false));
    EXPECT_FALSE(spell_usable_in_form(f, 0, false));
    f.attributes_ex2 = 0x80000;
    EXPECT_TRUE(spell_usable_in_form(f, 0, false));
    SpellRecord any;
    EXPECT_TRUE(spell_usable_in_form(any, 3, false));
    any.attributes = 0x10000;
    EXPECT_FALSE(spell_usable_in_form(any, 3, false));
    any.stances_not = 0x4;
    EXPECT_FALSE(spell_usable_in_form(any, 3, true));
}

TEST(SpellCatalog, IconsAndCategories) {
    ScopedOverrideTable overrides;
    WdbcBuilder icons(2);
    icons.row({1u, "a.blp"}).row({2u, ""}).row({1u, "b.blp"});
    const auto t = parse(icons, spell_icon_schema());
    const auto paths = spell_icon_paths_from_table(t);
    EXPECT_EQ(paths.size(), 1u);
    EXPECT_EQ(paths.at(1), "b.blp");

    WdbcBuilder cats(2);
    cats.row({1u, 0x2u}).row({2u, 0x1u}).row({3u, 0x3u});
    const auto flagged = spell_flagged_categories_from_table(parse(cats, spell_category_schema()));
    EXPECT_EQ(flagged, (std::unordered_set<uint32_t>{1, 3}));
}

}  // namespace
}  // namespace korvath::formats

#include "tables/game_data_fixture.hpp"

namespace korvath::formats {
namespace {

TEST(SpellCatalog, LoadsFromTheGameDataAndNamesTheFailingTable) {
    ScopedOverrideTable overrides;
    WdbcBuilder icons(2), cats(2), dispel(12), spells(173);
    icons.row({5u, "Interface\\Icons\\Spell_Fire"});
    cats.row({9u, 2u});
    dispel.row({1u, "Magic", "", "", "", "", "", "", "", 0u, 1u, ""}).row({2u, "Curse", "", "", "", "", "", "", "", 0u, 0u, ""});
    Row r;
    r.set(0, 100u).set(2, 9u).set(4, 1u).set(117, 5u).set(120, "Fireball");
    spells.row(r.cells);
    {
        test::GameDataFixture fx({{"DBFilesClient\\SpellIcon.dbc", icons.build()},
                                  {"DBFilesClient\\SpellCategory.dbc", cats.build()},
                                  {"DBFilesClient\\SpellDispelType.dbc", dispel.build()},
                                  {"DBFilesClient\\Spell.dbc", spells.build()}});
        auto c = spell_catalog_load(fx.data);
        ASSERT_TRUE(c) << fmt::format("{:#}", c.error());
        const auto* s = spell_get(*c, 100);
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->icon_path, "Interface\\Icons\\Spell_Fire");
        EXPECT_TRUE(s->category_flagged);
        EXPECT_EQ(spell_dispel_type_name(*c, *s), "Magic");
        EXPECT_EQ(c->dispel_type_names.size(), 1u);
    }
    {
        test::GameDataFixture fx({{"DBFilesClient\\SpellIcon.dbc", icons.build()},
                                  {"DBFilesClient\\SpellCategory.dbc", cats.build()},
                                  {"DBFilesClient\\SpellDispelType.dbc", dispel.build()}});
        auto c = spell_catalog_load(fx.data);
        ASSERT_FALSE(c);
        EXPECT_EQ(fmt::format("{}", c.error()), "reading Spell.dbc");
    }
    {
        WdbcBuilder wrong(3);
        wrong.row({1u, 2u, 3u});
        test::GameDataFixture fx({{"DBFilesClient\\SpellIcon.dbc", wrong.build()}});
        auto c = spell_catalog_load(fx.data);
        ASSERT_FALSE(c);
        EXPECT_EQ(fmt::format("{:#}", c.error()),
                  "applying SpellIcon.dbc schema (field-count mismatch?): schema has 2 fields but file has 3");
    }
}

}  // namespace
}  // namespace korvath::formats
