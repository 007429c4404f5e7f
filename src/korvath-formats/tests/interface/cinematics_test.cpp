#include "korvath/formats/interface/cinematics.hpp"

#include <cmath>
#include <numbers>

#include <gtest/gtest.h>

#include "korvath/testing/byte_writer.hpp"
#include "korvath/testing/dbc/wdbc_builder.hpp"
#include "korvath/testing/m2/m2_writer.hpp"
#include "tables/game_data_fixture.hpp"
#include "korvath/formats/game_data/override_table.hpp"

namespace korvath::formats {
namespace {

using testing::WdbcBuilder;
using ScalarTrack = m2::M2AnimTrack<m2::M2SplineValue<float>>;

ScalarTrack scalar(uint16_t interpolation, std::vector<std::pair<uint32_t, m2::M2SplineValue<float>>> keys) {
    ScalarTrack t;
    t.interpolation = interpolation;
    for (auto& [time, v] : keys) t.keys.push_back({time, v});
    return t;
}

TEST(Cinematics, ModelPathsAndTrackSampling) {
    ScopedOverrideTable overrides;
    EXPECT_EQ(cinematic_camera_model_path("Cameras\\HumanCamera.MDX"), "Cameras\\HumanCamera.m2");
    EXPECT_EQ(cinematic_camera_model_path("x.wmo"), "x.wmo.m2");
    EXPECT_EQ(cinematic_camera_model_path("nodot"), "nodot.m2");
    EXPECT_EQ(cinematic_camera_model_path("end."), "end..m2");

    const auto linear = scalar(1, {{0, {0, 0, 0}}, {1000, {10, 0, 0}}});
    EXPECT_FLOAT_EQ(*camera_track_sample_scalar(linear, 250), 2.5f);
    EXPECT_EQ(*camera_track_sample_scalar(linear, 0), 0.0f);
    EXPECT_EQ(*camera_track_sample_scalar(linear, 5000), 10.0f);
    EXPECT_EQ(*camera_track_sample_scalar(scalar(0, {{0, {0, 0, 0}}, {1000, {10, 0, 0}}}), 250), 0.0f);
    // Bezier with tangents equal to the end values: A + (B - A)(3f^2 - 2f^3).
    const auto bezier = scalar(2, {{0, {0, 0, 0}}, {1000, {10, 10, 10}}});
    EXPECT_FLOAT_EQ(*camera_track_sample_scalar(bezier, 250), 10.0f * (3 * 0.0625f - 2 * 0.015625f));
    EXPECT_FALSE(camera_track_sample_scalar(ScalarTrack{}, 5));
}

TEST(Cinematics, PoseTurnsAndPlacesTheCamera) {
    ScopedOverrideTable overrides;
    PlayableCinematicCamera c;
    c.camera.position_base = {1, 0, 0};
    c.camera.target_base = {0, 0, 0};
    c.facing_sin = std::sin(std::numbers::pi_v<float> / 2);
    c.facing_cos = std::cos(std::numbers::pi_v<float> / 2);
    c.origin = {100, 200, 300};
    c.start_ms = 1000;
    c.camera.roll_track = scalar(1, {{1000, {0.5f, 0, 0}}, {2000, {1.5f, 0, 0}}});
    const auto pose = cinematic_camera_pose(c, 0);
    EXPECT_NEAR(pose.position[0], 100.0f, 1e-5f);
    EXPECT_NEAR(pose.position[1], 201.0f, 1e-5f);
    EXPECT_EQ(pose.position[2], 300.0f);
    EXPECT_EQ(pose.roll, 0.5f);  // sampled at start_ms
    EXPECT_EQ(cinematic_camera_pose(c, 0xFFFFFFFFu).roll, 1.5f);
}

// A model with one camera whose position track ends at 2000 ms, and `count` sequences of which
// the file keeps only the first `kept` bytes of record 0.
std::vector<uint8_t> camera_model(uint32_t count, uint32_t start, uint32_t end, size_t kept) {
    testing::M2Writer w;
    testing::ByteWriter camera, sequence;
    camera.u32(0).f32(0.9f).f32(100).f32(0.1f);
    camera.bytes(w.track(1, 0xFFFF, {}, {0, 2000}, std::vector<uint8_t>(2 * 36, 0))).zeros(12);
    camera.bytes(w.empty_track()).zeros(12).bytes(w.empty_track());
    w.array(0x124, 1, camera.data());
    sequence.u16(0).u16(0).u32(start).u32(end).zeros(56);
    w.array(0x1C, count, sequence.data());
    auto bytes = w.bytes();
    bytes.resize(bytes.size() - 68 + kept);
    return bytes;
}

TEST(Cinematics, FirstSequenceTimesTheCamera) {
    struct Case { uint32_t count, start, end; size_t kept; uint32_t start_ms, length_ms; };
    const Case cases[] = {
        {1, 100, 600, 68, 100, 500},
        {3, 100, 600, 12, 100, 500},   // start and end inside the file are enough
        {1, 600, 100, 12, 600, 0},     // ends before it starts
        {1, 100, 600, 11, 0, 2000},    // end cut: the camera's own tracks time it
        {0, 100, 600, 68, 0, 2000},
    };
    for (const auto& c : cases) {
        const auto p = cinematic_camera_from_model(camera_model(c.count, c.start, c.end, c.kept), {});
        ASSERT_TRUE(p) << c.kept;
        EXPECT_EQ(p->start_ms, c.start_ms) << c.count << " " << c.kept;
        EXPECT_EQ(p->length_ms, c.length_ms) << c.count << " " << c.kept;
    }
}

TEST(Cinematics, TablesAndCameraLoading) {
    ScopedOverrideTable overrides;
    WdbcBuilder sequences(10), cameras(7), screens(3);
    sequences.row({1u, 5u, 10u, 0u, 12u}).row({2u, 0u, 10u, 11u});
    cameras.row({11u, "Cameras\\Flyby.mdx", 3u, 1.0f, 2.0f, 3.0f, 0.0f});
    screens.row({1u, "Azeroth", "Interface\\Glues\\Loading.blp"}).row({2u, "x", ""});
    test::GameDataFixture fx({{"DBFilesClient\\CinematicSequences.dbc", sequences.build()},
                              {"DBFilesClient\\CinematicCamera.dbc", cameras.build()},
                              {"DBFilesClient\\LoadingScreens.dbc", screens.build()},
                              {"Cameras\\Flyby.m2", testing::M2Writer().bytes()}});
    auto c = cinematics_load(fx.data);
    ASSERT_TRUE(c) << fmt::format("{:#}", c.error());
    EXPECT_EQ(c->sequences.at(1).cameras, std::vector<uint32_t>{10});
    const auto cams = cinematic_sequence_cameras(*c, 2);
    ASSERT_EQ(cams.size(), 1u);
    EXPECT_EQ(cams[0]->id, 11u);
    EXPECT_TRUE(cinematic_sequence_cameras(*c, 9).empty());
    auto played = cinematic_camera_load(fx.data, *cams[0]);
    ASSERT_FALSE(played);
    EXPECT_EQ(fmt::format("{:#}", played.error()), "parsing Cameras\\Flyby.m2: model carries no camera record");

    auto s = loading_screens_load(fx.data);
    ASSERT_TRUE(s);
    EXPECT_EQ(loading_screen_file(*s, 1), "Interface\\Glues\\Loading.blp");
    EXPECT_FALSE(loading_screen_file(*s, 2));
}

}  // namespace
}  // namespace korvath::formats
