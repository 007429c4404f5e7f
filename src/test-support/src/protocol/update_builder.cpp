#include "korvath/testing/protocol/update_builder.hpp"

#include <zlib.h>

namespace korvath::testing::protocol {

std::vector<uint8_t> zlib_compress(std::span<const uint8_t> bytes, int level) {
    uLongf len = compressBound(static_cast<uLong>(bytes.size()));
    std::vector<uint8_t> out(len);
    compress2(out.data(), &len, bytes.data(), static_cast<uLong>(bytes.size()), level);
    out.resize(len);
    return out;
}

void put_packed_guid(ByteWriter& w, uint64_t guid) {
    uint8_t mask = 0;
    std::vector<uint8_t> parts;
    for (int i = 0; i < 8; ++i) {
        auto b = static_cast<uint8_t>(guid >> (8 * i));
        if (b) {
            mask |= static_cast<uint8_t>(1u << i);
            parts.push_back(b);
        }
    }
    w.u8(mask).bytes(parts);
}

void put_values(ByteWriter& w, const std::map<uint16_t, uint32_t>& fields) {
    size_t words = fields.empty() ? 0 : fields.rbegin()->first / 32u + 1;
    std::vector<uint32_t> mask(words, 0);
    for (auto& [i, v] : fields) mask[i / 32u] |= 1u << (i % 32u);
    w.u8(static_cast<uint8_t>(words));
    for (auto m : mask) w.u32(m);
    for (auto& [i, v] : fields) w.u32(v);
}

void put_living_movement(ByteWriter& w, float x, float y, float z, uint32_t spline_points,
                         uint8_t extra_update_flags) {
    w.u8(static_cast<uint8_t>(0x20 | extra_update_flags));
    w.u32(spline_points ? 0x00400000u : 0u).u32(1000).f32(x).f32(y).f32(z).f32(1.5f);
    w.u32(0);  // fall time
    for (float s : {2.5f, 7.0f, 4.5f, 4.72f, 2.5f, 3.14f}) w.f32(s);
    if (spline_points) {
        w.u32(0x100).u32(500).u32(2000).u32(42).u32(spline_points);
        for (uint32_t i = 0; i < spline_points; ++i) w.f32(x + float(i)).f32(y).f32(z);
        w.f32(x + float(spline_points)).f32(y).f32(z);
    }
    if (extra_update_flags & 0x08) w.u32(0);
    if (extra_update_flags & 0x10) w.u32(0);
    if (extra_update_flags & 0x04) w.u8(0);
    if (extra_update_flags & 0x02) w.u32(123);
}

UpdateBodyBuilder& UpdateBodyBuilder::values(uint64_t guid, const std::map<uint16_t, uint32_t>& fields) {
    blocks_.u8(0);
    put_packed_guid(blocks_, guid);
    put_values(blocks_, fields);
    ++count_;
    return *this;
}

UpdateBodyBuilder& UpdateBodyBuilder::create(uint64_t guid, uint8_t object_type,
                                             const std::map<uint16_t, uint32_t>& fields, uint8_t update_type) {
    blocks_.u8(update_type);
    put_packed_guid(blocks_, guid);
    blocks_.u8(object_type);
    put_living_movement(blocks_, 1, 2, 3);
    put_values(blocks_, fields);
    ++count_;
    return *this;
}

UpdateBodyBuilder& UpdateBodyBuilder::movement(uint64_t guid, float x, float y, float z) {
    blocks_.u8(1);
    put_packed_guid(blocks_, guid);
    put_living_movement(blocks_, x, y, z);
    ++count_;
    return *this;
}

UpdateBodyBuilder& UpdateBodyBuilder::out_of_range(std::span<const uint64_t> guids) {
    blocks_.u8(4).u32(static_cast<uint32_t>(guids.size()));
    for (auto g : guids) put_packed_guid(blocks_, g);
    ++count_;
    return *this;
}

UpdateBodyBuilder& UpdateBodyBuilder::near(std::span<const uint64_t> guids) {
    blocks_.u8(5).u32(static_cast<uint32_t>(guids.size()));
    for (auto g : guids) put_packed_guid(blocks_, g);
    ++count_;
    return *this;
}

UpdateBodyBuilder& UpdateBodyBuilder::raw_block(std::span<const uint8_t> bytes) {
    blocks_.bytes(bytes);
    ++count_;
    return *this;
}

std::vector<uint8_t> UpdateBodyBuilder::build() const {
    ByteWriter w;
    w.u32(count_).u8(0).bytes(blocks_.data());
    return w.take();
}

}  // namespace korvath::testing::protocol
