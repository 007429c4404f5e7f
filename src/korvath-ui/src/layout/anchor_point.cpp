#include "korvath/ui/anchor_point.hpp"

#include <array>

#include "korvath/ui/text_readings.hpp"

namespace korvath::ui {

namespace {

constexpr std::array<std::string_view, 9> kNames = {
    "TOPLEFT", "TOP", "TOPRIGHT", "LEFT", "CENTER", "RIGHT", "BOTTOMLEFT", "BOTTOM", "BOTTOMRIGHT",
};

}  // namespace

AnchorPoint anchor_point_parse(std::string_view text) {
    for (size_t i = 0; i < kNames.size(); ++i) {
        if (equal_ignoring_ascii_case(text, kNames[i])) return static_cast<AnchorPoint>(i);
    }
    return AnchorPoint::Invalid;
}

std::optional<std::string_view> anchor_point_name(AnchorPoint point) {
    const auto code = static_cast<size_t>(point);
    if (code >= kNames.size()) return std::nullopt;
    return kNames[code];
}

}  // namespace korvath::ui
