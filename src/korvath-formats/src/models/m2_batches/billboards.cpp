#include "korvath/formats/models/bone_tracks.hpp"
#include "korvath/formats/models/m2_batches.hpp"
#include "korvath/m2/header_arrays.hpp"
#include "models/file_bytes.hpp"

namespace korvath::formats {
namespace {

using detail::FileBytes;

// The byte offset of a bone's record when the bone is below the bone count and the record's
// first `need` bytes lie in the file.
std::optional<uint64_t> bone_record(std::span<const uint8_t> file, uint32_t bone, uint64_t need) {
    return m2::m2_records(file, m2::M2Array::Bones, need).at(bone);
}

}  // namespace

std::vector<uint32_t> m2_map_skin_indices(std::span<const uint16_t> slice, const m2::M2View& skin,
                                          const m2::M2File& model) {
    std::vector<uint32_t> out;
    out.reserve(slice.size());
    for (uint16_t s : slice) {
        if (s < skin.vertex_indices.size() && skin.vertex_indices[s] < model.vertices.size()) {
            out.push_back(skin.vertex_indices[s]);
        }
    }
    return out;
}

size_t m2_map_skin_triangle(std::span<const uint16_t, 3> triangle, std::span<const uint16_t> skin_vertices,
                            size_t model_vertex_count, std::array<uint32_t, 3>& out) {
    size_t n = 0;
    for (uint16_t s : triangle) {
        if (s < skin_vertices.size() && skin_vertices[s] < model_vertex_count) out[n++] = skin_vertices[s];
    }
    return n;
}

std::vector<uint8_t> m2_rigid_bone_flags(const m2::M2File& model, const m2::M2View& skin) {
    const size_t bone_count = model.bones.size();
    std::vector<uint8_t> rigid(bone_count, 1);
    auto clear = [&](uint8_t bone) {
        if (bone < bone_count) rigid[bone] = 0;
    };
    for (const m2::M2Vertex& v : model.vertices) {
        for (int s = 0; s < 4; ++s) {
            if (v.bone_weights[s] >= 1 && v.bone_weights[s] <= 254) clear(v.bone_indices[s]);
        }
    }
    for (size_t t = 0; t + 2 < skin.triangles.size(); t += 3) {
        std::array<uint32_t, 3> mapped{};
        const std::span<const uint16_t, 3> triangle(skin.triangles.data() + t, 3);
        if (m2_map_skin_triangle(triangle, skin.vertex_indices, model.vertices.size(), mapped) != 3) continue;
        const m2::M2Vertex* corner[3] = {&model.vertices[mapped[0]], &model.vertices[mapped[1]],
                                         &model.vertices[mapped[2]]};
        int whole[3];
        for (int k = 0; k < 3; ++k) {
            whole[k] = -1;
            for (int s = 0; s < 4; ++s) {
                if (corner[k]->bone_weights[s] == 255) {
                    whole[k] = corner[k]->bone_indices[s];
                    break;
                }
            }
        }
        if (whole[0] >= 0 && whole[0] == whole[1] && whole[1] == whole[2]) continue;
        for (const auto* v : corner) {
            for (int s = 0; s < 4; ++s) {
                if (v->bone_weights[s] != 0) clear(v->bone_indices[s]);
            }
        }
    }
    return rigid;
}

std::optional<std::vector<m2::M2Key<m2::Vec3>>> m2_read_vec3_keys(std::span<const uint8_t> file, uint64_t count,
                                                                  uint64_t time_offset, uint64_t value_offset) {
    const FileBytes b{file};
    if (!b.fits_array(time_offset, count, 4) || !b.fits_array(value_offset, count, 12)) return std::nullopt;
    std::vector<m2::M2Key<m2::Vec3>> keys;
    keys.reserve(count);
    for (uint64_t i = 0; i < count; ++i) keys.push_back({b.u32(time_offset + 4 * i), b.vec3(value_offset + 12 * i)});
    return keys;
}

std::optional<BoneTranslationClip> m2_bone_translation_clip(std::span<const uint8_t> file, uint32_t bone,
                                                            const BatchSequenceWindow& span) {
    const FileBytes b{file};
    if (span.start >= span.end) return std::nullopt;
    const auto at = bone_record(file, bone, 12 + 28);  // up to the translation track header's end
    if (!at) return std::nullopt;
    if (b.i16(*at + 14) != -1) return std::nullopt;
    const uint64_t times = b.u32(*at + 24), time_at = b.u32(*at + 28);
    const uint64_t values = b.u32(*at + 32), value_at = b.u32(*at + 36);
    if (times == 0 || values < times || !b.fits_array(time_at, times, 4)) return std::nullopt;
    BoneTranslationClip clip;
    for (uint64_t i = 0; i < times; ++i) {
        const uint32_t t = b.u32(time_at + 4 * i);
        if (t < span.start || t > span.end) continue;
        if (!b.fits(value_at + 12 * i, 12)) return std::nullopt;
        clip.keys.push_back({t - span.start, b.vec3(value_at + 12 * i)});
    }
    if (clip.keys.size() < 2) return std::nullopt;
    clip.animation_id = span.animation_id;
    clip.duration = span.end - span.start;
    clip.interpolated = b.u16(*at + 12) != 0;
    return clip;
}

std::vector<BoneTranslationClip> m2_bone_translation_clips(std::span<const BatchSequenceWindow> spans,
                                                           std::span<const uint8_t> file, uint32_t bone) {
    std::vector<BoneTranslationClip> clips;
    for (const auto& span : spans) {
        if (auto clip = m2_bone_translation_clip(file, bone, span)) clips.push_back(std::move(*clip));
    }
    return clips;
}

std::optional<LoopScaleKeys> m2_bone_loop_scale(std::span<const uint8_t> file, uint32_t bone) {
    const FileBytes b{file};
    const auto at = bone_record(file, bone, 68 + 28);  // up to the scale track header's end
    if (!at) return std::nullopt;
    const uint16_t loop = b.u16(*at + 70);
    const uint64_t times = b.u32(*at + 80), values = b.u32(*at + 88);
    if (loop == 0xFFFF || times < 2 || values < times) return std::nullopt;
    const auto length = global_sequence_length(file, loop);
    if (!length) return std::nullopt;
    auto keys = m2_read_vec3_keys(file, times, b.u32(*at + 84), b.u32(*at + 92));
    if (!keys) return std::nullopt;
    return LoopScaleKeys{std::move(*keys), *length, b.u16(*at + 68) != 0};
}

}  // namespace korvath::formats
