#pragma once
// Values computed once per process, at their first use, and shared by every caller after.

#include <chrono>

namespace korvath::app::lib {

// The monotonic clock reading of the first request; the audio output and the UI pass measure
// their times from it.
std::chrono::steady_clock::time_point process_reference_instant();

}  // namespace korvath::app::lib
