#pragma once
// Building client message bodies and sending them through the session's write half.

#include <cstdint>
#include <cstring>
#include <span>
#include <string_view>
#include <vector>

#include "korvath/core/error.hpp"
#include "korvath/protocol/messages/types.hpp"

namespace korvath::protocol {

struct WorldWriter;

// Appends the packed form of a GUID: a mask byte, then its non-zero bytes, low first.
void write_packed_guid(std::vector<uint8_t>& body, Guid guid);

class BodyWriter {
public:
    explicit BodyWriter(size_t reserve = 0) { buf_.reserve(reserve); }
    BodyWriter& u8(uint8_t v) {
        buf_.push_back(v);
        return *this;
    }
    BodyWriter& u16(uint16_t v) { return le(v, 2); }
    BodyWriter& u32(uint32_t v) { return le(v, 4); }
    BodyWriter& i32(int32_t v) { return le(static_cast<uint32_t>(v), 4); }
    BodyWriter& u64(uint64_t v) { return le(v, 8); }
    BodyWriter& guid(Guid v) { return le(v, 8); }
    BodyWriter& boolean(bool v) { return u8(v ? 1 : 0); }
    BodyWriter& f32(float v) {
        uint32_t bits;
        std::memcpy(&bits, &v, 4);
        return u32(bits);
    }
    BodyWriter& packed_guid(Guid v) {
        write_packed_guid(buf_, v);
        return *this;
    }
    // A text as a zero-terminated string. A text holding a zero byte is written only up to
    // that byte, so it can never spill into the fields after it.
    BodyWriter& text(std::string_view s) {
        auto end = s.find('\0');
        if (end != std::string_view::npos) s = s.substr(0, end);
        buf_.insert(buf_.end(), s.begin(), s.end());
        buf_.push_back(0);
        return *this;
    }
    // A u32 count, then each value.
    BodyWriter& counted_u32s(std::span<const uint32_t> values) {
        u32(static_cast<uint32_t>(values.size()));
        for (auto v : values) u32(v);
        return *this;
    }
    BodyWriter& zeros(size_t n) {
        buf_.resize(buf_.size() + n, 0);
        return *this;
    }

    std::vector<uint8_t>& bytes() { return buf_; }
    Result<void> send(WorldWriter& writer, uint16_t opcode);

private:
    BodyWriter& le(uint64_t v, int n) {
        for (int i = 0; i < n; ++i) buf_.push_back(static_cast<uint8_t>(v >> (8 * i)));
        return *this;
    }
    std::vector<uint8_t> buf_;
};

// Sends one client message through the writer's connection and header cipher.
Result<void> send_body(WorldWriter& writer, uint16_t opcode, std::span<const uint8_t> body);

}  // namespace korvath::protocol
