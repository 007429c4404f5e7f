#pragma once
// The next session event the network threads send, checked against the kind expected.

#include <gtest/gtest.h>

#include <chrono>

#include "net/io/event_inbox.hpp"

namespace korvath::app::net::io::testing {

inline protocol::SessionEvent next_event_of(const NetEventInbox& events, protocol::EventKind expected) {
    auto event = events.receiver.recv_timeout(std::chrono::seconds(10));
    if (!event) {
        ADD_FAILURE() << "no event, expected kind " << static_cast<int>(expected);
        return protocol::SessionEvent(protocol::EventKind::LoginState, protocol::LoginStateEvent{99});
    }
    EXPECT_EQ(event->kind(), static_cast<uint16_t>(expected));
    return std::move(*event);
}

}  // namespace korvath::app::net::io::testing
