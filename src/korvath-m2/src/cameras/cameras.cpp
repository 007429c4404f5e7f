#include "korvath/m2/camera.hpp"

#include "bytes.hpp"

namespace korvath::m2 {

namespace {

constexpr uint64_t kCameraRecord = 124;

std::vector<uint16_t> read_u16_list(std::span<const uint8_t> file, uint64_t min_size,
                                    uint64_t header_at) {
    detail::Bytes b{file};
    std::vector<uint16_t> out;
    if (b.size() < min_size) return out;
    const uint64_t count = b.u32(header_at), offset = b.u32(header_at + 4);
    const uint64_t n = b.fitting(offset, count, 2);
    out.reserve(n);
    for (uint64_t i = 0; i < n; ++i) out.push_back(b.u16(offset + 2 * i));
    return out;
}

}  // namespace

std::vector<M2Camera> m2_read_cameras(std::span<const uint8_t> file) {
    detail::Bytes b{file};
    std::vector<M2Camera> out;
    if (b.size() < 300) return out;
    const uint64_t count = b.u32(0x124), offset = b.u32(0x128);
    const uint64_t n = b.fitting(offset, count, kCameraRecord);
    out.reserve(n);
    for (uint64_t i = 0; i < n; ++i) {
        const uint64_t at = offset + kCameraRecord * i;
        M2Camera c;
        c.camera_type = b.u32(at);
        c.params = {b.f32(at + 4), b.f32(at + 8), b.f32(at + 12)};
        c.position_track = m2_track_read_spline_vec3(file, at + 16);
        c.position_base = b.vec3(at + 44);
        c.target_track = m2_track_read_spline_vec3(file, at + 56);
        c.target_base = b.vec3(at + 84);
        c.roll_track = m2_track_read_spline_f32(file, at + 96);
        out.push_back(std::move(c));
    }
    return out;
}

std::vector<uint16_t> m2_read_camera_lookup(std::span<const uint8_t> file) {
    return read_u16_list(file, 308, 0x12C);
}

std::vector<uint16_t> m2_read_blend_overrides(std::span<const uint8_t> file) {
    return read_u16_list(file, 332, 0x144);
}

}  // namespace korvath::m2
