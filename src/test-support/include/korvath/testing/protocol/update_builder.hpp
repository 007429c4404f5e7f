#pragma once
// Builders of world message bodies for the protocol tests and benchmarks: update-object
// bodies (values, movement, create and range blocks), zlib streams and packed GUIDs.

#include <cstdint>
#include <map>
#include <span>
#include <vector>

#include "korvath/testing/byte_writer.hpp"

namespace korvath::testing::protocol {

// A zlib stream (RFC 1950) of the bytes at the given level.
std::vector<uint8_t> zlib_compress(std::span<const uint8_t> bytes, int level = 6);

// Mask byte, then one byte per non-zero byte of the GUID, low byte first.
void put_packed_guid(ByteWriter& w, uint64_t guid);

// A values block: the mask words covering the highest field, then the set values in order.
void put_values(ByteWriter& w, const std::map<uint16_t, uint32_t>& fields);

// A living movement block (update flags 0x20 | extra) with the given position and speeds,
// and optionally a spline with `spline_points` points.
void put_living_movement(ByteWriter& w, float x, float y, float z, uint32_t spline_points = 0,
                         uint8_t extra_update_flags = 0);

class UpdateBodyBuilder {
public:
    UpdateBodyBuilder& values(uint64_t guid, const std::map<uint16_t, uint32_t>& fields);
    UpdateBodyBuilder& create(uint64_t guid, uint8_t object_type, const std::map<uint16_t, uint32_t>& fields,
                              uint8_t update_type = 2);
    UpdateBodyBuilder& movement(uint64_t guid, float x, float y, float z);
    UpdateBodyBuilder& out_of_range(std::span<const uint64_t> guids);
    UpdateBodyBuilder& near(std::span<const uint64_t> guids);
    // A raw block (its update type byte included).
    UpdateBodyBuilder& raw_block(std::span<const uint8_t> bytes);
    std::vector<uint8_t> build() const;
    uint32_t count() const { return count_; }

private:
    ByteWriter blocks_;
    uint32_t count_ = 0;
};

}  // namespace korvath::testing::protocol
