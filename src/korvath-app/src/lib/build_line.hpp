#pragma once
// The one-line form of the build information, logged once at start-up.

#include <string>

#include "korvath/app/run_client.hpp"
#include "korvath/platform/system_param.hpp"

namespace korvath::app::lib {

// The version, with "+N" when the description names the release tag of this version and N
// commits past it (v0.2.0-12-gabc, 0.2.0: "0.2.0+12"); else the version alone.
std::string version_display(const BuildInfo& build);
// "{version} · {short commit} · {date} · {profile}", or "{version} · unknown commit (built
// without a git checkout) · {profile}" without a short commit; " · extended" appended.
std::string build_summary(const BuildInfo& build);

// Startup system: logs "korvath build {}" with the summary.
void log_build_line(platform::Res<BuildInfo> build);

}  // namespace korvath::app::lib
