#pragma once
// The realm messages of the logon as the client writes and reads them: the challenge and the
// proof, and the readers of their replies.

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "korvath/core/error.hpp"
#include "korvath/protocol/transport.hpp"
#include "korvath/srp/srp6.hpp"

namespace korvath::protocol {

inline constexpr uint8_t CMD_AUTH_LOGON_CHALLENGE = 0x00;
inline constexpr uint8_t CMD_AUTH_LOGON_PROOF = 0x01;
inline constexpr uint8_t CMD_REALM_LIST = 0x10;
// The one non-zero result a logon accepts, and only from the built-in server: no proof.
inline constexpr uint8_t LOGON_RESULT_NO_PROOF = 14;
inline constexpr int MAX_CHALLENGE_DIALS = 8;
inline constexpr uint8_t SRP6_GENERATOR = 7;

struct ServerChallenge {
    srp::Bytes32 server_public_key{};  // B
    uint8_t generator = 0;
    srp::Bytes32 modulus{};  // N
    srp::Bytes32 salt{};
};

// The challenge: header, game, version 1.12.1, build 5875, platform, system, `locale`, the
// time-zone bias, 127.0.0.1 and the account name (upper-cased by the caller).
std::vector<uint8_t> logon_challenge_write(std::string_view account, uint32_t locale);
inline constexpr size_t LOGON_PROOF_SIZE = 75;
std::vector<uint8_t> logon_proof_write(const srp::Bytes32& client_public_key, const srp::Digest& client_proof);

// The challenge reply. Nothing (and nothing more read) for result 14 when `no_proof_allowed`;
// otherwise result 14 is a refusal like any non-zero result. Errors: the read error, "expected
// CMD_AUTH_LOGON_CHALLENGE (0x00), got {:#x}", an AuthReject, "server sent an empty
// generator", "large safe prime was {} bytes, expected 32", "server sent an unexpected SRP6
// group" (N is not the protocol's prime or g is not 7).
Result<std::optional<ServerChallenge>> logon_challenge_reply_read(Connection& link, bool no_proof_allowed);

// The proof reply: the server proof M2 for result 0, nothing for an allowed result 14.
// Errors: the read error, "expected CMD_AUTH_LOGON_PROOF (0x01), got {:#x}", an AuthReject.
Result<std::optional<srp::Digest>> logon_proof_reply_read(Connection& link, bool no_proof_allowed);

}  // namespace korvath::protocol
