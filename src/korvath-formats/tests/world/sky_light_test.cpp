#include "korvath/formats/world/sky_light.hpp"
#include "korvath/formats/game_data/override_table.hpp"

#include <cmath>

#include <gtest/gtest.h>

namespace korvath::formats {
namespace {

StandRootRotation half_turn(bool interpolated) {
    StandRootRotation r;
    r.keys = {{0.0f, {0, 0, 0, 1}}, {1.0f, {0, 0, 1, 0}}};
    r.duration = 2.0f;
    r.interpolated = interpolated;
    return r;
}

TEST(SkyRotation, SlerpsWrapsAndSteps) {
    ScopedOverrideTable overrides;
    const float h = std::sqrt(0.5f);
    auto q = stand_root_rotation_at(half_turn(true), 0.5f);
    EXPECT_NEAR(q[2], h, 1e-5f);
    EXPECT_NEAR(q[3], h, 1e-5f);
    EXPECT_EQ(stand_root_rotation_at(half_turn(false), 0.5f), (Quat{0, 0, 0, 1}));
    // -0.5 s in a 2 s clip is 1.5 s: past the last key.
    EXPECT_EQ(stand_root_rotation_at(half_turn(true), -0.5f), (Quat{0, 0, 1, 0}));
    EXPECT_EQ(stand_root_rotation_at(StandRootRotation{}, 3.0f), (Quat{0, 0, 0, 1}));

    // Nearly equal rotations blend linearly and come back normalised.
    StandRootRotation near;
    near.keys = {{0.0f, {0, 0, 0, 1}}, {1.0f, {0.01f, 0, 0, 1}}};
    near.duration = 4.0f;
    q = stand_root_rotation_at(near, 0.5f);
    EXPECT_NEAR(q[0] * q[0] + q[3] * q[3], 1.0f, 1e-6f);
    EXPECT_NEAR(q[0] / q[3], 0.005f, 1e-5f);
    // A negative dot product takes the short way round.
    StandRootRotation flip = near;
    flip.keys[1].rotation = {0, 0, 0, -1};
    EXPECT_NEAR(std::abs(stand_root_rotation_at(flip, 0.5f)[3]), 1.0f, 1e-6f);
}

TEST(MsVec3Track, SamplesWrapAndInterpolate) {
    ScopedOverrideTable overrides;
    MsVec3Track t;
    EXPECT_EQ(ms_vec3_track_sample(t, 5), (std::array<float, 3>{1, 1, 1}));
    t.keys = {{0, {0, 0, 0}}, {100, {10, 20, 30}}};
    t.duration = 200;
    EXPECT_EQ(ms_vec3_track_sample(t, 250), (std::array<float, 3>{5, 10, 15}));
    EXPECT_EQ(ms_vec3_track_sample(t, 150), (std::array<float, 3>{10, 20, 30}));
    t.interpolated = false;
    EXPECT_EQ(ms_vec3_track_sample(t, 50), (std::array<float, 3>{0, 0, 0}));
    t.duration = 0;  // always time 0
    t.interpolated = true;
    EXPECT_EQ(ms_vec3_track_sample(t, 12345), (std::array<float, 3>{0, 0, 0}));
}

TEST(LightParams, BlendEnds) {
    ScopedOverrideTable overrides;
    LightParamSet a{}, b{};
    for (size_t i = 0; i < a.size(); ++i) {
        a[i] = static_cast<float>(i);
        b[i] = 100.0f + i;
    }
    EXPECT_EQ(light_params_blend(a, b, 0.0f), a);
    EXPECT_EQ(light_params_blend(a, b, 1.0f), b);
    EXPECT_EQ(light_params_blend(a, b, 0.5f)[3], 53.0f);
}

}  // namespace
}  // namespace korvath::formats

#include "tables/game_data_fixture.hpp"

namespace korvath::formats {
namespace {

TEST(SkyRotation, SkyModelReadNamesTheNormalisedPath) {
    ScopedOverrideTable overrides;
    test::GameDataFixture fx({{"environments\\sky.m2", std::vector<uint8_t>(8, 0)}});
    auto none = sky_model_root_rotations_read(fx.data, "Environments\\Sky.MDX");
    ASSERT_TRUE(none);
    EXPECT_TRUE(none->empty());  // not a model: no rotations
    auto missing = sky_model_root_rotations_read(fx.data, "Other.mdx");
    ASSERT_FALSE(missing);
    EXPECT_EQ(fmt::format("{}", missing.error()), "reading M2 other.m2");
}

}  // namespace
}  // namespace korvath::formats
