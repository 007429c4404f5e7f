#pragma once
// The two halves of a TCP dial, for callers that report each on its own (the realm logon).

#include <array>
#include <chrono>
#include <cstdint>
#include <expected>
#include <optional>
#include <string>
#include <string_view>

#include "korvath/protocol/transport.hpp"

namespace korvath::protocol {

// The resolver's answer for a host: its error text, or the first IPv4 address (none when the
// answer holds IPv6 addresses only).
std::expected<std::optional<std::array<uint8_t, 4>>, std::string> resolve_ipv4(std::string_view host);
// A blocking TCP connection to one address; the system's error on failure (ETIMEDOUT after
// `limit`).
Result<Connection> connect_ipv4(const std::array<uint8_t, 4>& address, uint16_t port,
                                std::chrono::milliseconds limit);

}  // namespace korvath::protocol
