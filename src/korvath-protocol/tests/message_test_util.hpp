#pragma once
// Test access to decoded messages: the message as the expected type, or a test failure.

#include <stdexcept>
#include <string>

#include "korvath/protocol/server_message.hpp"

namespace korvath::protocol {

template <typename T>
const T& msg_as(const ServerMessage& m) {
    if (!m.holds<T>())
        throw std::logic_error("message is " + server_message_name(m) + ", index " + std::to_string(m.index()));
    return m.get<T>();
}

}  // namespace korvath::protocol
