#include "korvath/formats/particles/particle_emitter.hpp"

#include <cstring>

#include <gtest/gtest.h>

#include "korvath/formats/particles/emitter_tracks.hpp"
#include "korvath/testing/byte_writer.hpp"
#include "korvath/testing/m2/m2_writer.hpp"

namespace korvath::formats {
namespace {

using testing::ByteWriter;
using testing::M2Writer;

// One 504-byte emitter record, filled by offset.
struct Emitter {
    std::vector<uint8_t> b = std::vector<uint8_t>(504, 0);
    Emitter& u8(size_t at, uint8_t v) { b[at] = v; return *this; }
    Emitter& u16(size_t at, uint16_t v) { std::memcpy(&b[at], &v, 2); return *this; }
    Emitter& u32(size_t at, uint32_t v) { std::memcpy(&b[at], &v, 4); return *this; }
    Emitter& f32(size_t at, float v) { std::memcpy(&b[at], &v, 4); return *this; }
    Emitter& bytes(size_t at, const std::vector<uint8_t>& v) {
        std::memcpy(&b[at], v.data(), v.size());
        return *this;
    }
};

std::vector<uint8_t> sequence(uint32_t start, uint32_t end, uint32_t flags) {
    ByteWriter s;
    s.u32(0).u32(start).u32(end).u32(0).u32(flags).zeros(48);
    return s.take();
}

std::vector<uint8_t> with_emitters(M2Writer& w, const std::vector<Emitter>& emitters) {
    std::vector<uint8_t> table;
    for (const auto& e : emitters) table.insert(table.end(), e.b.begin(), e.b.end());
    w.array(0x13C, static_cast<uint32_t>(emitters.size()), table);
    return w.bytes();
}

TEST(ParticleEmitters, UnusableTablesGiveNoEmitters) {
    {
        M2Writer w;
        auto bytes = with_emitters(w, {Emitter{}});
        EXPECT_EQ(read_particle_emitters(bytes).size(), 1u);
        bytes.pop_back();  // the table runs one byte past the end
        EXPECT_TRUE(read_particle_emitters(bytes).empty());
        bytes[0] = 'X';
        EXPECT_TRUE(read_particle_emitters(bytes).empty());
    }
    std::vector<uint8_t> short_file(323, 0);
    std::memcpy(short_file.data(), "MD20", 4);
    EXPECT_TRUE(read_particle_emitters(short_file).empty());
    for (uint32_t count : {0u, 257u}) {
        M2Writer w;
        w.blob(std::vector<uint8_t>(504 * 257, 0));
        w.set_array(0x13C, count, 0x150);
        EXPECT_TRUE(read_particle_emitters(w.bytes()).empty()) << count;
    }
    M2Writer w;
    auto bytes = with_emitters(w, std::vector<Emitter>(256));
    EXPECT_EQ(read_particle_emitters(bytes).size(), 256u);
}

TEST(ParticleEmitters, FieldsClassesAndKeyData) {
    M2Writer w;
    ByteWriter tex;
    const uint32_t name_at = w.blob(std::vector<uint8_t>{'s', 'p', 'a', 'r', 'k', 0});
    tex.u32(0).u32(0).u32(6).u32(name_at);
    w.array(0x5C, 1, tex.data());
    const uint32_t geo_at = w.blob(std::vector<uint8_t>{'a', 'b', 'c', 0, 0});

    Emitter e;
    e.u32(0x04, 0x10).f32(0x08, 1.0f).u16(0x14, 7).u16(0x16, 0);
    e.u32(0x18, 5).u32(0x1C, geo_at);      // three letters and two NULs
    e.u32(0x20, 1).u32(0x24, geo_at);      // count 1: absent
    e.u8(0x28, 5).u16(0x2A, 2).u8(0x2C, 1).u16(0x30, 4).u16(0x32, 4);
    e.f32(0x14C, 0.25f);
    e.bytes(0x150, {255, 0, 0, 255});      // blue
    e.f32(0x15C, 1.0f).f32(0x160, 2.0f).f32(0x164, 3.0f);
    e.u16(0x168, 5).u16(0x16A, 2).u16(0x16C, 2);
    e.u16(0x16E, 2).u16(0x170, 5);
    e.f32(0x194, 0.5f);

    Emitter other;  // texture index past the list, odd tile counts, flag 0x1
    other.u16(0x16, 1).u16(0x30, 4).u16(0x32, 3).u32(0x04, 1).u8(0x28, 0);
    auto bytes = with_emitters(w, {e, other});
    const auto list = read_particle_emitters(bytes);
    ASSERT_EQ(list.size(), 2u);
    const auto& r = list[0];
    EXPECT_EQ(r.texture, "spark");
    EXPECT_EQ(r.geometry_model, "abc");
    EXPECT_FALSE(r.recursion_model);
    EXPECT_EQ(r.flags, 0x10u);
    EXPECT_EQ(r.bone, 7);
    EXPECT_EQ(r.position[0], 1.0f);
    EXPECT_EQ(r.shape, EmitterShape::Sphere);
    EXPECT_EQ(r.blend_class, ParticleBlendClass::Additive);
    EXPECT_EQ(r.unlit, 0);
    EXPECT_EQ(r.particle_type, 1);
    EXPECT_EQ(r.tile_rows, 4);
    EXPECT_EQ(r.tile_cols, 4);
    EXPECT_EQ(r.keys.colours[0], (std::array<float, 4>{0, 0, 1, 1}));
    EXPECT_EQ(r.keys.sizes[2], 3.0f);
    EXPECT_EQ(r.keys.head_lifespan_cells.base, 6);
    EXPECT_EQ(r.keys.head_lifespan_cells.span, -4);
    EXPECT_EQ(r.keys.lifespan_repeat, 2.0f);
    EXPECT_EQ(r.keys.head_decay_cells.base, 2);
    EXPECT_EQ(r.keys.head_decay_cells.span, 4);
    EXPECT_EQ(r.keys.middle_time, 0.25f);
    EXPECT_EQ(r.drag, 0.5f);
    // No sequences: one window (0, 0, end of time, loop), so one entry per track.
    EXPECT_EQ(r.window_loops, std::vector<uint8_t>{1});
    EXPECT_EQ(r.emission_rate.size(), 1u);
    EXPECT_EQ(r.lifespan.size(), 1u);

    const auto& o = list[1];
    EXPECT_FALSE(o.texture);
    EXPECT_EQ(o.tile_rows, 1);
    EXPECT_EQ(o.tile_cols, 1);
    EXPECT_EQ(o.blend_class, ParticleBlendClass::Blend);
    EXPECT_EQ(o.unlit, 0);
    EXPECT_EQ(o.shape, EmitterShape::Plane);
}

TEST(ParticleEmitters, TracksWindowsAndOnOffKeys) {
    M2Writer w;
    std::vector<uint8_t> seqs = sequence(0, 1000, 0);
    auto second = sequence(1000, 2000, 0x1);
    seqs.insert(seqs.end(), second.begin(), second.end());
    w.array(0x1C, 2, seqs);

    Emitter e;
    e.bytes(0xDC, w.track_f32({0, 500, 1000, 1500, 2000}, {0, 10, -4, -4, -4}));
    // The on/off track holds bytes: 0, 5, 0.
    const std::vector<uint8_t> on_off = {0, 5, 0};
    e.bytes(0x1DC, w.track(1, 0xFFFF, {{0, 2}, {2, 2}}, {0, 500, 1000}, on_off));
    // Five times but three values: three keys.
    ByteWriter three;
    three.f32(1).f32(2).f32(3);
    auto lifespan = w.track(1, 0xFFFF, {}, {0, 100, 200, 300, 400}, three.data());
    std::memcpy(lifespan.data() + 20, "\x03\0\0\0", 4);
    e.bytes(0xC0, lifespan);
    auto bytes = with_emitters(w, {e});

    const auto list = read_particle_emitters(bytes);
    ASSERT_EQ(list.size(), 1u);
    const auto& r = list[0];
    EXPECT_EQ(r.window_loops, (std::vector<uint8_t>{1, 0}));
    ASSERT_EQ(r.enabled.size(), 2u);
    ASSERT_TRUE(r.enabled[0]);
    ASSERT_EQ(r.enabled[0]->keys.size(), 3u);
    EXPECT_EQ(r.enabled[0]->keys[1].value, 1.0f);
    EXPECT_EQ(r.enabled[0]->keys[2].value, 0.0f);
    ASSERT_TRUE(r.lifespan[0]);
    EXPECT_EQ(emitter_max_lifespan(r.lifespan), 3.0f);

    EXPECT_FLOAT_EQ(emitter_rate_at(r, 0, 0.25f, 0.0), 5.0f);
    EXPECT_EQ(emitter_rate_at(r, 1, 0.5f, 0.0), 0.0f);    // negative reads as 0
    EXPECT_FLOAT_EQ(emitter_rate_at(r, 9, 0.25f, 0.0), 5.0f);  // past the windows: window 0
    EXPECT_FALSE(emitter_enabled_at(r, 0, 0.0f, 0.0));
    EXPECT_TRUE(emitter_enabled_at(r, 0, 0.5f, 0.0));
    EXPECT_FALSE(emitter_enabled_at(r, 0, 0.25f, 0.0));  // samples to exactly 0.5
    EXPECT_EQ(emitter_max_rate(r.emission_rate), 10.0f);
    const auto params = emitter_params_at(r, 0, 0.1f, 0.0);
    EXPECT_FLOAT_EQ(params[5], 2.0f);
    EXPECT_EQ(params[0], 0.0f);
}

std::vector<std::array<uint64_t, 4>> window_rows(const std::vector<m2::SequenceWindow>& windows) {
    std::vector<std::array<uint64_t, 4>> rows;
    for (const auto& w : windows) rows.push_back({w.sequence_index, w.start, w.end, w.loop});
    return rows;
}

TEST(ParticleEmitters, WindowsAndGlobalLengthsStopAtTheFileEnd) {
    M2Writer w;
    std::vector<uint8_t> seqs = sequence(0, 1000, 0);
    for (const auto& more : {sequence(1000, 2000, 0x1), sequence(2000, 3000, 0)}) {
        seqs.insert(seqs.end(), more.begin(), more.end());
    }
    w.array(0x1C, 5, seqs);  // five counted, three stored
    auto bytes = w.bytes();
    bytes.pop_back();        // the third is cut by one byte
    using Rows = std::vector<std::array<uint64_t, 4>>;
    EXPECT_EQ(window_rows(read_sequence_windows(bytes)), (Rows{{0, 0, 1000, 1}, {1, 1000, 2000, 0}}));
    const auto at = static_cast<uint32_t>(bytes.size() + 1 - seqs.size());
    EXPECT_TRUE(sequence_window_next(bytes, 5, at, 1));
    EXPECT_FALSE(sequence_window_next(bytes, 1, at, 1));  // past the count
    EXPECT_FALSE(sequence_window_next(bytes, 5, static_cast<uint32_t>(bytes.size()) + 1, 0));
    // No sequence, or no room for the header's pair: the one endless window.
    const Rows endless{{0, 0, 0xFFFFFFFFu, 1}};
    EXPECT_EQ(window_rows(read_sequence_windows(M2Writer().bytes())), endless);
    EXPECT_EQ(window_rows(read_sequence_windows(std::vector<uint8_t>(35, 0))), endless);

    M2Writer g;
    ByteWriter lengths;
    lengths.u32(100).u32(0).u32(300);
    g.array(0x14, 9, lengths.data());
    auto globals = g.bytes();
    EXPECT_EQ(read_global_sequence_lengths(globals), (std::vector<uint32_t>{100, 0, 300}));
    globals.pop_back();
    EXPECT_EQ(read_global_sequence_lengths(globals), (std::vector<uint32_t>{100, 0}));
    EXPECT_TRUE(read_global_sequence_lengths(std::vector<uint8_t>(27, 0)).empty());
}

TEST(ParticleEmitters, TrackValuesPastTheFileKeepTheRanges) {
    M2Writer w;
    auto header = w.track(1, 0xFFFF, {{0, 1}}, {0, 10}, std::vector<uint8_t>(8, 0));
    const uint32_t at = w.blob(header);
    auto bytes = w.bytes();
    const uint32_t bad = static_cast<uint32_t>(bytes.size()) - 4;
    std::memcpy(bytes.data() + at + 24, &bad, 4);
    const auto track = read_particle_track(bytes, at);
    EXPECT_EQ(track.ranges.size(), 1u);
    EXPECT_TRUE(track.keys.empty());
    EXPECT_TRUE(read_particle_track(bytes, bytes.size() - 10).keys.empty());
    EXPECT_EQ(read_particle_track(bytes, bytes.size() - 10).global_sequence, 0xFFFF);
}

TEST(ParticleEmitters, SplinePointCounts) {
    struct Case { uint32_t count; size_t points; };
    const Case cases[] = {{7, 7}, {6, 7}, {5, 4}, {2, 0}};
    for (const auto& c : cases) {
        M2Writer w;
        ByteWriter pts;
        for (int i = 0; i < 8; ++i) pts.f32(static_cast<float>(i)).f32(0).f32(0);
        const uint32_t at = w.blob(pts.data());
        Emitter e;
        e.u16(0x2A, 3).u32(0x1D4, c.count).u32(0x1D8, at);
        auto bytes = with_emitters(w, {e});
        const auto list = read_particle_emitters(bytes);
        ASSERT_EQ(list.size(), 1u);
        EXPECT_EQ(list[0].shape, EmitterShape::Spline);
        EXPECT_EQ(list[0].spline ? list[0].spline->points.size() : 0u, c.points) << c.count;
    }
}

}  // namespace
}  // namespace korvath::formats
