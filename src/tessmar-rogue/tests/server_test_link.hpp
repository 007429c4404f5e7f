#pragma once
// Reading a client's end of an in-process link while the server thread answers.

#include <chrono>
#include <thread>
#include <vector>

#include "korvath/protocol/transport.hpp"

namespace tessmar::rogue::testing {

// Collects at least `size` bytes from the link, waiting at most 10 s; fewer when they never
// came.
inline std::vector<uint8_t> take_at_least(korvath::protocol::Connection& client, size_t size) {
    std::vector<uint8_t> out;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (out.size() < size && std::chrono::steady_clock::now() < deadline) {
        auto bytes = korvath::protocol::pipe_take_all(*client.link().rx);
        out.insert(out.end(), bytes.begin(), bytes.end());
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return out;
}

}  // namespace tessmar::rogue::testing
