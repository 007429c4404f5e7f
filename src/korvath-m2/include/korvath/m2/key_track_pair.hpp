#pragma once
// Pairs of prepared scalar tracks of a render batch (e.g. a colour's alpha and a transparency),
// evaluated together as one factor.

#include <optional>
#include <vector>

#include "korvath/m2/key_track.hpp"

namespace korvath::m2 {

struct KeyTrackPair {
    std::optional<KeyTrack> a;
    std::optional<KeyTrack> b;
};

// The product of the two tracks of one pair (the pair at `index` when `use_index` holds and it is
// in range, else the first); an absent track counts 1. Global tracks run on `global_time`.
float model_track_pair_value(const std::vector<KeyTrackPair>& pairs, bool use_index, size_t index,
                             float time, double global_time);

// The list when any pair holds a track, else none.
std::optional<std::vector<KeyTrackPair>> track_pairs_if_any(std::vector<KeyTrackPair> pairs);

// The time at which a track is sampled: the global clock modulo the duration for a global track
// of positive duration, else the time inside the sequence.
float key_track_time(const KeyTrack& track, float time, double global_time);

}  // namespace korvath::m2
