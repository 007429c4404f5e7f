#include "korvath/formats/tables/catalog_find.hpp"

#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace korvath::formats {
namespace {

struct Row {
    std::string name;
    bool flag = false;
};

TEST(CatalogFind, NameOrderIgnoresLetterCase) {
    EXPECT_TRUE(name_order_nocase("abc", "ABD"));
    EXPECT_FALSE(name_order_nocase("ABD", "abc"));
    EXPECT_FALSE(name_order_nocase("Wolf", "wOLF"));
    EXPECT_FALSE(name_order_nocase("wOLF", "Wolf"));
    EXPECT_TRUE(name_order_nocase("ab", "AbC"));
    std::vector<std::string> names = {"b", "C", "a", "B_"};
    std::stable_sort(names.begin(), names.end(), name_order_nocase);
    EXPECT_EQ(names, (std::vector<std::string>{"a", "b", "B_", "C"}));
}

TEST(CatalogFind, Lookups) {
    const Catalog<Row> rows = {{0, {"zero", true}}, {5, {"five", false}}, {7, {"seven", true}}};
    EXPECT_EQ(catalog_find(rows, 5)->name, "five");
    EXPECT_EQ(catalog_find(rows, 6), nullptr);
    EXPECT_EQ(catalog_find_positive(rows, 0), nullptr);
    EXPECT_EQ(catalog_find_positive(rows, -5), nullptr);
    EXPECT_EQ(catalog_find_positive(rows, 7)->name, "seven");
    EXPECT_TRUE(catalog_flag(rows, 7, &Row::flag));
    EXPECT_FALSE(catalog_flag(rows, 5, &Row::flag));
    EXPECT_FALSE(catalog_flag(rows, 9, &Row::flag));
    EXPECT_EQ(catalog_name(rows, 0, &Row::name), "zero");
    EXPECT_FALSE(catalog_name(rows, 9, &Row::name));

    const Catalog<uint32_t> slots = {{1, 100}, {2, 200}, {255, 9}};
    EXPECT_EQ(catalog_slot_value(slots, 0), 100u);  // slot 0 is key 1
    EXPECT_EQ(catalog_slot_value(slots, 1), 200u);
    EXPECT_FALSE(catalog_slot_value(slots, 2));
    EXPECT_EQ(catalog_value(slots, 255), 9u);
    EXPECT_FALSE(catalog_value(slots, 0));

    const std::vector<std::array<uint16_t, 2>> records = {{3, 100}, {0xFFFF, 1}};
    auto first = [](const std::array<uint16_t, 2>& r) { return r[0]; };
    EXPECT_EQ(wdl_records_sum(std::span(records), first), 0x10002u);
    EXPECT_EQ(wdl_records_sum(std::span(records).first(0), first), 0u);
}

TEST(IdText, ZeroIsAnIdUnlessAskedOtherwise) {
    IdTextMap names{{0, "zero"}, {5, ""}};
    EXPECT_EQ(id_text_lookup(names, 0), "zero");
    EXPECT_EQ(nonzero_id_text_lookup(names, 0), std::nullopt);
    EXPECT_EQ(id_text_lookup(names, 5), "");
}

}  // namespace
}  // namespace korvath::formats
