#include "cvars/cvar_startup.hpp"

#include <functional>

#include <fmt/format.h>

#include "cvars/config_save.hpp"
#include "cvars/cvar_defaults.hpp"
#include "cvars/cvar_store.hpp"
#include "cvars/number_text.hpp"
#include "cvars/override_sources.hpp"
#include "korvath/platform/world.hpp"
#include "lib/env_switch.hpp"
#include "window_config/background_run.hpp"

namespace korvath::app::cvars {

namespace {

using lib::env_present;

std::string flag(bool on) { return on ? "1" : "0"; }

// Adds one pair per CVar, the value read from resource R when the world holds it.
template <typename R>
void add_from(
    CvarOverrides& out, platform::World& world,
    std::initializer_list<std::pair<const char*, std::function<std::string(const R&)>>> cvars) {
    const R* source = world.get_resource<R>();
    for (const auto& [name, value] : cvars)
        out.emplace_back(name, source ? std::optional(value(*source)) : std::nullopt);
}

}  // namespace

CvarOverrides collect_cvar_overrides(platform::World& world, bool windowed_forced) {
    CvarOverrides out;
    if (env_present("ZAT_UI_SCALE"))
        add_from<UiScaleSetting>(
            out, world,
            {{"uiScale", [](const UiScaleSetting& s) { return shortest_decimal(s.scale); }}});
    if (env_present("ZAT_FARCLIP"))
        add_from<ViewFarClip>(
            out, world,
            {{"farclip", [](const ViewFarClip& s) { return shortest_decimal(s.far_clip); }}});
    if (env_present("ZAT_CLUTTER_DENSITY"))
        add_from<ClutterSettings>(
            out, world,
            {{"WorldDetail",
              [](const ClutterSettings& s) { return shortest_decimal(s.density - 1); }},
             {"frillDensity",
              [](const ClutterSettings& s) { return shortest_decimal(s.density * 16); }}});
    if (lib::env_is("ZAT_NOVSYNC", "1"))
        add_from<WindowSettings>(
            out, world, {{"gxVSync", [](const WindowSettings& s) { return flag(s.vsync); }}});
    if (env_present("ZAT_TRILINEAR"))
        add_from<TextureFilterSettings>(
            out, world,
            {{"trilinear", [](const TextureFilterSettings& s) { return flag(s.trilinear); }}});
    if (env_present("ZAT_ANISO"))
        add_from<TextureFilterSettings>(out, world,
                                        {{"anisotropic", [](const TextureFilterSettings& s) {
                                              return std::to_string(s.anisotropy);
                                          }}});
    if (windowed_forced)
        add_from<WindowSettings>(
            out, world,
            {{"gxWindow", [](const WindowSettings& s) { return flag(s.windowed); }},
             {"gxMaximize", [](const WindowSettings& s) { return flag(s.maximized); }},
             {"gxResolution",
              [](const WindowSettings& s) { return fmt::format("{}x{}", s.width, s.height); }}});
    if (env_present("ZAT_MSAA"))
        add_from<MsaaSamples>(
            out, world,
            {{"gxMultisample", [](const MsaaSamples& s) { return std::to_string(s.samples); }}});
    if (env_present("ZAT_RENDER_SCALE"))
        add_from<RenderScaleSetting>(out, world, {{"renderScale", [](const RenderScaleSetting& s) {
                                                       return shortest_decimal(s.scale);
                                                   }}});
    if (env_present("ZAT_HOST"))
        add_from<HostSetting>(out, world,
                              {{"realmList", [](const HostSetting& s) { return s.host; }}});
    return out;
}

void cvars_startup(platform::World& world) {
    const CvarOverrides overrides =
        collect_cvar_overrides(world, window_config::force_windowed_by_env());
    const LocalConfigLoad loaded = local_config_load();
    CvarStore& store = world.resource_mut<CvarStore>();
    for (const auto& [name, value] : overrides)
        cvar_set_session(store, name,
                         value ? std::optional<std::string_view>(*value) : std::nullopt);
    cvar_set_session(store, "gxApi", std::nullopt);
    for (const CvarDefault& row : cvar_default_rows()) {
        if (row.provenance != CvarProvenance::LocaleVariants) continue;
        const std::string_view variant = locale_default(row, store.locale_key);
        if (variant != row.default_value && !cvar_is_session_owned(store, row.name))
            store.changes.push_back(
                {std::string(row.name), std::string(row.default_value), std::string(variant)});
    }
    local_config_apply(store, loaded);
    cvar_flush_console_lines(store);
    cvar_deliver_changes(world);
}

}  // namespace korvath::app::cvars
