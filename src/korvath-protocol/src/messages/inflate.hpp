#pragma once
// Inflating the zlib streams of compressed bodies, bounded by one fixed ceiling.

#include <cstdint>
#include <expected>
#include <span>
#include <vector>

#include "korvath/protocol/messages/reader.hpp"

namespace korvath::protocol::detail {

struct Inflated {
    std::vector<uint8_t> bytes;
    size_t consumed = 0;  // input bytes up to the stream's end (or all when cut short)
};

// A stream cut short is not an error: what was inflated is returned.
std::expected<Inflated, DecodeError> inflate_stream(std::span<const uint8_t> input, size_t reserve);

}  // namespace korvath::protocol::detail
