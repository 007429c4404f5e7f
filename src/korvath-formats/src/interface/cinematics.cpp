#include "korvath/formats/interface/cinematics.hpp"

#include <algorithm>
#include <cmath>

#include "korvath/m2/header_arrays.hpp"
#include "models/file_bytes.hpp"
#include "tables/table_columns.hpp"
#include "game_data/ascii_case.hpp"

namespace korvath::formats {
namespace {

using detail::column;
using detail::ParseLabel;
using detail::ReadContext;

constexpr uint64_t kSequenceTimes = 12;

struct SequenceRow {
    uint32_t id = 0;
    uint32_t sound_id = 0;
    std::array<uint32_t, 8> cameras{};
};

constexpr detail::TableColumns kSequenceColumns{
    "CinematicSequences", 10,
    column<&SequenceRow::id>(0),
    column<&SequenceRow::sound_id>(1),
    column<&SequenceRow::cameras>(2),
};

using Camera = CinematicCameraRecord;
constexpr detail::TableColumns kCameraColumns{
    "CinematicCamera", 7,
    column<&Camera::id>(0),
    column<&Camera::model>(1),
    column<&Camera::sound_id>(2),
    column<&Camera::origin>(3),
    column<&Camera::facing>(6),
};

struct LoadingScreenRow {
    uint32_t id = 0;
    std::string file;
};

// Field 1, the screen's name, is not read.
constexpr detail::TableColumns kLoadingScreenColumns{
    "LoadingScreens", 3,
    column<&LoadingScreenRow::id>(0),
    column<&LoadingScreenRow::file>(2),
};

template <typename V>
V scale(const V& v, float w) {
    if constexpr (std::is_same_v<V, float>) {
        return v * w;
    } else {
        V out{};
        for (size_t i = 0; i < v.size(); ++i) out[i] = v[i] * w;
        return out;
    }
}

template <typename V>
V sum(std::initializer_list<V> parts) {
    V out{};
    for (const auto& p : parts) {
        if constexpr (std::is_same_v<V, float>) {
            out += p;
        } else {
            for (size_t i = 0; i < out.size(); ++i) out[i] += p[i];
        }
    }
    return out;
}

template <typename V>
std::optional<V> sample(const m2::M2AnimTrack<m2::M2SplineValue<V>>& track, uint32_t t) {
    const auto& keys = track.keys;
    if (keys.empty()) return std::nullopt;
    if (t <= keys.front().time) return keys.front().value.value;
    if (t >= keys.back().time) return keys.back().value.value;
    const auto after = std::upper_bound(keys.begin(), keys.end(), t,
                                        [](uint32_t time, const auto& k) { return time < k.time; });
    const auto& a = *(after - 1);
    const auto& b = *after;
    const float f = a.time < b.time ? static_cast<float>(t - a.time) / static_cast<float>(b.time - a.time) : 0.0f;
    const V& va = a.value.value;
    const V& vb = b.value.value;
    switch (track.interpolation) {
        case 0: return va;
        case 1: return sum<V>({va, scale(sum<V>({vb, scale(va, -1.0f)}), f)});
        case 2: {
            const float r = 1.0f - f;
            return sum<V>({scale(va, r * r * r), scale(a.value.out_tangent, 3 * f * r * r),
                           scale(b.value.in_tangent, 3 * f * f * r), scale(vb, f * f * f)});
        }
        default: {
            const float f2 = f * f, f3 = f2 * f;
            return sum<V>({scale(va, 2 * f3 - 3 * f2 + 1), scale(a.value.out_tangent, f3 - 2 * f2 + f),
                           scale(vb, -2 * f3 + 3 * f2), scale(b.value.in_tangent, f3 - f2)});
        }
    }
}

std::array<float, 3> place(const PlayableCinematicCamera& c, const std::array<float, 3>& p) {
    return {p[0] * c.facing_cos - p[1] * c.facing_sin + c.origin[0],
            p[0] * c.facing_sin + p[1] * c.facing_cos + c.origin[1], p[2] + c.origin[2]};
}

}  // namespace

Result<CinematicCatalog> cinematics_load(const GameData& data) {
    auto sequences =
        KORVATH_TRY(detail::load_table(data, kSequenceColumns, ReadContext::FullPath, ParseLabel::Bare));
    CinematicCatalog c;
    for (const auto& row : sequences) {
        if (!row.u32(0)) continue;
        const auto r = detail::read_record(kSequenceColumns, sequences, row);
        CinematicSequenceRecord s{{}, r.sound_id};
        // The cameras are the leading run that is not 0.
        for (uint32_t camera : r.cameras) {
            if (camera == 0) break;
            s.cameras.push_back(camera);
        }
        c.sequences.insert_or_assign(r.id, std::move(s));
    }
    auto cameras =
        KORVATH_TRY(detail::load_table(data, kCameraColumns, ReadContext::FullPath, ParseLabel::Bare));
    c.cameras = detail::records_by_id(kCameraColumns, cameras);
    return c;
}

std::vector<const CinematicCameraRecord*> cinematic_sequence_cameras(const CinematicCatalog& c, uint32_t sequence) {
    std::vector<const CinematicCameraRecord*> out;
    const auto* s = detail::find_or_null(c.sequences, sequence);
    if (!s) return out;
    for (uint32_t id : s->cameras) {
        if (const auto* cam = detail::find_or_null(c.cameras, id)) out.push_back(cam);
    }
    return out;
}

std::string cinematic_camera_model_path(std::string_view model) {
    const size_t dot = model.rfind('.');
    if (dot != std::string_view::npos) {
        const std::string ext = detail::ascii_lower(model.substr(dot + 1));
        if (ext == "m2" || ext == "mdx" || ext == "mdl") return fmt::format("{}.m2", model.substr(0, dot));
    }
    return fmt::format("{}.m2", model);
}

Result<PlayableCinematicCamera> cinematic_camera_from_model(std::span<const uint8_t> file,
                                                            const CinematicCameraRecord& record) {
    auto cameras = m2::m2_read_cameras(file);
    if (cameras.empty()) return fail(ErrorKind{"CinematicError", 0}, "model carries no camera record");
    PlayableCinematicCamera p;
    p.camera = std::move(cameras.front());
    // Sequence 0 times the camera when its id, start and end (12 bytes) lie inside the file.
    if (const auto at = m2::m2_records(file, m2::M2Array::Sequences, kSequenceTimes).at(0)) {
        const detail::FileBytes b{file};
        p.start_ms = b.u32(*at + 4);
        const uint32_t end = b.u32(*at + 8);
        p.length_ms = end < p.start_ms ? 0 : end - p.start_ms;
    } else {
        const auto& pos = p.camera.position_track.keys;
        const auto& tgt = p.camera.target_track.keys;
        p.length_ms = std::max(pos.empty() ? 0u : pos.back().time, tgt.empty() ? 0u : tgt.back().time);
    }
    p.facing_sin = std::sin(record.facing);
    p.facing_cos = std::cos(record.facing);
    p.id = record.id;
    p.sound_id = record.sound_id;
    p.origin = record.origin;
    p.fov = p.camera.params[0];
    p.far_clip = p.camera.params[1];
    p.near_clip = p.camera.params[2];
    return p;
}

Result<PlayableCinematicCamera> cinematic_camera_load(const GameData& data, const CinematicCameraRecord& record) {
    const std::string path = cinematic_camera_model_path(record.model);
    auto bytes = KORVATH_TRY_CTX(game_data_read_file(data, path), fmt::format("reading cinematic camera model {}", path));
    return KORVATH_TRY_CTX(cinematic_camera_from_model(bytes, record), fmt::format("parsing {}", path));
}

CinematicPose cinematic_camera_pose(const PlayableCinematicCamera& c, uint32_t time_ms) {
    const uint64_t sum_t = uint64_t{time_ms} + c.start_ms;
    const uint32_t t = sum_t > UINT32_MAX ? UINT32_MAX : static_cast<uint32_t>(sum_t);
    auto p = c.camera.position_base;
    auto q = c.camera.target_base;
    if (auto d = camera_track_sample_vec3(c.camera.position_track, t)) {
        for (int i = 0; i < 3; ++i) p[i] += (*d)[i];
    }
    if (auto d = camera_track_sample_vec3(c.camera.target_track, t)) {
        for (int i = 0; i < 3; ++i) q[i] += (*d)[i];
    }
    return {place(c, p), place(c, q), camera_track_sample_scalar(c.camera.roll_track, t).value_or(0.0f)};
}

std::optional<std::array<float, 3>> camera_track_sample_vec3(const m2::M2AnimTrack<m2::M2SplineValue<m2::Vec3>>& track,
                                                             uint32_t time_ms) {
    return sample(track, time_ms);
}

std::optional<float> camera_track_sample_scalar(const m2::M2AnimTrack<m2::M2SplineValue<float>>& track,
                                                uint32_t time_ms) {
    return sample(track, time_ms);
}

Result<LoadingScreenCatalog> loading_screens_load(const GameData& data) {
    auto table =
        KORVATH_TRY(detail::load_table(data, kLoadingScreenColumns, ReadContext::FullPath, ParseLabel::Bare));
    LoadingScreenCatalog c;
    for (const auto& row : table) {
        if (!row.u32(0)) continue;
        auto screen = detail::read_record(kLoadingScreenColumns, table, row);
        // A row without a file name leaves an earlier row of its id in place.
        if (!screen.file.empty()) c.insert_or_assign(screen.id, std::move(screen.file));
    }
    return c;
}

std::optional<std::string_view> loading_screen_file(const LoadingScreenCatalog& c, uint32_t id) {
    const auto* f = detail::find_or_null(c, id);
    if (!f) return std::nullopt;
    return std::string_view(*f);
}

}  // namespace korvath::formats
