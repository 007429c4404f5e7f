#include "cvars/early_settings.hpp"

#include "cvars/cvar_defaults.hpp"
#include "cvars/local_config.hpp"
#include "cvars/number_text.hpp"

namespace korvath::app::cvars {

std::optional<double> settings_number_early(std::string_view name, uint32_t locale_key) {
    if (auto saved = local_config_read_key(name))
        if (auto number = parse_cvar_number(*saved)) return *number;
    if (auto fallback = cvar_default_for(name, locale_key))
        if (auto number = parse_cvar_number(*fallback)) return *number;
    return std::nullopt;
}

window_config::WindowSize saved_resolution() {
    if (auto saved = local_config_read_key("gxResolution"))
        if (auto size = window_config::window_size_parse(*saved)) return *size;
    return window_config::kDefaultWindowSize;
}

}  // namespace korvath::app::cvars
