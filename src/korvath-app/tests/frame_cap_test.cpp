#include "lib/frame_cap.hpp"

#include <gtest/gtest.h>

#include "korvath/platform/app.hpp"

namespace korvath::app::lib {
namespace {

TEST(FrameCap, FramesTakeAtLeastTheirShare) {
    using namespace std::chrono_literals;
    platform::App app;
    app.add_plugins(FrameCapPlugin{5ms});
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < 6; ++i) app.update();
    // The first frame starts the schedule; each later one waits out its 5 ms.
    EXPECT_GE(std::chrono::steady_clock::now() - start, 25ms);
}

}  // namespace
}  // namespace korvath::app::lib
