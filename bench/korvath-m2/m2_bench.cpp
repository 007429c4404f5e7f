// Parsing a character-sized model and sampling prepared key tracks per frame.
#include <benchmark/benchmark.h>

#include "korvath/m2/key_track.hpp"
#include "korvath/m2/model.hpp"
#include "korvath/testing/byte_writer.hpp"
#include "korvath/testing/m2/m2_writer.hpp"

namespace {

using namespace korvath;

std::vector<uint8_t> model() {
    testing::M2Writer w;
    testing::ByteWriter verts, bones, colors;
    for (int i = 0; i < 4000; ++i) verts.f32(1).f32(2).f32(3).u32(0x000000FF).u32(0).f32(0).f32(0).f32(1).f32(0.5f).f32(0.5f).zeros(8);
    for (int i = 0; i < 120; ++i) bones.u32(i).u32(0).u16(i ? i - 1 : 0xFFFF).u16(0).zeros(84).f32(0).f32(0).f32(0);
    for (int i = 0; i < 16; ++i) {
        colors.bytes(w.track(1, 0xFFFF, {{0, 9}}, {0, 100, 200, 300, 400, 500, 600, 700, 800, 900}, std::vector<uint8_t>(120, 0)));
        colors.bytes(w.track_i16({0, 500, 1000}, {0, 32767, 0}));
    }
    w.array(0x44, 4000, verts.data());
    w.array(0x34, 120, bones.data());
    w.array(0x54, 16, colors.data());
    return w.bytes();
}

void BM_M2Parse(benchmark::State& state) {
    const auto bytes = model();
    for (auto _ : state) {
        auto m = m2::m2_parse(bytes);
        benchmark::DoNotOptimize(m);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(BM_M2Parse)->Unit(benchmark::kMicrosecond);

void BM_KeyTrackSample(benchmark::State& state) {
    m2::KeyTrack t;
    for (int i = 0; i < 32; ++i) t.keys.push_back({static_cast<float>(i) * 0.1f, static_cast<float>(i)});
    t.duration = 3.2f;
    t.loop = true;
    float time = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(m2::key_track_sample_scalar(t, time, 1.0f));
        time += 0.0137f;
    }
}
BENCHMARK(BM_KeyTrackSample);

}  // namespace
