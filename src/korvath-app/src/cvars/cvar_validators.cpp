#include "cvars/cvar_validators.hpp"

#include <algorithm>
#include <array>
#include <cmath>

#include <fmt/format.h>

#include "cvars/number_text.hpp"

namespace korvath::app::cvars::validators {

namespace {

constexpr const char* kPendingRestart = "set pending gxRestart";

CvarVerdict accept(const char* message = nullptr) {
    return {message ? std::optional<std::string>(message) : std::nullopt, true};
}
CvarVerdict refuse(std::string message) { return {std::move(message), false}; }

bool within(std::string_view text, float low, float high) {
    auto v = parse_cvar_number(text);
    return v && *v >= low && *v <= high;
}

bool zero_or_one(std::string_view text) {
    auto v = parse_cvar_number(text);
    return v && (*v == 0.0f || *v == 1.0f);
}

// The camera checks share one refusal naming the bounds.
CvarVerdict camera_range(std::string_view proposed, float low, float high) {
    if (within(proposed, low, high)) return accept();
    return refuse(
        fmt::format("Value out of range ({} - {})", shortest_decimal(low), shortest_decimal(high)));
}

}  // namespace

CvarVerdict far_clip(std::string_view proposed, std::string_view) {
    return within(proposed, 177, 777) ? accept() : refuse("FarClip must be in range 177.0 - 777.0");
}

CvarVerdict refresh(std::string_view proposed, std::string_view) {
    constexpr std::array<int, 11> kRates{60, 70, 72, 75, 85, 90, 100, 120, 160, 180, 200};
    auto v = parse_cvar_number(proposed);
    if (v && std::find(kRates.begin(), kRates.end(), *v) != kRates.end())
        return accept(kPendingRestart);
    return refuse(
        fmt::format("unsupported refresh rate, must be one of {}", fmt::join(kRates, ", ")));
}

CvarVerdict base_mip(std::string_view proposed, std::string_view) {
    return zero_or_one(proposed) ? accept() : refuse("BaseMip must be 0 or 1");
}

CvarVerdict yaw(std::string_view proposed, std::string_view) {
    return camera_range(proposed, 0, 360);
}

CvarVerdict small_cull(std::string_view proposed, std::string_view) {
    return within(proposed, 0.001f, 2.0f) ? accept()
                                          : refuse("SmallCull must be in range 0.001 - 2.0.");
}

CvarVerdict camera_speed(std::string_view proposed, std::string_view) {
    return camera_range(proposed, 0.1f, 360);
}

CvarVerdict camera_time(std::string_view proposed, std::string_view) {
    return camera_range(proposed, 0.001f, 300);
}

CvarVerdict camera_view(std::string_view proposed, std::string_view) {
    return camera_range(proposed, 0, 4);
}

CvarVerdict distance_speed(std::string_view proposed, std::string_view) {
    return camera_range(proposed, 1.0f / 360.0f, 50);
}

CvarVerdict pitch(std::string_view proposed, std::string_view) {
    return camera_range(proposed, -89, 89);
}

CvarVerdict shadow_level(std::string_view proposed, std::string_view) {
    return zero_or_one(proposed) ? accept("Shadow mip level changed upon restart.")
                                 : refuse("Shadow mip level must be in range 0 - 1.");
}

CvarVerdict mip_bias(std::string_view proposed, std::string_view) {
    return within(proposed, -1, 1) ? accept() : refuse("TexLodBias must be in range -1.0 - 1.0.");
}

CvarVerdict frill_density(std::string_view proposed, std::string_view) {
    auto v = parse_cvar_number(proposed);
    if (v && *v >= 1 && *v <= 256 && std::floor(*v) == *v) return accept();
    return refuse("Frill Density must be in range 1 - 256.");
}

CvarVerdict triple_buffer(std::string_view proposed, std::string_view) {
    return zero_or_one(proposed) ? accept(kPendingRestart) : refuse("TripleBuffer must be 0 or 1");
}

CvarVerdict camera_distance(std::string_view proposed, std::string_view) {
    return camera_range(proposed, 0, 50);
}

CvarVerdict smoothing_style(std::string_view proposed, std::string_view) {
    return camera_range(proposed, 0, 3);
}

}  // namespace korvath::app::cvars::validators
