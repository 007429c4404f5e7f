#include "korvath/formats/particles/emitter_tracks.hpp"

#include <cmath>
#include <limits>

#include <gtest/gtest.h>

namespace korvath::formats {
namespace {

m2::KeyTrack scalar(std::vector<float> values) {
    m2::KeyTrack t;
    for (size_t i = 0; i < values.size(); ++i) t.keys.push_back({static_cast<float>(i), values[i]});
    t.duration = static_cast<float>(values.size());
    return t;
}

TEST(TrackUtilities, MaximaAndDefaults) {
    ScalarTracks none = {std::nullopt, std::nullopt};
    EXPECT_EQ(emitter_max_lifespan(none), 1.0f);
    EXPECT_EQ(emitter_max_rate(none), 0.0f);
    ScalarTracks negative = {scalar({-2.0f, -1.0f})};
    EXPECT_EQ(emitter_max_lifespan(negative), 0.0f);
    ScalarTracks with_nan = {scalar({std::nanf(""), 3.0f}), std::nullopt, scalar({7.0f})};
    EXPECT_EQ(emitter_max_rate(with_nan), 7.0f);
    EXPECT_EQ(key_track_max_value(scalar({})), std::numeric_limits<float>::lowest());
    EXPECT_EQ(key_track_max_value(scalar({-5.0f, std::nanf(""), -6.0f})), -5.0f);
    EXPECT_EQ(key_track_sample_scalar_or_one(scalar({}), 3.0f), 1.0f);

    ParticleEmitterRecord e;  // no tracks at all
    EXPECT_TRUE(emitter_enabled_at(e, std::nullopt, 0.0f, 0.0));
    EXPECT_EQ(emitter_rate_at(e, std::nullopt, 0.0f, 0.0), 0.0f);
    EXPECT_EQ(emitter_params_at(e, 3, 0.0f, 0.0)[5], 1.0f);
}

TEST(TrackUtilities, GlobalTracksSampleAtTheGlobalClock) {
    ParticleEmitterRecord e;
    auto t = scalar({0.0f, 10.0f});
    t.duration = 2.0f;
    t.global = true;
    t.loop = true;
    e.emission_rate = {t};
    e.window_loops = {1};
    EXPECT_FLOAT_EQ(emitter_rate_at(e, 0, 0.0f, 100.5), 5.0f);  // 100.5 mod 2 = 0.5
}

TEST(TrackUtilities, SharedTracksCompareEveryField) {
    m2::KeyTrackVec2 a;
    a.keys = {{0.0f, {1, 2}}, {1.0f, {3, 4}}};
    a.duration = 1.0f;
    a.loop = true;
    m2::SequenceTracks<m2::Vec2> same = {a, a};
    EXPECT_EQ(sequence_tracks_shared_vec2(same), &*same[0]);
    auto b = a;
    b.loop = false;
    EXPECT_EQ(sequence_tracks_shared_vec2({a, b}), nullptr);
    EXPECT_EQ(sequence_tracks_shared_vec2({a, std::nullopt}), nullptr);
    EXPECT_EQ(sequence_tracks_shared_vec2({}), nullptr);
    auto n = a;
    n.keys[0].value[0] = std::nanf("");
    EXPECT_EQ(sequence_tracks_shared_vec2({n}), nullptr);
    m2::KeyTrackVec3 c;
    c.keys = {{0.0f, {1, 1, 1}}};
    EXPECT_NE(sequence_tracks_shared_vec3({c, c}), nullptr);
}

TEST(TrackUtilities, ChainsListsAndLerp) {
    const std::vector<ChainEntry> chain = {{1, 0xFF}, {2, 0xFF}, {-1, 4}, {0, 0xFF}};
    EXPECT_EQ(chain_first_present(chain, 0), 2u);
    EXPECT_EQ(chain_first_present(chain, 2), 2u);
    EXPECT_FALSE(chain_first_present(chain, 4));
    const std::vector<ChainEntry> loop = {{1, 0xFF}, {0, 0xFF}};
    EXPECT_FALSE(chain_first_present(loop, 0));
    const std::vector<ChainEntry> dead = {{-1, 0xFF}};
    EXPECT_FALSE(chain_first_present(dead, 0));

    struct Keyed { uint32_t key; };
    const std::vector<Keyed> records = {{3}, {9}};
    EXPECT_TRUE(list_has_key<Keyed>(records, 9));
    EXPECT_FALSE(list_has_key<Keyed>(records, 4));
    EXPECT_EQ(vec3_lerp({0, 0, 0}, {2, 4, 6}, 0.5f), (m2::Vec3{1, 2, 3}));
}

}  // namespace
}  // namespace korvath::formats
