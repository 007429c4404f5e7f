#pragma once
// Plain triangle meshes for collision and walkability, from an M2 model's collision hull or
// from WMO group triangles filtered by their material flags.

#include <array>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "korvath/core/error.hpp"
#include "korvath/formats/game_data/game_data.hpp"

namespace korvath::formats {

struct CollisionMesh {
    std::vector<std::array<float, 3>> vertices;
    std::vector<uint32_t> indices;  // three per triangle
};

// "parsing M2 hull: {}" on a parse failure; a malformed hull gives the empty mesh.
Result<CollisionMesh> m2_collision_mesh(std::span<const uint8_t> bytes);
Result<CollisionMesh> m2_collision_mesh_load(const GameData& data, std::string_view path);
// Every readable group of the root, walkable triangles only; missing groups are skipped.
Result<CollisionMesh> wmo_collision_mesh_load(const GameData& data, std::string_view path);

// Appends the group's triangles whose flag byte satisfies (flags & (mask ^ match)) == match.
// A triangle with a corner outside the group's lists is dropped whole.
void wmo_group_collect_triangles(std::span<const uint8_t> group, uint8_t mask, uint8_t match,
                                 std::vector<std::array<float, 3>>& vertices,
                                 std::vector<uint32_t>& indices);
void wmo_group_collect_walkable(std::span<const uint8_t> group, CollisionMesh& out);
void wmo_group_collect_no_bit2(std::span<const uint8_t> group, CollisionMesh& out);
void wmo_group_collect_bit4_only(std::span<const uint8_t> group, CollisionMesh& out);

}  // namespace korvath::formats
