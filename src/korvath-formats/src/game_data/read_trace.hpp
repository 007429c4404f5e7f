#pragma once
// The process-wide read trace of ZAT_READ_TRACE: one line per path served from an archive.

#include <string_view>

namespace korvath::formats::detail {

// Appends the line when the trace is on; the first call decides whether it is.
void read_trace_record(std::string_view name);

}  // namespace korvath::formats::detail
