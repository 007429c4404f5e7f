#include "korvath/testing/protocol/realm_requests.hpp"

#include "korvath/testing/byte_writer.hpp"

namespace korvath::testing::protocol {

std::vector<uint8_t> logon_challenge_request(std::string_view user, std::optional<uint16_t> size) {
    ByteWriter w;
    w.u8(0).u8(3).u16(size.value_or(static_cast<uint16_t>(30 + user.size())));
    w.tag("WoW").u8(0).u8(1).u8(12).u8(1).u16(5875).str("68x").u8(0).str("niW").u8(0);
    w.str("SUne").u32(60).u32(0x0100007F).u8(static_cast<uint8_t>(user.size())).str(user);
    return w.take();
}

std::vector<uint8_t> logon_proof_request(std::span<const uint8_t, 32> client_public_key,
                                         std::span<const uint8_t, 20> client_proof) {
    ByteWriter w;
    w.u8(1).bytes(client_public_key).bytes(client_proof).zeros(20).u8(0).u8(0);
    return w.take();
}

std::vector<uint8_t> realm_list_request() { return {0x10, 0, 0, 0, 0}; }

}  // namespace korvath::testing::protocol
