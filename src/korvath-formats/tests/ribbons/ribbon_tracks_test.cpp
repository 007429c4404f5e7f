#include "korvath/formats/ribbons/ribbon_tracks.hpp"

#include <gtest/gtest.h>

#include "korvath/testing/byte_writer.hpp"
#include "korvath/testing/m2/m2_writer.hpp"

namespace korvath::formats {
namespace {

using Keys = std::vector<std::pair<uint32_t, float>>;
using testing::ByteWriter;
using testing::M2Writer;

TEST(RibbonTracks, WindowCutting) {
    Keys k = {{0, 1.0f}, {200, 2.0f}, {400, 3.0f}};
    value_track_window_scalar(k, {100, 300});
    EXPECT_EQ(k, (Keys{{0, 1.0f}, {100, 2.0f}, {200, 3.0f}}));
    Keys later = {{150, 1.0f}, {250, 2.0f}};
    value_track_window_scalar(later, {100, 300});
    EXPECT_EQ(later, (Keys{{50, 1.0f}, {150, 2.0f}}));
    Keys before = {{0, 1.0f}, {50, 2.0f}, {150, 3.0f}};
    value_track_window_scalar(before, {100, 300});
    EXPECT_EQ(before, (Keys{{0, 2.0f}, {50, 3.0f}}));
}

TEST(RibbonTracks, ReadingWithDefaultsAndGlobalSequences) {
    M2Writer w;
    ByteWriter seq;
    seq.u32(0).u32(100).u32(300).zeros(56);
    w.array(28, 1, seq.data());
    const auto opacity = w.track_i16({0, 200, 400}, {32767, -32767, 0});
    const uint32_t opacity_at = w.blob(opacity);
    const auto global = w.track_f32({0, 200, 400}, {1, 2, 3}, 1, 0);
    const uint32_t global_at = w.blob(global);
    // Five times, three values: three keys.
    auto uneven = w.track(1, 0xFFFF, {}, {0, 1, 2, 3, 4}, std::vector<uint8_t>(12, 0));
    uneven[20] = 3;
    const uint32_t uneven_at = w.blob(uneven);
    const auto bytes = w.bytes();

    const auto window = first_sequence_window(bytes);
    EXPECT_EQ(window.start, 100u);
    EXPECT_EQ(window.end, 300u);
    const auto o = value_track_read_fixed16(bytes, opacity_at, 1.0f, window);
    EXPECT_EQ(o.keys, (Keys{{0, 1.0f}, {100, -1.0f}, {200, 0.0f}}));
    EXPECT_EQ(o.interpolation, 1);
    const auto g = value_track_read_f32(bytes, global_at, 0.0f, window);
    EXPECT_EQ(g.keys.size(), 3u);  // never cut
    EXPECT_EQ(g.keys[2].first, 400u);
    EXPECT_EQ(value_track_read_f32(bytes, uneven_at, 0.0f, {}).keys.size(), 3u);
    const auto missing = value_track_read_vec3(bytes, bytes.size() - 4, {1, 1, 1}, window);
    EXPECT_EQ(missing.keys, (std::vector<std::pair<uint32_t, m2::Vec3>>{{0, {1, 1, 1}}}));
    EXPECT_EQ(missing.interpolation, 0);

    M2Writer none;
    const auto whole = first_sequence_window(none.bytes());
    EXPECT_EQ(whole.start, 0u);
    EXPECT_EQ(whole.end, 0xFFFFFFFFu);
}

}  // namespace
}  // namespace korvath::formats
