#pragma once
// The hero and its items as the client's world objects: their GUIDs, their update fields and
// the update messages that create or refresh them.

#include <array>
#include <cstdint>
#include <optional>

#include "tessmar/rogue/game/run.hpp"
#include "tessmar/rogue/proto/update_object.hpp"

namespace tessmar::rogue::game {

inline constexpr size_t EQUIPMENT_SLOTS = 19;
inline constexpr Guid EQUIPMENT_ITEM_GUID_BASE = 0x4000000000000100ULL;
inline constexpr Guid JEWELRY_ITEM_GUID_BASE = 0x4000000000000000ULL;

// The item entry of every equipment slot, 0 for an empty slot.
[[nodiscard]] std::array<uint32_t, EQUIPMENT_SLOTS> hero_equipment_entries(const Run& run);

[[nodiscard]] proto::FieldValues hero_field_values(const Run& run);
// The fields of the jewelry item of `entry` the hero carries.
[[nodiscard]] proto::FieldValues item_field_values(Guid hero, uint32_t entry);

// The hero's create message, sent when the player enters the world.
[[nodiscard]] proto::WorldPacket hero_create_packet(const Run& run);
// Every hero field again, the aura fields emptied: sent after a restart.
[[nodiscard]] proto::WorldPacket hero_values_refresh_packet(const Run& run);
// The hero's equipment items; none when the hero wears nothing.
[[nodiscard]] std::optional<proto::WorldPacket> run_item_objects_packet(const Run& run);

}  // namespace tessmar::rogue::game
