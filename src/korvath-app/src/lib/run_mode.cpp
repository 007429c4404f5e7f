#include "lib/run_mode.hpp"

#include <fstream>
#include <iterator>

#include "korvath/core/log.hpp"
#include "korvath/core/utf8.hpp"
#include "korvath/formats/game_data/game_data_dir.hpp"
#include "lib/env_switch.hpp"

namespace korvath::app::lib {

namespace {

spdlog::logger& run_mode_log() {
    static auto& log = korvath::log::logger("korvath_app::run_mode");
    return log;
}

std::string_view trim(std::string_view s) {
    constexpr std::string_view blanks = " \t\r\n\v\f";
    const auto first = s.find_first_not_of(blanks);
    if (first == std::string_view::npos) return {};
    return s.substr(first, s.find_last_not_of(blanks) - first + 1);
}

// The first non-empty value declared for `key` ("key=value", quotes trimmed off the value).
std::optional<std::string> declared(std::string_view text, std::string_view key) {
    size_t start = 0;
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        const auto line = trim(text.substr(start, end - start));
        start = end + 1;
        if (line.size() <= key.size() || !line.starts_with(key) || line[key.size()] != '=') continue;
        auto value = trim(line.substr(key.size() + 1));
        while (!value.empty() && value.front() == '"') value.remove_prefix(1);
        while (!value.empty() && value.back() == '"') value.remove_suffix(1);
        if (!value.empty()) return std::string(value);
    }
    return std::nullopt;
}

bool same_ignoring_ascii_case(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        auto fold = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
        if (fold(a[i]) != fold(b[i])) return false;
    }
    return true;
}

}  // namespace

bool run_is_driverless() {
    return env_present("ZAT_UNATTENDED") || env_present("ZAT_CAPTURE") || env_present("ZAT_RIG");
}

bool env_credentials_present() {
    return env_text("ZAT_USER") && env_text("ZAT_PASS");
}

std::optional<std::string> probe_identity_conflict_in(std::string_view user, std::string_view file_text) {
    if (!korvath::utf8::valid(file_text)) return std::nullopt;
    const auto account = declared(file_text, "ZAT_USER");
    const auto character = declared(file_text, "ZAT_CHAR");
    if (!account || !character || same_ignoring_ascii_case(user, *account)) return std::nullopt;
    return fmt::format(
        "the env fast path is about to log in as `{0}`, and this checkout's .probe-identity "
        "declares `{1}` (ZAT_CHAR={2}). A login kicks whoever holds `{0}` — a player "
        "mid-session, or another checkout's probe.",
        user, *account, *character);
}

std::optional<std::string> probe_identity_conflict(std::string_view user) {
    const auto root = formats::game_data_root();
    if (!root) return std::nullopt;
    std::ifstream file(*root / ".probe-identity", std::ios::binary);
    if (!file) return std::nullopt;
    const std::string text{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    if (!file.good() && !file.eof()) return std::nullopt;
    return probe_identity_conflict_in(user, text);
}

bool run_mode_fatal(std::string_view reason) {
    if (run_is_driverless()) {
        run_mode_log().error("login: FATAL — {}; exiting", reason);
        return true;
    }
    if (env_credentials_present())
        run_mode_log().warn(
            "login: {} — leaving the dialog up, because nothing declared this run driverless. "
            "Set ZAT_UNATTENDED=1 if nobody is here and it should exit non-zero instead.",
            reason);
    return false;
}

}  // namespace korvath::app::lib
