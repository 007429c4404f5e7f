#pragma once
// The client's realm requests as the built-in realm server reads them.

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "korvath/protocol/auth/logon_messages.hpp"
#include "korvath/srp/srp6.hpp"

namespace tessmar::rogue::testing {

// The client's challenge for `user`; `size` overrides its size field.
inline std::vector<uint8_t> logon_challenge_request(std::string_view user,
                                                    std::optional<uint16_t> size = {}) {
    auto bytes = korvath::protocol::logon_challenge_write(user, 0);
    if (size) {
        bytes[2] = static_cast<uint8_t>(*size);
        bytes[3] = static_cast<uint8_t>(*size >> 8);
    }
    return bytes;
}

// The 75-byte proof: command, A, M1, a zeroed 20-byte file checksum, key count and flags.
inline std::vector<uint8_t> logon_proof_request(const korvath::srp::Srp6ClientProof& proof) {
    std::vector<uint8_t> out{korvath::protocol::CMD_AUTH_LOGON_PROOF};
    out.insert(out.end(), proof.client_public_key.begin(), proof.client_public_key.end());
    out.insert(out.end(), proof.client_proof.begin(), proof.client_proof.end());
    out.resize(75, 0);
    return out;
}

inline std::vector<uint8_t> realm_list_request() { return {korvath::protocol::CMD_REALM_LIST, 0, 0, 0, 0}; }

}  // namespace tessmar::rogue::testing
