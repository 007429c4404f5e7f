#include <cmath>

#include "korvath/formats/models/records.hpp"
#include "korvath/m2/header_arrays.hpp"
#include "korvath/m2/model.hpp"
#include "models/file_bytes.hpp"

namespace korvath::formats {
namespace {

using detail::FileBytes;

// The stand sequence: the one the sequence lookup's first entry names, else sequence 0; none
// without sequences or a header too short to tell.
std::optional<uint32_t> stand_sequence(std::span<const uint8_t> file) {
    const auto list = m2::m2_header_array(file, m2::M2Array::Sequences);
    if (!list || list->count == 0) return std::nullopt;
    if (const auto entry = m2::m2_sequence_lookup(file, 0)) {
        return *entry == 0xFFFF || *entry >= list->count ? 0 : *entry;
    }
    return 0;
}

// The sequence record's offset when it fits up to its bounds' maximum z (the last 8 bytes of
// the record may be cut).
std::optional<uint64_t> sequence_bounds(std::span<const uint8_t> file, uint32_t sequence) {
    return m2::m2_records(file, m2::M2Array::Sequences, 60).at(sequence);
}

}  // namespace

Result<ModelMetrics> m2_model_metrics(std::span<const uint8_t> file) {
    auto model = m2::m2_parse(file);
    if (!model) return fail(model.error().kind(), "parsing M2: {}", model.error());
    ModelMetrics m;
    m.attachment_z = model->slot17_attachment_z;
    m.sphere_radius = model->bounds_radius;
    m.bounds_min = model->bounds_min;
    m.bounds_max = model->bounds_max;
    for (const auto& v : model->vertices) {
        const auto& p = v.position;
        const float r = std::sqrt(p[0] * p[0] + p[1] * p[1] + p[2] * p[2]);
        if (r > m.vertex_radius) m.vertex_radius = r;  // a NaN never wins
    }

    const FileBytes b{file};
    const auto stand = stand_sequence(file);
    const auto stand_at = stand ? sequence_bounds(file, *stand) : std::nullopt;
    float dx = m.bounds_max[0] - m.bounds_min[0], dy = m.bounds_max[1] - m.bounds_min[1];
    float dz = m.bounds_max[2] - m.bounds_min[2], top = m.bounds_max[2];
    if (stand_at) {
        dx = b.f32(*stand_at + 48) - b.f32(*stand_at + 36);
        dy = b.f32(*stand_at + 52) - b.f32(*stand_at + 40);
        dz = b.f32(*stand_at + 56) - b.f32(*stand_at + 44);
        top = b.f32(*stand_at + 56);
    }
    m.scale_figure = dx == 0.0f && dy == 0.0f ? 1.2f : std::sqrt(0.5f * std::sqrt(dx * dx + dy * dy));
    m.height = dz > 0.0f ? dz : 0.0f;

    // The lowering: how far the top of sequence lookup slot 42's sequence lies below the stand's.
    const auto entry = stand ? m2::m2_sequence_lookup(file, 42) : std::nullopt;
    if (entry && *entry != 0xFFFF && *entry < m2::m2_header_array(file, m2::M2Array::Sequences)->count) {
        if (const auto at = sequence_bounds(file, *entry)) {
            const float lowering = top - b.f32(*at + 56);
            m.lowering = lowering > 0.0f ? lowering : 0.0f;
        }
    }
    return m;
}

std::optional<CameraPose> m2_portrait_camera(std::span<const uint8_t> file) {
    const auto lookup = m2::m2_read_camera_lookup(file);
    if (lookup.empty()) return std::nullopt;
    return m2_camera_rest_pose(file, lookup[0]);
}

std::vector<CameraRecord> m2_cameras(std::span<const uint8_t> file) {
    return camera_record_reduce(m2::m2_read_cameras(file));
}

float step_4_12_32(float x) {
    if (x <= 4.0f) return 4.0f;
    if (x <= 12.0f) return 12.0f;
    return 32.0f;
}

}  // namespace korvath::formats
