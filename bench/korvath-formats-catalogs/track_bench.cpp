// Sampling key tracks (looped and clamped) and evaluating bone rotations of a clip.

#include <cmath>

#include <benchmark/benchmark.h>

#include "korvath/formats/models/anim.hpp"
#include "korvath/m2/key_track.hpp"

namespace {

korvath::m2::KeyTrack scalar_track(bool loop) {
    korvath::m2::KeyTrack t;
    for (int i = 0; i < 32; ++i) t.keys.push_back({i * 0.1f, static_cast<float>(i % 5)});
    t.duration = 3.2f;
    t.loop = loop;
    return t;
}

void BM_KeyTrackSamples(benchmark::State& state) {
    const auto looped = scalar_track(true);
    const auto clamped = scalar_track(false);
    for (auto _ : state) {
        float sum = 0.0f;
        for (int i = 0; i < 5'000'000; ++i) {
            const float t = static_cast<float>(i % 1000) * 0.0071f;
            sum += korvath::m2::key_track_sample_scalar(looped, t, 0.0f);
            sum += korvath::m2::key_track_sample_scalar(clamped, t, 0.0f);
        }
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * 10'000'000);
}
BENCHMARK(BM_KeyTrackSamples)->Unit(benchmark::kMillisecond);

void BM_BoneTrackEvaluations(benchmark::State& state) {
    korvath::m2::KeyTrackQuat rotation;
    for (int i = 0; i < 24; ++i) rotation.keys.push_back({i * 0.125f, {0, 0, std::sin(i * 0.1f), std::cos(i * 0.1f)}});
    rotation.duration = 3.0f;
    rotation.loop = true;
    korvath::m2::KeyTrackVec3 translation;
    for (int i = 0; i < 24; ++i) translation.keys.push_back({i * 0.125f, {float(i), 0, 0}});
    translation.duration = 3.0f;
    translation.loop = true;
    for (auto _ : state) {
        float sum = 0.0f;
        for (int i = 0; i < 1'000'000; ++i) {
            const float t = static_cast<float>(i % 997) * 0.013f;
            sum += korvath::m2::key_track_sample_vec4(rotation, t)[3];
            sum += korvath::m2::key_track_sample_vec3(translation, t)[0];
        }
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * 1'000'000);
}
BENCHMARK(BM_BoneTrackEvaluations)->Unit(benchmark::kMillisecond);

void BM_BoneWindowKeys(benchmark::State& state) {
    korvath::m2::M2AnimTrack<korvath::m2::Vec3> track;
    track.interpolation = 1;
    track.global_sequence = 0xFFFF;
    for (uint32_t i = 0; i < 256; ++i) track.keys.push_back({i * 40, {float(i), 0, 0}});
    for (auto _ : state) {
        auto keys = korvath::formats::bone_window_keys_vec3(track, 0, 1010, 5030);
        benchmark::DoNotOptimize(keys);
    }
}
BENCHMARK(BM_BoneWindowKeys);

}  // namespace
