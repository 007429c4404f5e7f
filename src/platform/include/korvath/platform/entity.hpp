#pragma once
// Generational entity handles: an index and a generation. The zero value (generation 0)
// names no entity; live entities always have a generation of at least 1.

#include <compare>
#include <cstdint>
#include <functional>

#include <fmt/format.h>

namespace korvath::platform {

struct Entity {
    std::uint32_t index = 0;
    std::uint32_t generation = 0;

    static constexpr Entity none() { return {}; }
    constexpr bool is_none() const { return generation == 0; }
    constexpr explicit operator bool() const { return generation != 0; }
    constexpr std::uint64_t bits() const { return (std::uint64_t(generation) << 32) | index; }
    static constexpr Entity from_bits(std::uint64_t b) {
        return {std::uint32_t(b), std::uint32_t(b >> 32)};
    }
    friend constexpr bool operator==(Entity, Entity) = default;
    friend constexpr auto operator<=>(Entity a, Entity b) { return a.bits() <=> b.bits(); }
};

}  // namespace korvath::platform

template <>
struct std::hash<korvath::platform::Entity> {
    std::size_t operator()(korvath::platform::Entity e) const noexcept {
        return std::hash<std::uint64_t>{}(e.bits());
    }
};

// Display form: "{index}v{generation}", "none" for the zero value.
template <>
struct fmt::formatter<korvath::platform::Entity> : fmt::formatter<std::string_view> {
    template <typename Ctx>
    auto format(korvath::platform::Entity e, Ctx& ctx) const {
        if (e.is_none()) return fmt::format_to(ctx.out(), "none");
        return fmt::format_to(ctx.out(), "{}v{}", e.index, e.generation);
    }
};
