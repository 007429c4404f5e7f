#pragma once
// The session module's resources.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "korvath/protocol/world/session.hpp"

namespace korvath::app::net::session {

struct SessionStatus {
    std::optional<std::string> last_error;  // the reason of the last failed session
    bool in_world = false;
};

// The account values world entry carries.
struct Billing {
    uint64_t value = 0;
    uint32_t word = 0;
};

// The add-on reply list, replaced as a whole.
struct AddonReply {
    std::vector<protocol::NamedAddonInfo> addons;
};

// The announced map transfer, until the arrival consumes it.
struct TransferAnnounced {
    std::optional<uint32_t> transport;
    uint32_t map = 0;
};
struct PendingTransfer {
    std::optional<TransferAnnounced> transfer;
};

// Whether the program runs with nobody at the screen (the application sets it from its
// environment: any of ZAT_UNATTENDED, ZAT_CAPTURE or ZAT_RIG present, whatever the value).
struct DriverlessSwitch {
    bool any_present = false;
};

}  // namespace korvath::app::net::session
