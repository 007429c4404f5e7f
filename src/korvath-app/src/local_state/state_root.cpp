#include "local_state/state_root.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string_view>
#include <system_error>

#include "korvath/core/log.hpp"
#include "lib/run_mode.hpp"
#include "korvath/core/utf8.hpp"
#include "korvath/formats/game_data/game_data_dir.hpp"
#include "lib/env_switch.hpp"
#include "local_state/state_file_read.hpp"

namespace korvath::app::local_state {

namespace fs = std::filesystem;

namespace {

spdlog::logger& log() { return korvath::log::logger("korvath_app::local_state"); }

using lib::env_present;

std::string_view trim_ascii(std::string_view s) {
    const auto* ws = " \t\r\n\v\f";
    const auto first = s.find_first_not_of(ws);
    if (first == std::string_view::npos) return {};
    return s.substr(first, s.find_last_not_of(ws) - first + 1);
}

}  // namespace

bool make_private_folder(const fs::path& folder) {
    if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) {
        log().warn("state: cannot make {}: {}", folder.string(), std::strerror(errno));
        return false;
    }
    struct stat st {};
    if (::lstat(folder.c_str(), &st) != 0) {
        log().warn("state: cannot inspect {}: {}", folder.string(), std::strerror(errno));
        return false;
    }
    if (!S_ISDIR(st.st_mode) || st.st_uid != ::geteuid() || (st.st_mode & 077) != 0) {
        log().warn("state: {} is not a private folder of this user — no state is kept",
                   folder.string());
        return false;
    }
    return true;
}

namespace {

// The run folder of this process: the path is fixed at the first call; the folders are made
// (private) again whenever they are missing, and refused when someone else's entry holds them.
std::optional<fs::path> run_folder() {
    static const fs::path folder = [] {
        const char* tmp = std::getenv("TMPDIR");
        const fs::path base = tmp && *tmp ? fs::path(tmp) : fs::path("/tmp");
        return local_state_run_folder(base, static_cast<long>(::getpid()));
    }();
    if (!make_private_folder(folder.parent_path()) || !make_private_folder(folder))
        return std::nullopt;
    return folder;
}

std::optional<fs::path> program_folder() {
    std::error_code ec;
    const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (ec || !exe.has_parent_path()) return std::nullopt;
    return exe.parent_path();
}

}  // namespace

fs::path state_checkout_base(const fs::path& checkout) {
    std::error_code ec;
    const fs::path dot_git = checkout / ".git";
    if (!fs::is_regular_file(dot_git, ec) || fs::exists(checkout / ".probe-identity", ec))
        return checkout;
    auto text = read_state_file(dot_git, 64 * 1024);
    if (!text || !*text || !korvath::utf8::valid(**text)) return checkout;
    std::string_view line = trim_ascii(**text);
    constexpr std::string_view prefix = "gitdir:";
    if (!line.starts_with(prefix)) return checkout;
    fs::path owner(std::string(trim_ascii(line.substr(prefix.size()))));
    for (int i = 0; i < 3; ++i) {
        if (!owner.has_parent_path() || owner.parent_path() == owner) return checkout;
        owner = owner.parent_path();
    }
    return fs::is_directory(owner, ec) ? owner : checkout;
}

fs::path local_state_run_folder(const fs::path& base, long pid) {
    return base / ("korvath-run-" + std::to_string(pid)) / "korvath-config";
}

bool unattended_state_notice_due() {
    return lib::run_is_driverless() && !env_present("KORVATH_HOME");
}

std::optional<fs::path> local_state_root() {
    if (env_present("ZAT_CAPTURE")) return std::nullopt;
    if (const char* home = std::getenv("KORVATH_HOME")) return fs::path(home);
    if (env_present("ZAT_UNATTENDED") || env_present("ZAT_RIG")) return run_folder();
    if (auto checkout = korvath::formats::game_data_root())
        return state_checkout_base(*checkout) / "korvath-config";
    if (auto folder = program_folder()) return *folder / "korvath-config";
    return std::nullopt;
}

}  // namespace korvath::app::local_state
