#pragma once
// Without a renderer nothing paces the main loop (no presentation waits for the display), so
// a client without one would spin a core: its frames are capped instead.

#include <chrono>
#include <string>

#include "korvath/platform/plugin.hpp"

namespace korvath::app::lib {

inline constexpr std::chrono::microseconds kCappedFrame{16'667};  // 60 frames a second

// Adds a Last system that sleeps out the rest of each frame's share of time.
struct FrameCapPlugin : platform::Plugin {
    std::chrono::microseconds frame = kCappedFrame;

    FrameCapPlugin() = default;
    explicit FrameCapPlugin(std::chrono::microseconds share) : frame(share) {}
    void build(platform::App& app) override;
    std::string name() const override { return "korvath_app::lib::FrameCapPlugin"; }
};

}  // namespace korvath::app::lib
