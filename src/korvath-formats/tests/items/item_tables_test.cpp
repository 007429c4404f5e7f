#include "korvath/formats/items/item_tables.hpp"

#include <gtest/gtest.h>

#include "korvath/testing/dbc/wdbc_builder.hpp"
#include "tables/game_data_fixture.hpp"
#include "korvath/formats/game_data/override_table.hpp"

namespace korvath::formats {
namespace {

using dbc::DbcField;
using dbc::DbcFieldKind;
using testing::WdbcBuilder;
using testing::WdbcCell;

TEST(ItemTables, SetsHousesFoodsAndProperties) {
    ScopedOverrideTable overrides;
    WdbcBuilder sets(45), houses(13), foods(10), props(16);
    std::vector<WdbcCell> set(45, WdbcCell(0u));
    set[0] = 1u; set[1] = "Battlegear"; set[10] = 100u; set[12] = 102u; set[27] = 900u; set[35] = 2u;
    set[36] = 3u; set[43] = 164u; set[44] = 300u;
    sets.row(set);
    set[0] = 2u; set[1] = "";
    sets.row(set);
    houses.row({1u, 12u, 15u, 5u, "Stormwind"}).row({2u, 29u, 15u, 5u});
    foods.row({1u, "Meat"}).row({3u, "Fish"}).row({8u, "Raw Meat"}).row({4u, ""});
    props.row({7u, "x", 11u, 12u, 0u, 0u, 0u, "of the Bear"}).row({8u, "y", 1u, 0u, 0u, 0u, 0u, ""});
    test::GameDataFixture fx({{"DBFilesClient\\ItemSet.dbc", sets.build()},
                              {"DBFilesClient\\AuctionHouse.dbc", houses.build()},
                              {"DBFilesClient\\ItemPetFood.dbc", foods.build()},
                              {"DBFilesClient\\ItemRandomProperties.dbc", props.build()}});
    auto s = item_set_catalog_load(fx.data);
    ASSERT_TRUE(s) << fmt::format("{:#}", s.error());
    ASSERT_EQ(s->size(), 1u);
    EXPECT_EQ(s->at(1).items, (std::vector<uint32_t>{100, 102}));
    EXPECT_EQ(s->at(1).bonuses, (std::vector<ItemSetBonus>{{2, 900}}));  // a threshold without a spell: none
    EXPECT_EQ(s->at(1).required_skill_rank, 300u);
    auto h = auction_house_catalog_load(fx.data);
    ASSERT_TRUE(h);
    EXPECT_EQ(auction_house_deposit_percent(*h, 1), 15u);
    EXPECT_EQ(h->at(2).name, "");
    EXPECT_FALSE(auction_house_deposit_percent(*h, 3));
    auto f = item_pet_food_catalog_load(fx.data);
    ASSERT_TRUE(f);
    EXPECT_EQ(pet_food_names(*f, 0x185), (std::vector<std::string_view>{"Meat", "Fish", "Raw Meat"}));
    auto p = item_random_properties_load(fx.data);
    ASSERT_TRUE(p);
    EXPECT_EQ(p->at(7).suffix, "of the Bear");
    EXPECT_EQ(p->at(7).enchantments, (std::array<uint32_t, 5>{11, 12, 0, 0, 0}));
    EXPECT_FALSE(p->contains(8));

    std::vector<DbcField> short_set(44, DbcField{DbcFieldKind::U32, 0});
    short_set[0] = {DbcFieldKind::U32, 4};
    short_set[1] = {DbcFieldKind::Str, 1};
    short_set[43] = {DbcFieldKind::U32, 164};
    const std::vector<uint8_t> strings = {0, 'S', 0};
    const auto c = item_set_catalog_from_table(dbc::DbcTable::from_rows({}, {short_set}, strings), 0);
    EXPECT_EQ(c.at(4).required_skill, 164u);
    EXPECT_EQ(c.at(4).required_skill_rank, 0u);
}

TEST(ItemTables, LocksAndSlotPrices) {
    ScopedOverrideTable overrides;
    std::vector<DbcField> ten(10, DbcField{DbcFieldKind::U32, 0});
    ten[0] = {DbcFieldKind::U32, 57};
    ten[1] = {DbcFieldKind::U32, 2};
    ten[9] = {DbcFieldKind::U32, 3};
    std::vector<DbcField> string_id = {{DbcFieldKind::Str, 0}};
    const auto locks = lock_catalog_from_table(dbc::DbcTable::from_rows({}, {ten, string_id}, {0}));
    ASSERT_EQ(locks.size(), 1u);
    const auto* lock = lock_get(locks, 57);
    ASSERT_NE(lock, nullptr);
    EXPECT_EQ(lock->slots[0].type, 2u);
    EXPECT_EQ(lock->slots[0].index, 3u);
    EXPECT_EQ(lock->slots[1].type, 0u);

    WdbcBuilder lock_file(33), prices(2);
    std::vector<WdbcCell> row(33, WdbcCell(0u));
    row[0] = 9u; row[2] = 1u; row[10] = 4u; row[18] = 100u; row[26] = 7u;
    lock_file.row(row);
    prices.row({1u, 500u}).row({1u, 900u});
    test::GameDataFixture fx({{"DBFilesClient\\Lock.dbc", lock_file.build()},
                              {"DBFilesClient\\StableSlotPrices.dbc", prices.build()}});
    const auto loaded = lock_catalog_load(fx.data);
    ASSERT_TRUE(loaded);
    const auto& slot1 = loaded->at(9).slots[1];
    EXPECT_EQ(slot1.type, 1u);
    EXPECT_EQ(slot1.index, 4u);
    EXPECT_EQ(slot1.skill, 100u);
    EXPECT_EQ(slot1.action, 7u);
    EXPECT_EQ(stable_slot_prices_load(fx.data)->at(1), 900u);
    EXPECT_EQ(fmt::format("{}", bank_bag_slot_prices_load(fx.data).error()),
              "reading DBFilesClient\\BankBagSlotPrices.dbc");
    const auto skipped = slot_prices_from_table(dbc::DbcTable::from_rows({}, {{{DbcFieldKind::U32, 2}, {DbcFieldKind::F32, 0}}}, {0}));
    EXPECT_TRUE(skipped.empty());
}

}  // namespace
}  // namespace korvath::formats
