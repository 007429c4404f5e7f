#pragma once
// Little-endian byte building for synthetic files and packets.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <span>
#include <string_view>
#include <vector>

namespace korvath::testing {

class ByteWriter {
public:
    ByteWriter& u8(uint8_t v) { return raw(&v, 1); }
    ByteWriter& u16(uint16_t v) { return le(v); }
    ByteWriter& u32(uint32_t v) { return le(v); }
    ByteWriter& u64(uint64_t v) { return le(v); }
    ByteWriter& i16(int16_t v) { return le(static_cast<uint16_t>(v)); }
    ByteWriter& i32(int32_t v) { return le(static_cast<uint32_t>(v)); }
    ByteWriter& f32(float v) {
        uint32_t bits;
        std::memcpy(&bits, &v, 4);
        return le(bits);
    }
    // Four-character codes as they appear in the file, e.g. "MPQ\x1a".
    ByteWriter& tag(std::string_view four) { return raw(four.data(), four.size()); }
    ByteWriter& str(std::string_view s) { return raw(s.data(), s.size()); }
    ByteWriter& cstr(std::string_view s) { return str(s).u8(0); }
    ByteWriter& bytes(std::span<const uint8_t> b) { return raw(b.data(), b.size()); }
    ByteWriter& zeros(size_t n) {
        buf_.resize(buf_.size() + n, 0);
        return *this;
    }
    ByteWriter& align(size_t to) {
        while (buf_.size() % to) buf_.push_back(0);
        return *this;
    }
    ByteWriter& raw(const void* p, size_t n) {
        auto* b = static_cast<const uint8_t*>(p);
        buf_.insert(buf_.end(), b, b + n);
        return *this;
    }
    // Overwrites a 32-bit value written earlier (sizes and offsets known only later).
    ByteWriter& patch_u32(size_t at, uint32_t v) {
        for (int i = 0; i < 4; ++i) buf_.at(at + i) = static_cast<uint8_t>(v >> (8 * i));
        return *this;
    }

    size_t size() const { return buf_.size(); }
    const std::vector<uint8_t>& data() const { return buf_; }
    std::vector<uint8_t> take() { return std::move(buf_); }

private:
    template <typename T>
    ByteWriter& le(T v) {
        for (size_t i = 0; i < sizeof(T); ++i) buf_.push_back(static_cast<uint8_t>(v >> (8 * i)));
        return *this;
    }
    std::vector<uint8_t> buf_;
};

// Byte runs (framed chunks, headers, whole files) laid end to end.
inline std::vector<uint8_t> join_chunks(std::initializer_list<std::vector<uint8_t>> parts) {
    std::vector<uint8_t> out;
    for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

}  // namespace korvath::testing
