#include "korvath/testing/m2/m2_writer.hpp"

#include <cstring>

namespace korvath::testing {

M2Writer::M2Writer(uint32_t version, size_t header_size) {
    out_.zeros(header_size > 8 ? header_size : 8);
    out_.patch_u32(0, 0x3032444D);  // "MD20"
    out_.patch_u32(4, version);
}

uint32_t M2Writer::blob(std::span<const uint8_t> data) {
    out_.align(4);
    const auto at = static_cast<uint32_t>(out_.size());
    out_.bytes(data);
    return at;
}

M2Writer& M2Writer::array(uint32_t header_at, uint32_t count, std::span<const uint8_t> records) {
    return set_array(header_at, count, blob(records));
}

M2Writer& M2Writer::set_array(uint32_t header_at, uint32_t count, uint32_t offset) {
    out_.patch_u32(header_at, count);
    out_.patch_u32(header_at + 4, offset);
    return *this;
}

M2Writer& M2Writer::set_u32(uint32_t at, uint32_t v) {
    out_.patch_u32(at, v);
    return *this;
}

M2Writer& M2Writer::set_f32(uint32_t at, float v) {
    uint32_t bits;
    std::memcpy(&bits, &v, 4);
    return set_u32(at, bits);
}

std::vector<uint8_t> M2Writer::track(uint16_t interpolation, uint16_t global_sequence,
                                     const std::vector<std::pair<uint32_t, uint32_t>>& ranges,
                                     const std::vector<uint32_t>& times,
                                     std::span<const uint8_t> values) {
    ByteWriter r, t;
    for (auto [a, b] : ranges) r.u32(a).u32(b);
    for (uint32_t time : times) t.u32(time);
    const uint32_t range_at = blob(r.data());
    const uint32_t time_at = blob(t.data());
    const uint32_t value_at = blob(values);
    ByteWriter h;
    h.u16(interpolation).u16(global_sequence);
    h.u32(static_cast<uint32_t>(ranges.size())).u32(range_at);
    h.u32(static_cast<uint32_t>(times.size())).u32(time_at);
    h.u32(static_cast<uint32_t>(times.size())).u32(value_at);
    return h.take();
}

std::vector<uint8_t> M2Writer::track_f32(const std::vector<uint32_t>& times,
                                         const std::vector<float>& values, uint16_t interpolation,
                                         uint16_t global_sequence) {
    ByteWriter v;
    for (float f : values) v.f32(f);
    return track(interpolation, global_sequence, {}, times, v.data());
}

std::vector<uint8_t> M2Writer::track_i16(const std::vector<uint32_t>& times,
                                         const std::vector<int16_t>& values, uint16_t interpolation,
                                         uint16_t global_sequence) {
    ByteWriter v;
    for (int16_t x : values) v.i16(x);
    return track(interpolation, global_sequence, {}, times, v.data());
}

}  // namespace korvath::testing
