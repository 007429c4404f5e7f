#include "host_controls/host_files.hpp"

#include "korvath/core/log.hpp"
#include "local_state/atomic_write.hpp"
#include "local_state/state_file_read.hpp"
#include "local_state/state_paths.hpp"
#include "local_state/state_root.hpp"

namespace korvath::app::host_controls {

namespace {

spdlog::logger& log() { return korvath::log::logger("korvath_app::host_controls"); }

}  // namespace

bool host_step_once(std::string_view step) {
    auto root = local_state::local_state_root();
    if (!root) return false;
    // The step name becomes part of one file name: it may not reach outside the folder.
    if (step.find_first_of(std::string_view("/\0", 2)) != std::string_view::npos) return false;
    const std::filesystem::path marker = *root / ("once-" + std::string(step));
    if (auto existing = local_state::read_state_file(marker, 64); existing && *existing)
        return false;
    if (auto ec = local_state::write_file_atomic(marker, "1\n")) {
        log().warn("host step {}: cannot mark it done: {}", step, ec.message());
        return false;
    }
    return true;
}

std::optional<std::filesystem::path> host_addons_folder() {
    auto root = local_state::local_state_root();
    if (!root) return std::nullopt;
    return *root / "AddOns";
}

void host_clear_cache_files(const std::vector<std::string>& cache_names) {
    for (const std::string& name : cache_names) {
        auto path = local_state::local_state_cache_path(name);
        if (!path) return;
        if (auto ec = local_state::remove_file_if_present(*path))
            log().warn("host: cannot clear the cache {}: {}", path->string(), ec.message());
    }
}

}  // namespace korvath::app::host_controls
