#include "korvath/testing/protocol/server_bodies.hpp"

#include "korvath/testing/byte_writer.hpp"

namespace korvath::testing::protocol {

std::vector<uint8_t> movement_relay_body() {
    return ByteWriter().u8(0x03).u8(1).u8(0x30).u32(0x1).u32(1000).f32(1).f32(2).f32(3).f32(0.5f).u32(0).take();
}

std::vector<uint8_t> monster_move_body() {
    return ByteWriter()
        .u8(0x03).u8(7).u8(0xF1).f32(1).f32(2).f32(3).u32(9).u8(0).u32(0x100)
        .u32(1500).u32(4).f32(10).f32(20).f32(30).u32(1).u32(0x400).u32(0x800)
        .take();
}

std::vector<uint8_t> spell_go_body() {
    return ByteWriter().u8(1).u8(1).u8(1).u8(1).u32(133).u16(0).u8(2).u64(3).u64(4).u8(0).u16(0x0002).u8(1).u8(3).take();
}

std::vector<uint8_t> chat_body(std::string_view text) {
    return ByteWriter().u8(0).u32(7).u64(1).u64(0).u32(static_cast<uint32_t>(text.size() + 1)).cstr(text).u8(0).take();
}

std::vector<uint8_t> party_member_stats_body() {
    return ByteWriter().u8(1).u8(2).u32(0x1E).u16(90).u16(100).u8(0).u16(50).take();
}

}  // namespace korvath::testing::protocol
