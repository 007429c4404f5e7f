#pragma once
// The main thread's end of the session-event channel that the network reader thread feeds.

#include "korvath/core/channel.hpp"
#include "korvath/protocol/events.hpp"

namespace korvath::app::net {

struct NetEventInbox {
    core::Receiver<protocol::SessionEvent> receiver;
};

}  // namespace korvath::app::net
