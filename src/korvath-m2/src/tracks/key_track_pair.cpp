#include "korvath/m2/key_track_pair.hpp"

#include <cmath>

namespace korvath::m2 {

float key_track_time(const KeyTrack& track, float time, double global_time) {
    if (track.global && track.duration > 0)
        return static_cast<float>(std::fmod(global_time, static_cast<double>(track.duration)));
    return time;
}

float model_track_pair_value(const std::vector<KeyTrackPair>& pairs, bool use_index, size_t index,
                             float time, double global_time) {
    const KeyTrackPair* pair = nullptr;
    if (use_index && index < pairs.size()) {
        pair = &pairs[index];
    } else if (!pairs.empty()) {
        pair = &pairs.front();
    }
    if (!pair) return 1.0f;
    auto contribution = [&](const std::optional<KeyTrack>& t) {
        if (!t) return 1.0f;
        return key_track_sample_scalar(*t, key_track_time(*t, time, global_time), 1.0f);
    };
    return contribution(pair->a) * contribution(pair->b);
}

std::optional<std::vector<KeyTrackPair>> track_pairs_if_any(std::vector<KeyTrackPair> pairs) {
    for (const auto& p : pairs)
        if (p.a || p.b) return pairs;
    return std::nullopt;
}

}  // namespace korvath::m2
