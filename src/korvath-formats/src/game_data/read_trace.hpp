#pragma once
// The process-wide read trace of ZAT_READ_TRACE: one line per path served from an archive.

#include <filesystem>
#include <string_view>

namespace korvath::formats::detail {

// Appends the line when the trace is on; the first call decides whether it is.
void read_trace_record(std::string_view name);

// Test seam: while the guard lives the trace appends to `path` (an empty path: the trace is
// off); the earlier trace comes back after.
class ScopedReadTrace {
public:
    explicit ScopedReadTrace(const std::filesystem::path& path);
    ~ScopedReadTrace();
    ScopedReadTrace(const ScopedReadTrace&) = delete;
    ScopedReadTrace& operator=(const ScopedReadTrace&) = delete;

private:
    int saved_fd_;
};

}  // namespace korvath::formats::detail
