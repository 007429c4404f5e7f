#include "cvars/early_settings.hpp"

#include <charconv>

#include "cvars/cvar_defaults.hpp"
#include "cvars/local_config.hpp"
#include "cvars/number_text.hpp"

namespace korvath::app::cvars {

namespace {

std::optional<uint32_t> dimension(std::string_view text) {
    uint32_t value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || ec != std::errc{} || end != text.data() + text.size() || value == 0)
        return std::nullopt;
    return value;
}

}  // namespace

std::optional<double> settings_number_early(std::string_view name, uint32_t locale_key) {
    if (auto saved = local_config_read_key(name))
        if (auto number = parse_cvar_number(*saved)) return *number;
    if (auto fallback = cvar_default_for(name, locale_key))
        if (auto number = parse_cvar_number(*fallback)) return *number;
    return std::nullopt;
}

std::optional<Resolution> parse_resolution(std::string_view text) {
    const auto x = text.find('x');
    if (x == std::string_view::npos) return std::nullopt;
    auto width = dimension(text.substr(0, x));
    auto height = dimension(text.substr(x + 1));
    if (!width || !height) return std::nullopt;
    return Resolution{*width, *height};
}

Resolution saved_resolution() {
    if (auto saved = local_config_read_key("gxResolution"))
        if (auto size = parse_resolution(*saved)) return *size;
    return kDefaultResolution;
}

}  // namespace korvath::app::cvars
