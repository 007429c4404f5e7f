#pragma once
// The realm server's side of the logon for tests, seeds and benchmarks: the challenge reply,
// the proof reply and the realm list reply, with every field open to a test that wants it
// wrong.

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace korvath::testing::protocol {

struct ChallengeReply {
    uint8_t command = 0x00;
    uint8_t result = 0;
    std::array<uint8_t, 32> server_public_key{};
    std::vector<uint8_t> generator{7};
    std::vector<uint8_t> modulus;  // the caller's prime, little-endian
    std::array<uint8_t, 32> salt{};
    uint8_t security_flags = 0;  // bit 0 adds 20 bytes
};
// A refusal (result other than 0) ends after the result byte.
std::vector<uint8_t> challenge_reply_bytes(const ChallengeReply& reply);

// Command 0x01 and the result; with result 0 the server proof and 4 bytes follow.
std::vector<uint8_t> proof_reply_bytes(uint8_t result, std::span<const uint8_t, 20> server_proof);

struct RealmRow {
    uint32_t realm_type = 0;
    uint8_t flags = 0;
    std::string name;
    std::string address;
    float population = 0;
    uint8_t characters = 0, timezone = 0, id = 0;
};
// The reply to a realm list request; the size field is the body's size unless given, the
// count the number of rows unless given.
std::vector<uint8_t> realm_list_reply_bytes(std::span<const RealmRow> rows,
                                            std::optional<uint16_t> size_field = std::nullopt,
                                            std::optional<uint8_t> count = std::nullopt);

}  // namespace korvath::testing::protocol
