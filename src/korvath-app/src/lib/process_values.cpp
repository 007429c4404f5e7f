#include "lib/process_values.hpp"

#include <unistd.h>

#include <cstdlib>
#include <string>

namespace korvath::app::lib {

namespace fs = std::filesystem;

const fs::path& run_state_folder() {
    // Process-wide once-cell: the first caller computes it, the others wait for it.
    static const fs::path folder = [] {
        const char* tmp = std::getenv("TMPDIR");
        fs::path base = tmp && *tmp ? fs::path(tmp) : fs::path("/tmp");
        return base / ("korvath-run-" + std::to_string(::getpid())) / "korvath-config";
    }();
    return folder;
}

std::chrono::steady_clock::time_point process_reference_instant() {
    static const auto instant = std::chrono::steady_clock::now();  // process-wide once-cell
    return instant;
}

}  // namespace korvath::app::lib
