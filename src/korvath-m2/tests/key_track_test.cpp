#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "korvath/m2/key_track.hpp"
#include "korvath/m2/key_track_pair.hpp"

namespace korvath::m2 {
namespace {

KeyTrack scalar_track(std::vector<TrackKey<float>> keys, float duration, bool loop, bool step = false) {
    KeyTrack t;
    t.keys = std::move(keys);
    t.duration = duration;
    t.loop = loop;
    t.step = step;
    return t;
}

TEST(KeyTrackSample, MapsTimeAndInterpolates) {
    const auto ramp = [](bool loop, bool step = false) {
        return scalar_track({{0, 0}, {2, 20}}, 2, loop, step);
    };
    struct Case {
        const char* what;
        KeyTrack track;
        float time;
        float expected;
    };
    const Case cases[] = {
        {"looping wraps a negative time", ramp(true), -0.5f, 15},
        {"not looping clamps below", ramp(false), -0.5f, 0},
        {"not looping clamps above", ramp(false), 5, 20},
        {"linear", scalar_track({{0, 0}, {1, 10}}, 1, false), 0.25f, 2.5f},
        {"step holds", scalar_track({{0, 0}, {1, 10}}, 1, false, true), 0.25f, 0},
        {"same times never divide", scalar_track({{0, 1}, {0.5f, 3}, {0.5f, 7}, {1, 9}}, 1, false), 0.5f, 7},
        {"zero duration gives the first key", scalar_track({{0, 4}, {1, 8}}, 0, true), 0.7f, 4},
        {"no keys give the default", scalar_track({}, 1, true), 0.3f, -2},
    };
    for (const auto& c : cases)
        EXPECT_FLOAT_EQ(key_track_sample_scalar(c.track, c.time, -2), c.expected) << c.what;
}

TEST(KeyTrackSample, VectorDefaultsAndUnnormalisedRotation) {
    EXPECT_EQ(key_track_sample_vec3(KeyTrackVec3{}, 1), (Vec3{1, 1, 1}));
    EXPECT_EQ(key_track_sample_vec4(KeyTrackQuat{}, 1), (Quat{0, 0, 0, 1}));
    EXPECT_EQ(key_track_sample_vec2(KeyTrackVec2{}, 1), (Vec2{0, 0}));
    KeyTrackQuat q;
    q.keys = {{0, {0, 0, 0, 1}}, {1, {0, 0, 1, 0}}};
    q.duration = 1;
    EXPECT_EQ(key_track_sample_vec4(q, 0.5f), (Quat{0, 0, 0.5f, 0.5f}));
}

TEST(RangeSample, PartnerOfARangesLastKeyIsTheNextKeyOfTheList) {
    const std::vector<M2Key<float>> keys = {{0, 0}, {100, 10}, {200, 20}, {300, 100}};
    // Range (1, 2) at 250 ms interpolates from key 2 towards key 3.
    EXPECT_FLOAT_EQ(*range_sample_scalar(keys, false, 1, 2, 250), 60);
    EXPECT_FLOAT_EQ(*range_sample_scalar(keys, true, 1, 2, 250), 20);
    // Before the range's first key: that key's value (fraction clamped).
    EXPECT_FLOAT_EQ(*range_sample_scalar(keys, false, 1, 2, 50), 10);
    // A range of one key.
    EXPECT_FLOAT_EQ(*range_sample_scalar(keys, false, 2, 2, 999), 20);
    EXPECT_FALSE(range_sample_scalar({}, false, 0, 0, 0).has_value());
}

M2AnimTrack<Vec2> vec2_raw(std::vector<M2Key<Vec2>> keys, uint16_t global = kNoGlobalSequence) {
    M2AnimTrack<Vec2> raw;
    raw.interpolation = 1;
    raw.global_sequence = global;
    raw.keys = std::move(keys);
    return raw;
}

TEST(KeyTrackBuild, WholeTrackConstantsFollowTheRestValue) {
    const SequenceWindow w{0, 0, 1000, true};
    EXPECT_FALSE(key_track_build_vec2_zero(vec2_raw({{0, {0, 0}}, {500, {0, 0}}}), {}, w));
    auto half = key_track_build_vec2_zero(vec2_raw({{0, {0.5f, 0.5f}}, {500, {0.5f, 0.5f}}}), {}, w);
    ASSERT_TRUE(half);
    EXPECT_EQ(half->keys.size(), 1u);
    EXPECT_EQ(half->duration, 0);
    EXPECT_EQ(key_track_sample_vec2(*half, 123), (Vec2{0.5f, 0.5f}));
    EXPECT_FALSE(key_track_build_vec2_one(vec2_raw({{0, {1, 1}}}), {}, w));

    M2AnimTrack<float> zeros;
    zeros.keys = {{0, 0}, {10, 0}};
    EXPECT_FALSE(key_track_build_scalar_one(zeros, {}, w));
    auto constant = key_track_build_scalar(zeros, {}, w);
    ASSERT_TRUE(constant);
    EXPECT_TRUE(constant->loop);
    EXPECT_TRUE(constant->step);  // interpolation 0
}

TEST(KeyTrackBuild, WindowCutsKeysAndSamplesBoundaries) {
    // Keys at 0, 100 (exactly the window start), 200, 300 (exactly the end), 400.
    auto raw = vec2_raw({{0, {0, 0}}, {100, {1, 0}}, {200, {2, 0}}, {300, {3, 0}}, {400, {4, 0}}});
    auto t = key_track_build_vec2_zero(raw, {}, SequenceWindow{0, 100, 300, false});
    ASSERT_TRUE(t);
    ASSERT_EQ(t->keys.size(), 3u);
    EXPECT_FLOAT_EQ(t->keys[0].time, 0);
    EXPECT_EQ(t->keys[0].value, (Vec2{1, 0}));
    EXPECT_FLOAT_EQ(t->keys[1].time, 0.1f);
    EXPECT_FLOAT_EQ(t->keys[2].time, 0.2f);
    EXPECT_EQ(t->keys[2].value, (Vec2{3, 0}));
    EXPECT_FLOAT_EQ(t->duration, 0.2f);
    EXPECT_FALSE(t->loop);
    EXPECT_FALSE(t->global);

    // An empty window: a constant of the start value, or none by the rest rule.
    auto flat = key_track_build_vec2_zero(raw, {}, SequenceWindow{0, 150, 150, true});
    ASSERT_TRUE(flat);
    EXPECT_EQ(flat->keys.size(), 1u);
    EXPECT_EQ(flat->keys[0].value, (Vec2{1.5f, 0}));
    EXPECT_FALSE(key_track_build_vec2_zero(raw, {}, SequenceWindow{0, 0, 0, true}));
    // No window.
    EXPECT_FALSE(key_track_build_vec2_zero(raw, {}, std::nullopt));

    M2AnimTrack<Vec3> v3;
    v3.interpolation = 1;
    v3.global_sequence = kNoGlobalSequence;
    v3.keys = {{0, {1, 2, 3}}, {100, {4, 5, 6}}};
    EXPECT_FALSE(key_track_build_vec3(v3, {}, SequenceWindow{0, 50, 50, true}));
    EXPECT_TRUE(key_track_build_vec3(v3, {}, SequenceWindow{0, 0, 100, true}));
}

TEST(KeyTrackBuild, WindowUsesItsSequencesKeyRange) {
    auto raw = vec2_raw({{0, {1, 0}}, {100, {2, 0}}, {0, {7, 0}}, {100, {9, 0}}});
    raw.ranges = {{0, 1}, {2, 3}};
    auto t = key_track_build_vec2_zero(raw, {}, SequenceWindow{1, 0, 100, true});
    ASSERT_TRUE(t);
    EXPECT_EQ(t->keys.front().value, (Vec2{7, 0}));
    EXPECT_EQ(t->keys.back().value, (Vec2{9, 0}));
}

TEST(KeyTrackBuild, GlobalSequenceKeepsEveryKey) {
    const std::vector<uint32_t> globals = {0, 2000};
    auto raw = vec2_raw({{0, {0, 0}}, {500, {1, 1}}}, 1);
    auto t = key_track_build_vec2_zero(raw, globals, std::nullopt);
    ASSERT_TRUE(t);
    EXPECT_TRUE(t->global);
    EXPECT_TRUE(t->loop);
    EXPECT_FLOAT_EQ(t->duration, 2);
    EXPECT_EQ(t->keys.size(), 2u);
    // Length entry 0: the last key's time; a last key at 0 ms gives 1 ms.
    auto at_zero = key_track_build_vec2_zero(vec2_raw({{0, {0, 0}}, {0, {1, 1}}}, 0), globals, std::nullopt);
    ASSERT_TRUE(at_zero);
    EXPECT_FLOAT_EQ(at_zero->duration, 0.001f);
    raw.global_sequence = 9;  // past the list: the last key's time
    auto past_list = key_track_build_vec2_zero(raw, globals, std::nullopt);
    ASSERT_TRUE(past_list);
    EXPECT_FLOAT_EQ(past_list->duration, 0.5f);
}

TEST(TrackPairs, ProductOfTwoTracksWithGlobalTime) {
    KeyTrack half = key_track_constant_scalar(0.5f, false);
    KeyTrack global = scalar_track({{0, 0}, {1, 1}}, 1, true);
    global.global = true;
    std::vector<KeyTrackPair> pairs = {{half, std::nullopt}, {half, global}};
    EXPECT_FLOAT_EQ(model_track_pair_value({}, true, 0, 0, 0), 1);
    EXPECT_FLOAT_EQ(model_track_pair_value(pairs, false, 1, 0, 0), 0.5f);  // first pair
    EXPECT_FLOAT_EQ(model_track_pair_value(pairs, true, 7, 0, 0), 0.5f);   // out of range
    // The global track runs on 2.25 mod 1 = 0.25.
    EXPECT_FLOAT_EQ(model_track_pair_value(pairs, true, 1, 0.9f, 2.25), 0.125f);

    KeyTrack long_global = scalar_track({{0, 0}, {1, 1}}, 1, true);
    long_global.global = true;
    EXPECT_FLOAT_EQ(key_track_time(long_global, 0.3f, 2.5), 0.5f);
    long_global.duration = 0;
    EXPECT_FLOAT_EQ(key_track_time(long_global, 0.3f, 2.5), 0.3f);

    EXPECT_FALSE(track_pairs_if_any({{}, {}}));
    EXPECT_FALSE(track_pairs_if_any({}));
    EXPECT_EQ(track_pairs_if_any({{}, {std::nullopt, half}})->size(), 2u);
}

}  // namespace
}  // namespace korvath::m2
