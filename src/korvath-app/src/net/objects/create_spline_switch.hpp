#pragma once
// Whether create blocks may start a unit on its server path. The application reads the switch
// from its environment once and inserts this resource; absent means enabled.

#include <optional>
#include <string_view>

namespace korvath::app::net::objects {

struct CreateSplineSwitch {
    bool enabled = true;
};

// Enabled unless the value is exactly "0" or "off" (unset: enabled).
inline bool create_spline_enabled(std::optional<std::string_view> value) {
    return !value || (*value != "0" && *value != "off");
}

}  // namespace korvath::app::net::objects
