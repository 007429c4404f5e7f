#pragma once
// Waits, up to ten seconds, for something another thread does.

#include <chrono>
#include <thread>

namespace korvath::app::net::io::testing {

template <typename Done>
bool eventually(Done done) {
    using namespace std::chrono_literals;
    auto deadline = std::chrono::steady_clock::now() + 10s;
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(1ms);
    }
    return true;
}

}  // namespace korvath::app::net::io::testing
