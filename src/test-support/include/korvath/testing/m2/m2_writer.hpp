#pragma once
// Builds M2 ("MD20") model files for tests: a zeroed header, arrays appended behind it with their
// count and offset patched into the header, and 28-byte animation track headers whose key arrays
// are appended the same way.

#include <cstdint>
#include <span>
#include <utility>
#include <vector>

#include "korvath/testing/byte_writer.hpp"

namespace korvath::testing {

class M2Writer {
public:
    // The header is `header_size` zero bytes with "MD20" and the version at its start.
    explicit M2Writer(uint32_t version = 256, size_t header_size = 0x150);

    // Appends bytes behind everything written so far (4-aligned) and returns their offset.
    uint32_t blob(std::span<const uint8_t> data);
    // Appends the records and points the header's (count, offset) pair at `header_at` to them.
    M2Writer& array(uint32_t header_at, uint32_t count, std::span<const uint8_t> records);
    // Sets a header's (count, offset) pair directly (for damaged files).
    M2Writer& set_array(uint32_t header_at, uint32_t count, uint32_t offset);
    M2Writer& set_u32(uint32_t at, uint32_t v);
    M2Writer& set_f32(uint32_t at, float v);

    // A 28-byte track header; the ranges, timestamps and values are appended as blobs.
    std::vector<uint8_t> track(uint16_t interpolation, uint16_t global_sequence,
                               const std::vector<std::pair<uint32_t, uint32_t>>& ranges,
                               const std::vector<uint32_t>& times, std::span<const uint8_t> values);
    // A track of f32 values (1 component) or i16 values.
    std::vector<uint8_t> track_f32(const std::vector<uint32_t>& times,
                                   const std::vector<float>& values, uint16_t interpolation = 1,
                                   uint16_t global_sequence = 0xFFFF);
    std::vector<uint8_t> track_i16(const std::vector<uint32_t>& times,
                                   const std::vector<int16_t>& values, uint16_t interpolation = 1,
                                   uint16_t global_sequence = 0xFFFF);
    std::vector<uint8_t> empty_track() { return std::vector<uint8_t>(28, 0); }

    size_t size() const { return out_.size(); }
    std::vector<uint8_t> bytes() const { return out_.data(); }

private:
    ByteWriter out_;
};

}  // namespace korvath::testing
