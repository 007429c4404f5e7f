#pragma once
// Texture animation of a render batch as prepared key tracks, resolved through the model's
// texture transform lookup.

#include <cstdint>
#include <optional>
#include <span>

#include "korvath/m2/key_track.hpp"
#include "korvath/m2/model.hpp"

namespace korvath::m2 {

std::optional<KeyTrackVec2> texture_transform_translation_track(
    const M2File& model, uint16_t lookup_index, const std::optional<SequenceWindow>& window);

// One entry per window; none when every entry is absent (or the lookup does not resolve).
std::optional<SequenceTracks<Vec2>> texture_transform_translation_tracks(
    const M2File& model, uint16_t lookup_index, std::span<const std::optional<SequenceWindow>> windows);
std::optional<SequenceTracks<Quat>> texture_transform_rotation_tracks(
    const M2File& model, uint16_t lookup_index, std::span<const std::optional<SequenceWindow>> windows);
std::optional<SequenceTracks<Vec2>> texture_transform_scale_tracks(
    const M2File& model, uint16_t lookup_index, std::span<const std::optional<SequenceWindow>> windows);

}  // namespace korvath::m2
