#pragma once
// The checks that guard the built-in CVars against values typed by the player.

#include "cvars/cvar_store.hpp"

namespace korvath::app::cvars::validators {

CvarVerdict far_clip(std::string_view proposed, std::string_view current);
CvarVerdict refresh(std::string_view proposed, std::string_view current);
CvarVerdict base_mip(std::string_view proposed, std::string_view current);
CvarVerdict yaw(std::string_view proposed, std::string_view current);
CvarVerdict small_cull(std::string_view proposed, std::string_view current);
CvarVerdict camera_speed(std::string_view proposed, std::string_view current);
CvarVerdict camera_time(std::string_view proposed, std::string_view current);
CvarVerdict camera_view(std::string_view proposed, std::string_view current);
CvarVerdict distance_speed(std::string_view proposed, std::string_view current);
CvarVerdict pitch(std::string_view proposed, std::string_view current);
CvarVerdict shadow_level(std::string_view proposed, std::string_view current);
CvarVerdict mip_bias(std::string_view proposed, std::string_view current);
CvarVerdict frill_density(std::string_view proposed, std::string_view current);
CvarVerdict triple_buffer(std::string_view proposed, std::string_view current);
CvarVerdict camera_distance(std::string_view proposed, std::string_view current);
CvarVerdict smoothing_style(std::string_view proposed, std::string_view current);

}  // namespace korvath::app::cvars::validators
