#include "lib/build_line.hpp"

#include <charconv>
#include <cstdint>
#include <string_view>

#include <fmt/format.h>

#include "korvath/core/log.hpp"

namespace korvath::app::lib {

namespace {

std::optional<std::uint32_t> count_parse(std::string_view text) {
    if (text.starts_with('+')) text.remove_prefix(1);
    if (text.empty()) return std::nullopt;
    std::uint32_t n = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
    if (ec != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return n;
}

}  // namespace

std::string version_display(const BuildInfo& build) {
    std::string_view describe = build.describe;
    const auto last_dash = describe.rfind('-');
    if (last_dash == std::string_view::npos) return build.version;
    const auto hash = describe.substr(last_dash + 1);
    const auto rest = describe.substr(0, last_dash);
    const auto middle_dash = rest.rfind('-');
    if (middle_dash == std::string_view::npos) return build.version;
    const auto count = count_parse(rest.substr(middle_dash + 1));
    const auto tag = rest.substr(0, middle_dash);
    if (hash.empty() || hash[0] != 'g' || !count || *count == 0 || !tag.starts_with('v') ||
        tag.substr(1) != build.version)
        return build.version;
    return fmt::format("{}+{}", build.version, *count);
}

std::string build_summary(const BuildInfo& build) {
    const std::string version = version_display(build);
    std::string line =
        build.short_commit.empty()
            ? fmt::format("{} · unknown commit (built without a git checkout) · {}", version,
                          build.profile)
            : fmt::format("{} · {} · {} · {}", version, build.short_commit, build.date,
                          build.profile);
    if (build.extended) line += " · extended";
    return line;
}

void log_build_line(platform::Res<BuildInfo> build) {
    korvath::log::logger("korvath_world::build_id").info("korvath build {}", build_summary(*build));
}

}  // namespace korvath::app::lib
