#pragma once
// The test switch that makes one character login go out with a non-player guid, so the
// server's refusal path can be watched. The app reads the switch from its environment.

#include <atomic>

#include "korvath/protocol/messages/types.hpp"

namespace korvath::app::net::io {

inline constexpr protocol::Guid REFUSED_LOGIN_GUID = 0xF130000000000001;

// The guid to send for `picked`: REFUSED_LOGIN_GUID (with a warning) the first time while
// `refuse_next` is set, which clears it; `picked` otherwise.
protocol::Guid refuse_login_guid(std::atomic<bool>& refuse_next, protocol::Guid picked);

}  // namespace korvath::app::net::io
