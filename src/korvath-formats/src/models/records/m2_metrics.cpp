#include <cmath>

#include "korvath/formats/models/records.hpp"
#include "korvath/m2/model.hpp"
#include "models/file_bytes.hpp"
#include "models/m2_header.hpp"

namespace korvath::formats {
namespace {

using detail::FileBytes;
using detail::kSequenceRecordSize;

// The stand sequence: the one the sequence lookup's first entry names, else sequence 0; none
// without sequences or a header too short to tell.
std::optional<uint32_t> stand_sequence(const FileBytes& b) {
    if (b.size() < 32 || b.u32(28) == 0) return std::nullopt;
    const uint32_t count = b.u32(28);
    if (b.size() < 36) return std::nullopt;
    if (b.size() >= 44 && b.u32(36) != 0 && b.fits(b.u32(40), 2)) {
        const uint16_t entry = b.u16(b.u32(40));
        return entry == 0xFFFF || entry >= count ? 0 : entry;
    }
    return 0;
}

// The sequence record's offset when it fits up to its bounds' maximum z.
std::optional<uint64_t> sequence_bounds(const FileBytes& b, uint32_t sequence) {
    const uint64_t at = uint64_t{b.u32(32)} + kSequenceRecordSize * sequence;
    if (!b.fits(at, 60)) return std::nullopt;
    return at;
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
    const auto stand = stand_sequence(b);
    const auto stand_at = stand ? sequence_bounds(b, *stand) : std::nullopt;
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

    if (stand && b.u32(36) >= 43) {
        const uint64_t entry_at = uint64_t{b.u32(40)} + 2 * 42;
        if (b.fits(entry_at, 2)) {
            const uint16_t entry = b.u16(entry_at);
            if (entry != 0xFFFF && entry < b.u32(28)) {
                if (const auto at = sequence_bounds(b, entry)) {
                    const float lowering = top - b.f32(*at + 56);
                    m.lowering = lowering > 0.0f ? lowering : 0.0f;
                }
            }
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
