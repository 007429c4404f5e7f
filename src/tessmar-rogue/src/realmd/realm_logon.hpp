#pragma once
// The realm logon server: SRP6 challenge and proof, and the realm list.

#include <cstdint>
#include <span>
#include <vector>

#include "realmd/realm_connection.hpp"

namespace tessmar::rogue::realmd {

inline constexpr uint8_t CMD_LOGON_CHALLENGE = 0x00;
inline constexpr uint8_t CMD_LOGON_PROOF = 0x01;
inline constexpr uint8_t CMD_REALM_LIST = 0x10;
inline constexpr size_t LOGON_PROOF_SIZE = 75;
inline constexpr size_t REALM_LIST_REQUEST_SIZE = 5;
// The result byte of a refused proof.
inline constexpr uint8_t RESULT_INCORRECT_PASSWORD = 0x04;

// Appends `received` to the connection's buffer, answers every complete command at its
// front and returns the answers in order (empty when nothing was complete). An unknown
// command throws away everything buffered.
std::vector<uint8_t> realm_handle_bytes(RealmConnection& connection,
                                        std::span<const uint8_t> received);

}  // namespace tessmar::rogue::realmd
