#include "korvath/protocol/messages/reader.hpp"

#include <cstring>

namespace korvath::protocol {
namespace {

constexpr char kReplacement[] = "\xEF\xBF\xBD";

// Length of the valid sequence starting at p, or 0 with `bad` = the maximal subpart length.
size_t utf8_sequence(const uint8_t* p, const uint8_t* end, size_t& bad) {
    uint8_t c = p[0];
    if (c < 0x80) return 1;
    size_t need;
    uint8_t lo = 0x80, hi = 0xBF;
    if (c >= 0xC2 && c <= 0xDF) need = 1;
    else if (c == 0xE0) need = 2, lo = 0xA0;
    else if ((c >= 0xE1 && c <= 0xEC) || c == 0xEE || c == 0xEF) need = 2;
    else if (c == 0xED) need = 2, hi = 0x9F;
    else if (c == 0xF0) need = 3, lo = 0x90;
    else if (c >= 0xF1 && c <= 0xF3) need = 3;
    else if (c == 0xF4) need = 3, hi = 0x8F;
    else {
        bad = 1;
        return 0;
    }
    for (size_t i = 1; i <= need; ++i) {
        if (p + i >= end) {
            bad = i;
            return 0;
        }
        uint8_t b = p[i];
        uint8_t l = i == 1 ? lo : 0x80, h = i == 1 ? hi : 0xBF;
        if (b < l || b > h) {
            bad = i;
            return 0;
        }
    }
    return need + 1;
}

}  // namespace

std::string lossy_utf8(std::span<const uint8_t> bytes) {
    std::string out;
    out.reserve(bytes.size());
    const uint8_t* p = bytes.data();
    const uint8_t* end = p + bytes.size();
    while (p < end) {
        size_t bad = 0;
        size_t n = utf8_sequence(p, end, bad);
        if (n) {
            out.append(reinterpret_cast<const char*>(p), n);
            p += n;
        } else {
            out.append(kReplacement, 3);
            p += bad;
        }
    }
    return out;
}

float Reader::f32() {
    uint32_t bits = u32();
    float v;
    std::memcpy(&v, &bits, 4);
    return v;
}

Guid Reader::packed_guid() {
    uint8_t mask = u8();
    Guid g = 0;
    for (int bit = 0; bit < 8 && ok(); ++bit)
        if (mask & (1u << bit)) g |= static_cast<Guid>(u8()) << (8 * bit);
    return ok() ? g : 0;
}

std::string Reader::cstring() {
    if (!ok()) return {};
    auto* zero = static_cast<const uint8_t*>(std::memchr(pos_, 0, remaining()));
    if (!zero) {
        fail_short();
        return {};
    }
    auto text = lossy_utf8({pos_, zero});
    pos_ = zero + 1;
    return text;
}

std::span<const uint8_t> Reader::bytes(size_t n) {
    if (remaining() < n) {
        fail_short();
        return {};
    }
    std::span<const uint8_t> out(pos_, n);
    pos_ += n;
    return out;
}

MovementInfo Reader::movement_info() {
    MovementInfo m;
    m.flags = u32();
    m.time = u32();
    m.position = vector3();
    m.orientation = f32();
    if (m.flags & MOVEFLAG_ON_TRANSPORT) {
        TransportPose t;
        t.guid = u64();
        t.pos = vector3();
        t.orientation = f32();
        m.transport = t;
    }
    if (m.flags & MOVEFLAG_PITCH) m.pitch = f32();
    m.fall_time = u32();
    if (m.flags & MOVEFLAG_JUMPING) {
        JumpInfo j;
        j.zspeed = f32();
        j.cos_angle = f32();
        j.sin_angle = f32();
        j.xy_speed = f32();
        m.jump = j;
    }
    if (m.flags & MOVEFLAG_SPLINE_ELEVATION) skip(4);
    return m;
}

}  // namespace korvath::protocol
