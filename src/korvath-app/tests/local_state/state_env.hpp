#pragma once
// The environment switches that decide the local state folder, cleared for a test and put back
// after; `home` (when given) becomes KORVATH_HOME.

#include <optional>
#include <string>

#include "korvath/testing/temp_dir.hpp"

namespace korvath::app::local_state::testing {

class StateEnv {
public:
    explicit StateEnv(const char* home = nullptr)
        : capture_("ZAT_CAPTURE", nullptr),
          unattended_("ZAT_UNATTENDED", nullptr),
          rig_("ZAT_RIG", nullptr),
          home_("KORVATH_HOME", home) {}

private:
    korvath::testing::ScopedEnv capture_, unattended_, rig_, home_;
};

}  // namespace korvath::app::local_state::testing
