#pragma once
// Structured logging: one logger per target, named by module path ("korvath_mpq",
// "korvath_app::net::session"). The default level is warn; SPDLOG_LEVEL raises or lowers it
// per target, e.g. SPDLOG_LEVEL=korvath_mpq=debug or SPDLOG_LEVEL=info,korvath_app::net=trace.
// A target's level comes from the longest configured prefix that ends on a "::" boundary.

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <spdlog/logger.h>

namespace korvath::log {

using Level = spdlog::level::level_enum;

struct LevelFilter {
    Level fallback = Level::warn;
    std::vector<std::pair<std::string, Level>> targets;

    // Parses "level", "target=level" and comma-separated lists of both. Unknown levels and
    // empty items are skipped; the last word for a target wins.
    static LevelFilter parse(std::string_view spec);
    Level level_for(std::string_view target) const;
};

// The logger of a target, created on first use with the level the process filter gives it.
spdlog::logger& logger(std::string_view target);

// Replaces the process filter (read from SPDLOG_LEVEL on first use) and re-applies it to the
// loggers made so far.
void set_filter(LevelFilter filter);
// The process filter in force.
LevelFilter filter();

}  // namespace korvath::log
