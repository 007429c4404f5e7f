#pragma once
// Handles of frames and regions and the layout node id that script objects carry.

#include <cstdint>
#include <functional>

#include <fmt/format.h>

namespace korvath::ui {

// The layout node id of a frame or region: handed out from 1 upward, never reused; 0 is none.
using NodeId = uint32_t;

// A generational handle of a frame: live while its slot is occupied with this generation.
struct FrameHandle {
    uint32_t index = 0;
    uint32_t generation = 0;
    bool operator==(const FrameHandle&) const = default;
};

// The same over the region table.
struct RegionHandle {
    uint32_t index = 0;
    uint32_t generation = 0;
    bool operator==(const RegionHandle&) const = default;
};

// Index and generation packed in one word, for hashing and maps.
template <typename Handle>
constexpr uint64_t handle_key(Handle h) {
    return (uint64_t(h.index) << 32) | h.generation;
}

}  // namespace korvath::ui

template <>
struct std::hash<korvath::ui::FrameHandle> {
    size_t operator()(korvath::ui::FrameHandle h) const noexcept { return std::hash<uint64_t>{}(korvath::ui::handle_key(h)); }
};
template <>
struct std::hash<korvath::ui::RegionHandle> {
    size_t operator()(korvath::ui::RegionHandle h) const noexcept { return std::hash<uint64_t>{}(korvath::ui::handle_key(h)); }
};

template <>
struct fmt::formatter<korvath::ui::FrameHandle> : fmt::formatter<std::string_view> {
    template <typename Ctx>
    auto format(korvath::ui::FrameHandle h, Ctx& ctx) const {
        return fmt::format_to(ctx.out(), "FrameHandle {{ index: {}, generation: {} }}", h.index, h.generation);
    }
};
template <>
struct fmt::formatter<korvath::ui::RegionHandle> : fmt::formatter<std::string_view> {
    template <typename Ctx>
    auto format(korvath::ui::RegionHandle h, Ctx& ctx) const {
        return fmt::format_to(ctx.out(), "RegionHandle {{ index: {}, generation: {} }}", h.index, h.generation);
    }
};
