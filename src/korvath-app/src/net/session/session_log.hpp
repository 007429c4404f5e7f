#pragma once
// The session handlers' log target.

#include "korvath/core/log.hpp"

namespace korvath::app::net::session {

inline spdlog::logger& session_log() { return log::logger("korvath_app::net::session"); }

}  // namespace korvath::app::net::session
