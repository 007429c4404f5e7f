#include "korvath/m2/texture_transform_tracks.hpp"

namespace korvath::m2 {

namespace {

const M2TextureTransform* resolve(const M2File& model, uint16_t lookup_index) {
    if (lookup_index >= model.texture_transform_lookup.size()) return nullptr;
    const uint16_t index = model.texture_transform_lookup[lookup_index];
    if (index >= model.texture_transforms.size()) return nullptr;
    return &model.texture_transforms[index];
}

template <typename V, typename Raw, typename Build>
std::optional<SequenceTracks<V>> per_window(const Raw& raw, std::span<const uint32_t> globals,
                                            std::span<const std::optional<SequenceWindow>> windows,
                                            Build build) {
    SequenceTracks<V> out;
    out.reserve(windows.size());
    bool any = false;
    for (const auto& w : windows) {
        out.push_back(build(raw, globals, w));
        any = any || out.back().has_value();
    }
    if (!any) return std::nullopt;
    return out;
}

}  // namespace

std::optional<KeyTrackVec2> texture_transform_translation_track(
    const M2File& model, uint16_t lookup_index, const std::optional<SequenceWindow>& window) {
    const M2TextureTransform* t = resolve(model, lookup_index);
    if (!t || t->translation.keys.empty()) return std::nullopt;
    return key_track_build_vec2_zero(m2_track_xy(t->translation), model.global_sequences, window);
}

std::optional<SequenceTracks<Vec2>> texture_transform_translation_tracks(
    const M2File& model, uint16_t lookup_index, std::span<const std::optional<SequenceWindow>> windows) {
    const M2TextureTransform* t = resolve(model, lookup_index);
    if (!t) return std::nullopt;
    return per_window<Vec2>(m2_track_xy(t->translation), model.global_sequences, windows,
                            key_track_build_vec2_zero);
}

std::optional<SequenceTracks<Quat>> texture_transform_rotation_tracks(
    const M2File& model, uint16_t lookup_index, std::span<const std::optional<SequenceWindow>> windows) {
    const M2TextureTransform* t = resolve(model, lookup_index);
    if (!t) return std::nullopt;
    return per_window<Quat>(t->rotation, model.global_sequences, windows, key_track_build_quat);
}

std::optional<SequenceTracks<Vec2>> texture_transform_scale_tracks(
    const M2File& model, uint16_t lookup_index, std::span<const std::optional<SequenceWindow>> windows) {
    const M2TextureTransform* t = resolve(model, lookup_index);
    if (!t) return std::nullopt;
    return per_window<Vec2>(m2_track_xy(t->scaling), model.global_sequences, windows,
                            key_track_build_vec2_one);
}

}  // namespace korvath::m2
