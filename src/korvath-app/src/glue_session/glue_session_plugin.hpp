#pragma once
// The log-in flow wired to the network session: the log-in resources, the realm tables at
// start-up and the session-edge systems that move the client state.

#include <string>

#include "korvath/platform/plugin.hpp"

namespace korvath::app::glue_session {

// The set of the session-edge systems.
struct SessionEdges {};
// The set of the log-in policy's systems.
struct LoginPolicySet {};

struct GlueSessionPlugin : platform::Plugin {
    void build(platform::App& app) override;
    std::string name() const override { return "korvath_app::glue_session::GlueSessionPlugin"; }
};

}  // namespace korvath::app::glue_session
