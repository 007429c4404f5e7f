#include "korvath/testing/protocol/realm_replies.hpp"

#include "korvath/testing/byte_writer.hpp"

namespace korvath::testing::protocol {

std::vector<uint8_t> challenge_reply_bytes(const ChallengeReply& r) {
    ByteWriter w;
    w.u8(r.command).u8(0).u8(r.result);
    if (r.result != 0) return w.take();
    w.bytes(r.server_public_key);
    w.u8(static_cast<uint8_t>(r.generator.size())).bytes(r.generator);
    w.u8(static_cast<uint8_t>(r.modulus.size())).bytes(r.modulus);
    w.bytes(r.salt).zeros(16).u8(r.security_flags);
    if (r.security_flags & 1) w.zeros(20);
    return w.take();
}

std::vector<uint8_t> proof_reply_bytes(uint8_t result, std::span<const uint8_t, 20> server_proof) {
    ByteWriter w;
    w.u8(0x01).u8(result);
    if (result == 0) w.bytes(server_proof).zeros(4);
    return w.take();
}

std::vector<uint8_t> realm_list_reply_bytes(std::span<const RealmRow> rows, std::optional<uint16_t> size_field,
                                            std::optional<uint8_t> count) {
    ByteWriter body;
    body.u32(0).u8(count.value_or(static_cast<uint8_t>(rows.size())));
    for (const auto& r : rows)
        body.u32(r.realm_type).u8(r.flags).cstr(r.name).cstr(r.address).f32(r.population).u8(r.characters)
            .u8(r.timezone).u8(r.id);
    body.u16(0x0010);
    ByteWriter w;
    w.u8(0x10).u16(size_field.value_or(static_cast<uint16_t>(body.size()))).bytes(body.data());
    return w.take();
}

}  // namespace korvath::testing::protocol
