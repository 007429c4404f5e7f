#pragma once
// Where the client finds the built-in server: its fixed local host name on the in-process
// transport, the realm and world ports, and the built-in account's password.

#include <cstdint>
#include <string_view>

namespace tessmar::rogue {

inline constexpr std::string_view SERVER_HOST_NAME = "mirefall.host";
inline constexpr uint16_t REALM_PORT = 3724;
// Port WORLD_PORT_BASE + n serves zone n of the zone table.
inline constexpr uint16_t WORLD_PORT_BASE = 8085;
inline constexpr std::string_view ACCOUNT_PASSWORD = "Vxq4Hemr";
// The 4-byte seed of every world authentication challenge.
inline constexpr uint32_t AUTH_SEED = 0x4D495245;

}  // namespace tessmar::rogue
