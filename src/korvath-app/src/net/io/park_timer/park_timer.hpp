#pragma once
// A park: the reader thread waiting for the main thread's next glue instruction or
// credentials, with an optional time limit that counts from the park's first wait.

#include <chrono>
#include <optional>
#include <variant>

#include "korvath/core/channel.hpp"
#include "net/io/net_client.hpp"

namespace korvath::app::net::io::park_timer {

struct ChannelClosed {};
struct ParkTimedOut {};
using ParkResult = std::variant<GlueCommand, LoginCredentials, ChannelClosed, ParkTimedOut>;

// Waits on the glue channel and the logins channel, the glue channel asked first. `signal`
// must be attached to both receivers.
ParkResult park(const core::Receiver<GlueCommand>& glue, const core::Receiver<LoginCredentials>& logins,
                core::ChannelSignal& signal, std::optional<std::chrono::nanoseconds> limit = std::nullopt);

}  // namespace korvath::app::net::io::park_timer
