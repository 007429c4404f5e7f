#include "tables/table_columns.hpp"

#include <gtest/gtest.h>

#include "korvath/formats/game_data/override_table.hpp"
#include "korvath/testing/dbc/wdbc_builder.hpp"
#include "tables/game_data_fixture.hpp"

namespace korvath::formats {
namespace {

using detail::column;
using detail::Localized;
using testing::WdbcBuilder;

struct Sample {
    uint32_t id = 0;
    int32_t offset = 0;
    float scale = 0.0f;
    bool hidden = false;
    std::string path;
    std::string title;
    std::array<uint32_t, 3> links{};
    uint32_t untouched = 77;  // no column: keeps its default
};

constexpr detail::TableColumns kSample{
    "Sample", 17,
    column<&Sample::id>(0),    column<&Sample::offset>(1), column<&Sample::scale>(2),
    column<&Sample::hidden>(3), column<&Sample::path>(4),  column<&Sample::title, Localized>(5),
    column<&Sample::links>(14),
};

TEST(TableColumns, SchemaPlacesEachKindAtItsFieldsAndUintElsewhere) {
    const auto schema = detail::table_schema(kSample);
    EXPECT_EQ(schema.name, "Sample");
    ASSERT_EQ(schema.field_total(), 17u);
    using K = DbcColumnKind;
    const K want[17] = {K::Uint, K::Int, K::Float, K::Uint, K::String, K::String, K::String,
                        K::String, K::String, K::String, K::String, K::String, K::String,
                        K::Uint, K::Uint, K::Uint, K::Uint};
    for (size_t k = 0; k < 17; ++k) EXPECT_EQ(schema.columns[k].kind, want[k]) << "field " << k;
}

TEST(TableColumns, ReadsRecordsByIdLastRowWinsAndShortRowsReadZero) {
    ScopedOverrideTable overrides;
    WdbcBuilder b(17);
    b.row({1u, -3, 1.5f, 1u, "World\\Path.m2", "enUS title", "deDE title", 0u, 0u, 0u, 0u, 0u,
           0u, 0u, 9u, 8u, 7u});
    b.row({0u, 5});  // id 0 is an id like any other
    b.row({2u, 4, 0.0f, 0u, "first"});
    b.row({2u, 6, 0.0f, 0u, "second"});
    test::GameDataFixture fx({{"DBFilesClient\\Sample.dbc", b.build()}});
    auto table = detail::load_table(fx.data, kSample);
    ASSERT_TRUE(table) << fmt::format("{:#}", table.error());

    auto english = detail::records_by_id(kSample, *table, 0);
    ASSERT_EQ(english.size(), 3u);
    const Sample& one = english.at(1);
    EXPECT_EQ(one.offset, -3);
    EXPECT_EQ(one.scale, 1.5f);
    EXPECT_TRUE(one.hidden);
    EXPECT_EQ(one.path, "World\\Path.m2");
    EXPECT_EQ(one.title, "enUS title");
    EXPECT_EQ(one.links, (std::array<uint32_t, 3>{9, 8, 7}));
    EXPECT_EQ(one.untouched, 77u);
    EXPECT_EQ(english.at(2).path, "second");
    EXPECT_EQ(english.at(2).offset, 6);
    EXPECT_EQ(detail::records_by_id(kSample, *table, 1).at(1).title, "deDE title");

    // Rows made in memory may be shorter than the table: the missing fields read as zero.
    const dbc::DbcField id{DbcFieldKind::U32, 4};
    const auto short_table = DbcTable::from_rows({}, {{id, {DbcFieldKind::F32, 5}}}, {0});
    const Sample s = detail::records_by_id(kSample, short_table).at(4);
    EXPECT_EQ(s.offset, 0);  // a float field read as an integer: zero
    EXPECT_EQ(s.links, (std::array<uint32_t, 3>{}));
}

struct Optionals {
    uint8_t byte = 0;
    uint16_t half = 0;
    std::optional<uint32_t> count;
    std::optional<float> weight;
    std::optional<std::string> model;
    float scale = 0.0f;
    int32_t size_class = 0;
    std::optional<std::string> title;
    std::array<std::optional<std::string>, 2> skins;
};

constexpr detail::TableColumns kOptionals{
    "Optionals", 17,
    column<&Optionals::byte>(1),   column<&Optionals::half>(2),
    column<&Optionals::count>(3),  column<&Optionals::weight>(4),
    column<&Optionals::model>(5),  column<&Optionals::scale, detail::Or<1>>(6),
    column<&Optionals::size_class, detail::Or<-1>>(7),
    column<&Optionals::title, detail::LocalizedPresent>(8),
};

constexpr detail::TableColumns kSkins{"Skins", 3, column<&Optionals::skins>(1)};

TEST(TableColumns, NarrowOptionalAndFallbackMembers) {
    const auto schema = detail::table_schema(kOptionals);
    using K = DbcColumnKind;
    EXPECT_EQ(schema.columns[2].kind, K::Uint);
    EXPECT_EQ(schema.columns[3].kind, K::Uint);
    EXPECT_EQ(schema.columns[4].kind, K::Float);
    EXPECT_EQ(schema.columns[5].kind, K::String);
    EXPECT_EQ(schema.columns[6].kind, K::Float);
    EXPECT_EQ(schema.columns[7].kind, K::Int);
    EXPECT_EQ(schema.columns[8].kind, K::String);
    EXPECT_EQ(schema.columns[16].kind, K::Uint);
    EXPECT_EQ(detail::table_schema(kSkins).columns[2].kind, K::String);

    ScopedOverrideTable overrides;
    WdbcBuilder b(17);
    b.row({1u, 0x1FFu, 0x12345u, 7u, 2.5f, "Model.m2", 0.5f, -3, "Title"});
    b.row({2u, 0u, 0u, 0u, 0.0f, "", 0.0f, 0, ""});
    test::GameDataFixture fx({{"DBFilesClient\\Optionals.dbc", b.build()},
                              {"DBFilesClient\\Skins.dbc", WdbcBuilder(3).row({1u, "", "Skin"}).build()}});
    auto table = detail::load_table(fx.data, kOptionals);
    ASSERT_TRUE(table) << fmt::format("{:#}", table.error());
    const auto rows = detail::records_by_id(kOptionals, *table);
    const Optionals& one = rows.at(1);
    EXPECT_EQ(one.byte, 0xFFu);  // cut to the member's width
    EXPECT_EQ(one.half, 0x2345u);
    EXPECT_EQ(one.count, 7u);
    EXPECT_EQ(one.weight, 2.5f);
    EXPECT_EQ(one.model, "Model.m2");
    EXPECT_EQ(one.scale, 0.5f);
    EXPECT_EQ(one.size_class, -3);
    EXPECT_EQ(one.title, "Title");
    const Optionals& two = rows.at(2);
    EXPECT_EQ(two.count, 0u);  // present, if zero
    EXPECT_EQ(two.model, std::nullopt);  // an empty text is none
    EXPECT_EQ(two.title, "");  // LocalizedPresent: none only when absent
    auto skins = detail::load_table(fx.data, kSkins);
    ASSERT_TRUE(skins);
    EXPECT_EQ(detail::records_by_id(kSkins, *skins).at(1).skins,
              (std::array<std::optional<std::string>, 2>{std::nullopt, "Skin"}));

    // Absent or mistyped fields: optionals are none, Or members read their fallback.
    const dbc::DbcField id{DbcFieldKind::U32, 4};
    const auto short_table =
        DbcTable::from_rows({}, {{id, {DbcFieldKind::U32, 1}, {DbcFieldKind::U32, 2}, {DbcFieldKind::F32, 0}}}, {0});
    std::vector<std::pair<uint32_t, Optionals>> seen;
    detail::for_each_record(kOptionals, short_table, 0, [&](uint32_t key, Optionals o) { seen.emplace_back(key, o); });
    ASSERT_EQ(seen.size(), 1u);
    const Optionals& s = seen[0].second;
    EXPECT_EQ(seen[0].first, 4u);
    EXPECT_EQ(s.byte, 1u);
    EXPECT_EQ(s.count, std::nullopt);
    EXPECT_EQ(s.weight, std::nullopt);
    EXPECT_EQ(s.model, std::nullopt);
    EXPECT_EQ(s.scale, 1.0f);
    EXPECT_EQ(s.size_class, -1);
    EXPECT_EQ(s.title, std::nullopt);
}

TEST(TableColumns, DerivedMapsFollowTheLatestRow) {
    std::unordered_map<uint32_t, std::string> names;
    detail::assign_or_erase(names, 1u, true, std::string("first"));
    detail::assign_or_erase(names, 1u, true, std::string("second"));
    EXPECT_EQ(names.at(1), "second");
    detail::assign_or_erase(names, 1u, false, std::string());
    detail::assign_or_erase(names, 2u, false, std::string("unused"));
    EXPECT_TRUE(names.empty());
}

TEST(TableColumns, LoadFailuresKeepTheReadersWording) {
    ScopedOverrideTable overrides;
    test::GameDataFixture fx({});
    auto missing = detail::load_table(fx.data, kSample);
    ASSERT_FALSE(missing);
    EXPECT_EQ(fmt::format("{}", missing.error()), "reading Sample.dbc");

    test::GameDataFixture wrong({{"DBFilesClient\\Sample.dbc", WdbcBuilder(16).row({1u}).build()}});
    auto mismatch = detail::load_table(wrong.data, kSample, detail::ReadContext::FileName,
                                       detail::ParseLabel::Bare);
    ASSERT_FALSE(mismatch);
    EXPECT_TRUE(fmt::format("{}", mismatch.error()).starts_with("applying Sample schema"))
        << fmt::format("{:#}", mismatch.error());
}

struct Caption {
    uint32_t id = 0;
    std::optional<std::string> caption;
    std::optional<std::string> file;
};

constexpr detail::TableColumns kCaptions{
    "Caption", 11,
    column<&Caption::id>(0),
    column<&Caption::caption, Localized>(1),
    column<&Caption::file>(10),
};

TEST(TableColumns, OptionalTexts) {
    ScopedOverrideTable overrides;
    WdbcBuilder b(11);
    b.row({1u, "enUS", "", 0u, 0u, 0u, 0u, 0u, 0u, 0u, "file.blp"});
    b.row({2u, 0u, 0u, 0u, 0u, 0u, 0u, 0u, 0u, 0u, ""});
    const auto table = dbc::dbc_parse_table(b.build(), detail::table_schema(kCaptions), "Caption");
    ASSERT_TRUE(table) << fmt::format("{:#}", table.error());
    const auto english = detail::records_by_id(kCaptions, *table, 0);
    EXPECT_EQ(english.at(1).caption, "enUS");
    EXPECT_EQ(english.at(1).file, "file.blp");
    EXPECT_FALSE(english.at(2).caption);  // an empty text: none
    EXPECT_FALSE(english.at(2).file);
    EXPECT_FALSE(detail::records_by_id(kCaptions, *table, 1).at(1).caption);
    // Past the row, or a field that is not a text: none.
    const auto short_table = DbcTable::from_rows({}, {{dbc::DbcField{DbcFieldKind::U32, 3}}}, {0});
    EXPECT_FALSE(detail::records_by_id(kCaptions, short_table).at(3).caption);
    EXPECT_FALSE(detail::records_by_id(kCaptions, short_table).at(3).file);
}

TEST(TableColumns, FieldOfNamesAColumnsFirstField) {
    static_assert(detail::field_of<&Sample::id>(kSample) == 0);
    static_assert(detail::field_of<&Sample::title>(kSample) == 5);
    static_assert(detail::field_of<&Sample::links>(kSample) == 14);
}

}  // namespace
}  // namespace korvath::formats
