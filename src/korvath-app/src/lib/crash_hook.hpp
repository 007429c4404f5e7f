#pragma once
// The process-wide crash hook: when the program stops on a broken invariant of its own (an
// abort or an uncaught exception) it writes a report into the "Diagnostics" folder, then hands
// on to the hook that was installed before it.

#include <string>

#include "korvath/app/run_client.hpp"

namespace korvath::app::lib {

// Keeps a copy of the build information and the launch instant; installs once per process.
void install_crash_hook(const BuildInfo& build);

// The report's text for a crash now, of the given kind ("abort", "terminate").
std::string crash_report_text(const BuildInfo& build, double seconds_after_launch,
                              const char* what);

}  // namespace korvath::app::lib
