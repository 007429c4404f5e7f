#include <gtest/gtest.h>

#include "korvath/formats/game_data/override_table.hpp"
#include "korvath/formats/world/travel/transport_animation.hpp"
#include "korvath/testing/dbc/wdbc_builder.hpp"

namespace korvath::formats {
namespace {

TEST(TransportPaths, RowsSortAndBadPathsDrop) {
    testing::WdbcBuilder b(7);
    b.row({1u, 5u, 1000u, 10.0f, 0.0f, 0.0f, 0u})
        .row({2u, 5u, 0u, 0.0f, 0.0f, 0.0f, 0u})
        .row({4u, 6u, 0u, 1.0f, 1.0f, 1.0f, 0u})  // one key: dropped
        .row({5u, 7u, 100u, 1.0f, 1.0f, 1.0f, 0u})
        .row({6u, 7u, 200u, 1.0f, 1.0f, 1.0f, 0u})  // first time above 0: dropped
        .row({7u, 8u, 0u, 1.0f, 1.0f, 1.0f, 0u})
        .row({8u, 8u, 0u, 2.0f, 1.0f, 1.0f, 0u});  // all times 0: dropped
    auto paths = transport_paths_from_table(
        dbc::dbc_parse_table(b.build(), transport_animation_schema(), "TransportAnimation").value());
    ASSERT_EQ(paths.size(), 1u);
    const auto& keys = paths.at(5);
    ASSERT_EQ(keys.size(), 2u);
    EXPECT_EQ(keys[0].time, 0u);
    EXPECT_EQ(keys[1].x, 10.0f);
    EXPECT_EQ(transport_path_period(keys), 1000u);
    EXPECT_EQ(transport_path_period({}), 1u);

    // A field of the wrong kind only comes from an in-memory table.
    using K = dbc::DbcFieldKind;
    auto row = [](uint32_t time, K z_kind) {
        return std::vector<dbc::DbcField>{{K::U32, 1}, {K::U32, 9}, {K::U32, time}, {K::F32, 0},
                                          {K::F32, 0}, {z_kind, 0}, {K::U32, 0}};
    };
    auto mixed = dbc::DbcTable::from_rows({}, {row(0, K::F32), row(50, K::U32), row(100, K::F32)}, {0});
    EXPECT_EQ(transport_paths_from_table(mixed).at(9).size(), 2u);
}

TEST(TransportPaths, SamplingInterpolatesWrapsAndRotates) {
    std::vector<TransportKey> keys{{0, 0, 0, 0}, {100, 10, 20, 0}, {200, 10, 20, 0}, {400, 0, 0, 0}};
    const std::array<float, 4> identity{0, 0, 0, 1}, half_turn{0, 0, 1, 0};
    auto s = transport_path_sample(keys, {100, 200, 300}, identity, 50);
    EXPECT_TRUE(s.moving);
    EXPECT_EQ(s.position, (std::array<float, 3>{105, 210, 300}));
    s = transport_path_sample(keys, {0, 0, 0}, identity, 400);  // wraps to the first key
    EXPECT_EQ(s.position, (std::array<float, 3>{0, 0, 0}));
    s = transport_path_sample(keys, {0, 0, 0}, identity, 150);  // resting between equal keys
    EXPECT_FALSE(s.moving);
    EXPECT_EQ(s.position, (std::array<float, 3>{10, 20, 0}));
    s = transport_path_sample(keys, {1, 1, 1}, half_turn, 150);
    EXPECT_EQ(s.position, (std::array<float, 3>{-9, -19, 1}));
}

TEST(TransportAnimation, KeysById) {
    TransportPathCatalog keys;
    keys[3] = {{0, 1, 2, 3}};
    EXPECT_NE(transport_animation_keys(keys, 3), nullptr);
    EXPECT_EQ(transport_animation_keys(keys, 4), nullptr);
}

}  // namespace
}  // namespace korvath::formats
