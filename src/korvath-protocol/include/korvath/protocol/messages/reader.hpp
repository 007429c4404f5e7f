#pragma once
// The reading primitives of server message bodies. A `Reader` walks a body from the front;
// the first failing read records the error, leaves the cursor at the end of the body and
// makes every later read return zero, so an arm reads its fields in order and checks once.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "korvath/protocol/messages/types.hpp"

namespace korvath::protocol {

struct DecodeError {
    enum class Kind : uint8_t { UnexpectedEof, InvalidData };
    Kind kind = Kind::UnexpectedEof;
    std::string message;
    friend bool operator==(const DecodeError&, const DecodeError&) = default;
};

inline constexpr std::string_view SHORT_BODY = "failed to fill whole buffer";

// Lossy UTF-8: each maximal ill-formed subpart becomes one U+FFFD.
std::string lossy_utf8(std::span<const uint8_t> bytes);

class Reader {
public:
    explicit Reader(std::span<const uint8_t> body) : pos_(body.data()), end_(body.data() + body.size()) {}

    uint8_t u8() { return fixed<uint8_t>(); }
    uint16_t u16() { return fixed<uint16_t>(); }
    uint32_t u32() { return fixed<uint32_t>(); }
    int32_t i32() { return static_cast<int32_t>(fixed<uint32_t>()); }
    uint64_t u64() { return fixed<uint64_t>(); }
    float f32();
    bool flag() { return u8() != 0; }
    Guid guid() { return u64(); }
    Guid packed_guid();
    std::string cstring();
    Vector3 vector3() {
        Vector3 v;
        v.x = f32();
        v.y = f32();
        v.z = f32();
        return v;
    }
    MovementInfo movement_info();
    // Takes n bytes (none and a short-body failure when fewer remain).
    std::span<const uint8_t> bytes(size_t n);
    void skip(size_t n) { (void)bytes(n); }

    bool ok() const { return !error_; }
    size_t remaining() const { return static_cast<size_t>(end_ - pos_); }
    const uint8_t* position() const { return pos_; }
    std::span<const uint8_t> rest() const { return {pos_, end_}; }

    void fail_short() { fail(DecodeError::Kind::UnexpectedEof, std::string(SHORT_BODY)); }
    void fail(DecodeError::Kind kind, std::string message) {
        if (!error_) error_ = DecodeError{kind, std::move(message)};
        pos_ = end_;
    }
    const std::optional<DecodeError>& error() const { return error_; }

    // Bytes an arm left unread outside this body (the spare bytes of an inflated body).
    size_t extra_unread = 0;

private:
    template <typename T>
    T fixed() {
        if (remaining() < sizeof(T)) {
            fail_short();
            return 0;
        }
        T v = 0;
        for (size_t i = 0; i < sizeof(T); ++i) v |= static_cast<T>(static_cast<T>(pos_[i]) << (8 * i));
        pos_ += sizeof(T);
        return v;
    }

    const uint8_t* pos_;
    const uint8_t* end_;
    std::optional<DecodeError> error_;
};

// Reads `count` elements with `read_one(reader)`, reserving at most `cap` up front; stops at
// the first failed read.
template <typename T, typename F>
std::vector<T> read_list(Reader& r, uint64_t count, size_t cap, F&& read_one) {
    std::vector<T> out;
    out.reserve(count < cap ? static_cast<size_t>(count) : cap);
    for (uint64_t i = 0; i < count && r.ok(); ++i) out.push_back(read_one(r));
    if (!r.ok()) out.clear();
    return out;
}

}  // namespace korvath::protocol
