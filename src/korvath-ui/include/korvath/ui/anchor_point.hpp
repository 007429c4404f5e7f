#pragma once
// The nine anchor points of a frame or region, with the names scripts use for them.

#include <cstdint>
#include <optional>
#include <string_view>

namespace korvath::ui {

enum class AnchorPoint : uint8_t {
    TopLeft = 0,
    Top = 1,
    TopRight = 2,
    Left = 3,
    Center = 4,
    Right = 5,
    BottomLeft = 6,
    Bottom = 7,
    BottomRight = 8,
    Invalid = 255,
};

// The point whose script name ("TOPLEFT" ... "BOTTOMRIGHT") equals the text once ASCII
// letters are upper-cased; Invalid for any other text, the empty one included.
AnchorPoint anchor_point_parse(std::string_view text);

// The script name of a point; none for Invalid and codes outside 0..8.
std::optional<std::string_view> anchor_point_name(AnchorPoint point);

}  // namespace korvath::ui
