#include "korvath/formats/particles/emitter_tracks.hpp"

#include <cmath>
#include <limits>

namespace korvath::formats {
namespace {

const m2::KeyTrack* entry_of(const ScalarTracks& tracks, std::optional<size_t> sequence,
                             size_t bound) {
    const size_t index = sequence && *sequence < bound ? *sequence : 0;
    if (index >= tracks.size() || !tracks[index]) return nullptr;
    return &*tracks[index];
}

float sample_entry(const m2::KeyTrack* track, float fallback, float sequence_time,
                   double global_clock) {
    if (!track) return fallback;
    float time = sequence_time;
    if (track->global && track->duration > 0.0f) {
        time = static_cast<float>(std::fmod(global_clock, static_cast<double>(track->duration)));
    }
    return m2::key_track_sample_scalar(*track, time, fallback);
}

float sample_param(const ScalarTracks& tracks, float fallback, std::optional<size_t> sequence,
                   float sequence_time, double global_clock) {
    return sample_entry(entry_of(tracks, sequence, tracks.size()), fallback, sequence_time,
                        global_clock);
}

template <typename V>
bool same_value(const V& a, const V& b) {
    for (size_t i = 0; i < a.size(); ++i) {
        if (!(a[i] == b[i])) return false;  // NaN never equal
    }
    return true;
}

template <typename V>
bool same_track(const m2::BasicKeyTrack<V>& a, const m2::BasicKeyTrack<V>& b) {
    if (!(a.duration == b.duration) || a.step != b.step || a.loop != b.loop ||
        a.global != b.global || a.keys.size() != b.keys.size()) {
        return false;
    }
    for (size_t i = 0; i < a.keys.size(); ++i) {
        if (!(a.keys[i].time == b.keys[i].time) || !same_value(a.keys[i].value, b.keys[i].value)) {
            return false;
        }
    }
    return true;
}

template <typename V>
const m2::BasicKeyTrack<V>* shared_first(const m2::SequenceTracks<V>& tracks) {
    if (tracks.empty()) return nullptr;
    for (const auto& t : tracks) {
        if (!t) return nullptr;
    }
    const auto& first = *tracks.front();
    for (const auto& t : tracks) {
        if (!same_track(first, *t)) return nullptr;  // also refuses a NaN in the first
    }
    return &first;
}

// The largest key value over every present entry, from `start`, NaN passed over.
float max_key_value(const ScalarTracks& tracks, float start, bool* any_key) {
    float best = start;
    for (const auto& t : tracks) {
        if (!t) continue;
        for (const auto& k : t->keys) {
            if (any_key) *any_key = true;
            if (k.value > best) best = k.value;
        }
    }
    return best;
}

}  // namespace

ScalarTracks scalar_sequence_tracks(const m2::M2AnimTrack<float>& raw,
                                    std::span<const std::optional<m2::SequenceWindow>> windows,
                                    std::span<const uint32_t> global_sequences) {
    ScalarTracks tracks;
    tracks.reserve(windows.size());
    for (const auto& w : windows) tracks.push_back(m2::key_track_build_scalar(raw, global_sequences, w));
    return tracks;
}

EmitterRateTracks emitter_rate_tracks_build(
    const m2::M2AnimTrack<float>& emission_rate, const m2::M2AnimTrack<float>& enabled,
    std::span<const std::optional<m2::SequenceWindow>> windows,
    std::span<const uint32_t> global_sequences) {
    EmitterRateTracks out;
    out.emission_rate = scalar_sequence_tracks(emission_rate, windows, global_sequences);
    out.enabled = scalar_sequence_tracks(enabled, windows, global_sequences);
    out.window_loops.reserve(windows.size());
    for (const auto& w : windows) out.window_loops.push_back(!w ? 2 : w->loop ? 1 : 0);
    return out;
}

float emitter_rate_at(const ParticleEmitterRecord& e, std::optional<size_t> sequence,
                      float sequence_time, double global_clock) {
    const float v = sample_entry(entry_of(e.emission_rate, sequence, e.window_loops.size()), 0.0f,
                                 sequence_time, global_clock);
    return v > 0.0f ? v : 0.0f;  // NaN reads as 0 too
}

bool emitter_enabled_at(const ParticleEmitterRecord& e, std::optional<size_t> sequence,
                        float sequence_time, double global_clock) {
    return sample_entry(entry_of(e.enabled, sequence, e.window_loops.size()), 1.0f, sequence_time,
                        global_clock) > 0.5f;
}

std::array<float, 9> emitter_params_at(const ParticleEmitterRecord& e,
                                       std::optional<size_t> sequence, float sequence_time,
                                       double global_clock) {
    const ScalarTracks* tracks[9] = {&e.emission_speed, &e.speed_variation, &e.vertical_range,
                                     &e.horizontal_range, &e.gravity, &e.lifespan,
                                     &e.area_length, &e.area_width, &e.z_source};
    std::array<float, 9> out{};
    for (size_t i = 0; i < 9; ++i) {
        const float fallback = i == 5 ? 1.0f : 0.0f;
        out[i] = sample_param(*tracks[i], fallback, sequence, sequence_time, global_clock);
    }
    return out;
}

float emitter_max_rate(const ScalarTracks& emission_rate) {
    return max_key_value(emission_rate, 0.0f, nullptr);
}

float emitter_max_lifespan(const ScalarTracks& lifespan) {
    bool any = false;
    const float best = max_key_value(lifespan, 0.0f, &any);
    return any ? best : 1.0f;
}

float key_track_max_value(const m2::KeyTrack& track) {
    float best = std::numeric_limits<float>::lowest();
    for (const auto& k : track.keys) {
        if (k.value > best) best = k.value;
    }
    return best;
}

float key_track_sample_scalar_or_one(const m2::KeyTrack& track, float time) {
    return m2::key_track_sample_scalar(track, time, 1.0f);
}

const m2::KeyTrackVec2* sequence_tracks_shared_vec2(const m2::SequenceTracks<m2::Vec2>& tracks) {
    return shared_first(tracks);
}

const m2::KeyTrackVec3* sequence_tracks_shared_vec3(const m2::SequenceTracks<m2::Vec3>& tracks) {
    return shared_first(tracks);
}

m2::Vec3 vec3_lerp(const m2::Vec3& a, const m2::Vec3& b, float t) {
    return {a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t, a[2] + (b[2] - a[2]) * t};
}

std::optional<size_t> chain_first_present(std::span<const ChainEntry> entries, uint16_t start) {
    int64_t index = start;
    for (size_t visits = 0; visits <= entries.size(); ++visits) {
        if (index < 0 || static_cast<uint64_t>(index) >= entries.size()) return std::nullopt;
        const auto& e = entries[static_cast<size_t>(index)];
        if (e.kind != 0xFF) return static_cast<size_t>(index);
        index = e.next;
    }
    return std::nullopt;
}

}  // namespace korvath::formats
