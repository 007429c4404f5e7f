#pragma once
// The client's realm logon requests as bytes, for tests and seed corpora of realm servers.

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace korvath::testing::protocol {

// A logon challenge for `user`; `size` overrides the size field (the bytes after the first 4).
std::vector<uint8_t> logon_challenge_request(std::string_view user,
                                             std::optional<uint16_t> size = {});
// A logon proof: A (32 bytes) and M1 (20 bytes), then zeroed checksum, key count and flags.
std::vector<uint8_t> logon_proof_request(std::span<const uint8_t, 32> client_public_key,
                                         std::span<const uint8_t, 20> client_proof);
std::vector<uint8_t> realm_list_request();

}  // namespace korvath::testing::protocol
