#pragma once
// Values computed once per process, at their first use, and shared by every caller after.

#include <chrono>
#include <filesystem>

namespace korvath::app::lib {

// The state folder of an unattended or rig run: TMPDIR (else /tmp), then "korvath-run-" and
// the process id, then "korvath-config". Not created here.
const std::filesystem::path& run_state_folder();

// The monotonic clock reading of the first request; the audio output and the UI pass measure
// their times from it.
std::chrono::steady_clock::time_point process_reference_instant();

}  // namespace korvath::app::lib
