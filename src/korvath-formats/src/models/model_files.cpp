#include "korvath/formats/models/model_files.hpp"

#include <algorithm>

#include "korvath/formats/models/bone_tracks.hpp"
#include "korvath/m2/header_arrays.hpp"
#include "models/file_bytes.hpp"
#include "game_data/ascii_case.hpp"

namespace korvath::formats {
namespace {

using detail::FileBytes;

std::array<float, 3> add(const std::array<float, 3>& a, const std::array<float, 3>& b) {
    return {a[0] + b[0], a[1] + b[1], a[2] + b[2]};
}

ModelCameraSummary summary_of(const m2::M2Camera& c) {
    ModelCameraSummary s;
    s.lens = c.params;
    s.position = c.position_track.keys.empty() ? c.position_base
                                               : add(c.position_base, c.position_track.keys[0].value.value);
    s.target = c.target_track.keys.empty() ? c.target_base
                                           : add(c.target_base, c.target_track.keys[0].value.value);
    s.roll = c.roll_track.keys.empty() ? 0.0f : c.roll_track.keys[0].value.value;
    return s;
}

template <typename V>
bool same_value(const V& a, const V& b) {
    if constexpr (std::is_same_v<V, float>) {
        return a == b;
    } else {
        for (size_t i = 0; i < a.size(); ++i) {
            if (!(a[i] == b[i])) return false;
        }
        return true;
    }
}

template <typename T>
bool changes(const m2::M2AnimTrack<m2::M2SplineValue<T>>& track) {
    if (track.keys.size() <= 1) return false;
    for (const auto& k : track.keys) {
        if (!same_value(k.value.value, track.keys[0].value.value)) return true;
    }
    return false;
}

using Quat = std::array<float, 4>;

Quat hamilton(const Quat& a, const Quat& b) {
    return {a[3] * b[0] + a[0] * b[3] + a[1] * b[2] - a[2] * b[1],
            a[3] * b[1] - a[0] * b[2] + a[1] * b[3] + a[2] * b[0],
            a[3] * b[2] + a[0] * b[1] - a[1] * b[0] + a[2] * b[3],
            a[3] * b[3] - a[0] * b[0] - a[1] * b[1] - a[2] * b[2]};
}

std::array<float, 3> light_direction(const FileBytes& b, int16_t bone) {
    const auto bones = m2::m2_header_array(b.d, m2::M2Array::Bones).value_or(m2::M2ArrayRef{});
    const uint32_t bone_count = bones.count, bone_offset = bones.offset;
    // A chain of parents visits each bone record of the file at most once before it repeats.
    const uint64_t in_file = bone_offset < b.size() ? (b.size() - bone_offset) / kBoneRecordSize + 1 : 1;
    const uint64_t walk = std::min<uint64_t>(bone_count, in_file);
    std::vector<Quat> rotations;
    int64_t index = bone;
    for (uint64_t steps = 0; steps < walk && index >= 0 && index < bone_count; ++steps) {
        const uint64_t at = bone_offset + kBoneRecordSize * uint64_t(index);
        if (b.fits(at, 68) && b.u32(at + 60) > 0 && b.fits(b.u32(at + 64), 16)) {
            rotations.push_back(b.quat(b.u32(at + 64)));
        }
        if (b.fits(at, 8) && (b.u8(at + 4) & 0x4)) break;
        if (!b.fits(at + 8, 2)) break;
        index = b.i16(at + 8);
    }
    if (rotations.empty()) return {0, 0, 1};
    Quat q = rotations.back();
    for (size_t i = rotations.size() - 1; i-- > 0;) q = hamilton(q, rotations[i]);
    const float x = q[0], y = q[1], z = q[2], w = q[3];
    return {2 * (x * z + w * y), 2 * (y * z - w * x), 1 - 2 * (x * x + y * y)};
}

}  // namespace

std::string model_path_to_m2(std::string_view path) {
    std::string lower = detail::ascii_lower(path);
    if (lower.size() > 3 && (lower.ends_with(".mdx") || lower.ends_with(".mdl"))) {
        lower.resize(lower.size() - 4);
        lower += ".m2";
    }
    return lower;
}

std::optional<ModelCameraSummary> model_camera_summary(std::span<const uint8_t> file, size_t index) {
    const auto cameras = m2::m2_read_cameras(file);
    if (index >= cameras.size()) return std::nullopt;
    return summary_of(cameras[index]);
}

std::vector<CameraRecord> camera_record_reduce(std::span<const m2::M2Camera> cameras) {
    std::vector<CameraRecord> out;
    out.reserve(cameras.size());
    for (const auto& c : cameras) {
        const auto s = summary_of(c);
        CameraRecord r{c.camera_type, s.lens, s.position, s.target, s.roll, nullptr};
        if (changes(c.position_track) || changes(c.target_track) || changes(c.roll_track)) {
            r.animated = std::make_shared<const m2::M2Camera>(c);
        }
        out.push_back(std::move(r));
    }
    return out;
}

std::optional<CameraPose> m2_camera_rest_pose(std::span<const uint8_t> file, size_t camera) {
    const auto cameras = m2::m2_read_cameras(file);
    if (camera >= cameras.size()) return std::nullopt;
    const auto s = summary_of(cameras[camera]);
    return CameraPose{cameras[camera].camera_type, s.lens, s.position, s.target, s.roll};
}

std::vector<ModelLightRecord> model_lights_read(std::span<const uint8_t> file) {
    const FileBytes b{file};
    std::vector<ModelLightRecord> lights;
    const m2::M2Records records = m2::m2_records(file, m2::M2Array::Lights);
    auto first_vec3 = [&](uint64_t rec, uint64_t track, std::array<float, 3> fallback) {
        const uint32_t n = b.u32(rec + track + 20), at = b.u32(rec + track + 24);
        return n > 0 && b.fits(at, 12) ? b.vec3(at) : fallback;
    };
    auto first_f32 = [&](uint64_t rec, uint64_t track, float fallback) {
        const uint32_t n = b.u32(rec + track + 20), at = b.u32(rec + track + 24);
        return n > 0 && b.fits(at, 4) ? b.f32(at) : fallback;
    };
    lights.reserve(records.count);
    for (uint64_t i = 0; i < records.count; ++i) {
        const uint64_t rec = *records.at(i);
        ModelLightRecord l;
        l.type_word = b.u32(rec);
        l.position = b.vec3(rec + 4);
        l.ambient_colour = first_vec3(rec, 16, {1, 1, 1});
        l.ambient_intensity = first_f32(rec, 44, 0.0f);
        l.diffuse_colour = first_vec3(rec, 72, {1, 1, 1});
        l.diffuse_intensity = first_f32(rec, 100, 1.0f);
        l.attenuation_start = first_f32(rec, 128, 0.0f);
        l.attenuation_end = first_f32(rec, 156, 0.0f);
        l.direction = light_direction(b, b.i16(rec + 2));
        const uint32_t vis_n = b.u32(rec + 204), vis_at = b.u32(rec + 208);
        l.hidden = vis_n > 0 && b.fits(vis_at, 1) && b.u8(vis_at) == 0 ? 1 : 0;
        lights.push_back(l);
    }
    return lights;
}

}  // namespace korvath::formats
