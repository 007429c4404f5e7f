#include "lib/frame_cap.hpp"

#include <optional>
#include <thread>

#include "korvath/platform/app.hpp"

namespace korvath::app::lib {

void FrameCapPlugin::build(platform::App& app) {
    using Clock = std::chrono::steady_clock;
    const auto share = frame;
    app.add_systems(platform::Last{},
                    platform::system(
                        [share](platform::Local<std::optional<Clock::time_point>> due) {
                            const auto now = Clock::now();
                            // A frame that ran late starts a fresh schedule: no catching up.
                            if (!*due || **due < now) *due = now;
                            std::this_thread::sleep_until(**due);
                            **due += share;
                        },
                        "korvath_app::lib::frame_cap"));
}

}  // namespace korvath::app::lib
