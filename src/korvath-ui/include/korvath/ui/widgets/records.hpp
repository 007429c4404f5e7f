#pragma once
// The records of the widget tree's frame and region tables and the kinds they carry.

#include <cstdint>
#include <optional>
#include <string>

#include "korvath/ui/widgets/handles.hpp"

namespace korvath::ui {

// The kind of a frame; it decides the object's type names and method tables.
enum class FrameKind : uint8_t {
    Frame = 0,
    WorldFrame = 1,
    Button = 2,
    LootButton = 3,
    CheckButton = 4,
    EditBox = 5,
    StatusBar = 6,
    Slider = 7,
    ScrollFrame = 8,
    Model = 9,
    PlayerModel = 10,
    DressUpModel = 11,
    TabardModel = 12,
    MessageFrame = 13,
    ScrollingMessageFrame = 14,
    ColorSelect = 15,
    SimpleHtml = 16,
    MovieFrame = 17,
    GameTooltip = 18,
    Minimap = 19,
};
inline constexpr uint8_t kFrameKindCount = 20;

enum class RegionKind : uint8_t { Texture = 0, FontString = 1, Title = 2 };

// The draw layers of regions, bottom to top.
enum class DrawLayer : uint8_t { Background = 0, Border = 1, Artwork = 2, Overlay = 3, Highlight = 4 };

// Frame strata, lowest first; frames are updated and hit-tested by stratum, then frame level,
// then raise order.
enum class FrameStrata : uint8_t {
    World = 0,
    Background = 1,
    Low = 2,
    Medium = 3,
    High = 4,
    Dialog = 5,
    Fullscreen = 6,
    FullscreenDialog = 7,
    Tooltip = 8,
};

// One slot of the frame table.
struct FrameRecord {
    std::optional<std::string> name;  // after `$parent` expansion
    FrameKind kind = FrameKind::Frame;
    std::optional<FrameHandle> parent;
    bool visible = false;  // the frame and all its ancestors are shown
    FrameStrata strata = FrameStrata::Medium;
    uint16_t frame_level = 0;
    uint32_t raise_seq = 0;  // the table's raise counter when created or last raised; set by the table
};

// One slot of the region table.
struct RegionRecord {
    std::optional<std::string> name;
    FrameHandle owner;
    RegionKind kind = RegionKind::Texture;
};

}  // namespace korvath::ui
