#include "korvath/formats/world/travel/transport_path.hpp"
#include "korvath/formats/world/travel/transport_period.hpp"

#include <numbers>
#include <vector>

#include <gtest/gtest.h>

namespace korvath::formats {
namespace {

TaxiPathNodeRecord node(uint32_t map, float x, uint32_t flags = 0, uint32_t delay = 0) {
    TaxiPathNodeRecord n;
    n.map_id = map;
    n.x = x;
    n.flags = flags;
    n.delay = delay;
    return n;
}

// Seven nodes 10 apart on the x axis; the one at x = 30 is a stop of 5 s.
std::vector<TaxiPathNodeRecord> line_with_stop() {
    std::vector<TaxiPathNodeRecord> nodes;
    for (int i = 0; i < 7; ++i) nodes.push_back(node(1, 10.0f * i, i == 3 ? kTaxiNodeStop : 0, i == 3 ? 5 : 0));
    return nodes;
}

TEST(TransportPath, RefusesTooFewNodesOrNoAcceleration) {
    const auto nodes = line_with_stop();
    EXPECT_FALSE(transport_path_build(std::span(nodes).first(2), 10, 10));
    EXPECT_FALSE(transport_path_build(nodes, 10, 0));
    // Every interior node at a map change: nothing is kept.
    const std::vector<TaxiPathNodeRecord> hops = {node(1, 0), node(1, 1), node(2, 2), node(3, 3)};
    EXPECT_FALSE(transport_path_build(hops, 10, 10));
}

TEST(TransportPath, ThreeNodesGiveOneRestingKeyframe) {
    const std::vector<TaxiPathNodeRecord> nodes = {node(1, 0), node(1, 10), node(1, 20)};
    auto path = transport_path_build(nodes, 10, 10);
    ASSERT_TRUE(path);
    ASSERT_EQ(path->keyframes.size(), 1u);
    EXPECT_EQ(path->keyframes[0].next_segment_length, 0.0f);
    for (uint32_t t : {0u, 500u, 100000u}) {
        const auto s = transport_path_sample(*path, t);
        EXPECT_FALSE(s.moving);
        EXPECT_EQ(s.position[0], 10.0f);
        EXPECT_FLOAT_EQ(s.heading, std::numbers::pi_v<float>);
    }
}

TEST(TransportPath, TimesStopsAndPeriodOfAStraightRoute) {
    const auto nodes = line_with_stop();
    auto period = transport_path_period(nodes, 10, 10);
    ASSERT_TRUE(period);
    EXPECT_NEAR(*period, 10000, 2);  // 2.5 s to the stop, 5 s waiting, 2.5 s on

    auto path = transport_path_build(nodes, 10, 10);
    ASSERT_TRUE(path);
    ASSERT_EQ(path->keyframes.size(), 5u);
    ASSERT_EQ(path->splines.size(), 1u);
    const auto& stop = path->keyframes[2];
    EXPECT_NEAR(stop.dist_until_stop, 40.0f, 1e-3f);
    EXPECT_NEAR(stop.time_until_stop, 5.0f, 1e-4f);
    EXPECT_NEAR(path->keyframes[1].next_arrival_ms, 2500, 2);
    EXPECT_NEAR(stop.departure_ms, 7500, 2);
    EXPECT_EQ(path->period_ms, path->keyframes.back().departure_ms);

    // Waiting at the stop: still, at the stop's position.
    for (uint32_t t : {2600u, 5000u, 7400u}) {
        const auto s = transport_path_sample(*path, t);
        EXPECT_FALSE(s.moving) << t;
        EXPECT_EQ(s.position[0], 30.0f) << t;
    }
    // Leaving it: accelerating along +x, heading pi.
    const auto leaving = transport_path_sample(*path, 8000);
    EXPECT_TRUE(leaving.moving);
    EXPECT_NEAR(leaving.position[0], 31.25f, 0.05f);
    EXPECT_NEAR(leaving.heading, std::numbers::pi_v<float>, 1e-4f);
    // Times past the period are clamped to its last millisecond.
    const auto end = transport_path_sample(*path, 50000);
    EXPECT_NEAR(end.position[0], 50.0f, 0.05f);
}

TEST(TransportPath, JumpsAndMapChangesSplitTheSplines) {
    const std::vector<TaxiPathNodeRecord> nodes = {
        node(1, 0), node(1, 10), node(1, 20, kTaxiNodeJumpAfter), node(2, 30),
        node(2, 40), node(2, 50), node(2, 60)};
    auto path = transport_path_build(nodes, 10, 10);
    ASSERT_TRUE(path);
    ASSERT_EQ(path->keyframes.size(), 3u);
    EXPECT_EQ(path->keyframes[0].position[0], 10.0f);
    EXPECT_EQ(path->keyframes[1].position[0], 40.0f);
    ASSERT_EQ(path->splines.size(), 2u);
    EXPECT_EQ(path->keyframes[1].spline_index, 1u);
    EXPECT_EQ(path->keyframes[1].point_index, 0u);
    EXPECT_EQ(path->keyframes[0].next_segment_length, 0.0f);

    EXPECT_EQ(transport_path_arrival_on_map(*path, 0, 1), 0u);
    EXPECT_EQ(transport_path_arrival_on_map(*path, 0, 2), path->keyframes[0].next_arrival_ms);
    EXPECT_FALSE(transport_path_arrival_on_map(*path, 0, 3));
    EXPECT_FALSE(transport_path_arrival_on_map(TransportPath{}, 0, 1));
    EXPECT_EQ(transport_path_sample(TransportPath{}, 5).moving, false);
}

TEST(TransportPath, CatmullRomEndsAndMirroring) {
    const std::vector<TransportPoint> pts = {{0, 0, 0}, {10, 0, 0}, {20, 5, 0}};
    for (size_t seg : {0u, 1u}) {
        EXPECT_EQ(catmull_rom_point(pts, seg, 0.0f), pts[seg]);
        const auto end = catmull_rom_point(pts, seg, 1.0f);
        EXPECT_NEAR(end[0], pts[seg + 1][0], 1e-5f);
        EXPECT_NEAR(end[1], pts[seg + 1][1], 1e-5f);
    }
    const std::vector<TransportPoint> one = {{3, 4, 5}};
    EXPECT_EQ(catmull_rom_point(one, 0, 0.5f), one[0]);
}

TEST(TransportPeriod, NoNodesNoAccelerationOrNoStops) {
    EXPECT_FALSE(transport_path_period({}, 10, 10));
    const auto nodes = line_with_stop();
    EXPECT_FALSE(transport_path_period(nodes, 10, -1));
    std::vector<TaxiPathNodeRecord> plain;
    for (int i = 0; i < 5; ++i) plain.push_back(node(1, 10.0f * i));
    // Two inner segments of 10 at speed 10, no stop: 2 s.
    EXPECT_NEAR(*transport_path_period(plain, 10, 10), 2000, 2);
}

}  // namespace
}  // namespace korvath::formats
