#include "korvath/formats/models/collision_mesh.hpp"

#include <unordered_map>

#include "korvath/m2/model.hpp"
#include "korvath/wmo/wmo.hpp"
#include "models/file_bytes.hpp"
#include "game_data/ascii_case.hpp"

namespace korvath::formats {

Result<CollisionMesh> m2_collision_mesh(std::span<const uint8_t> bytes) {
    auto model = m2::m2_parse(bytes);
    if (!model) return fail(Error(fmt::format("parsing M2 hull: {}", model.error()), model.error().kind()));
    CollisionMesh mesh;
    const detail::FileBytes v{model->collision_vertices};
    const detail::FileBytes t{model->collision_indices};
    const uint64_t vertex_count = v.size() / 12;
    const uint64_t index_count = t.size() / 2;
    if (index_count == 0 || index_count % 3 != 0) return CollisionMesh{};
    mesh.indices.reserve(index_count);
    for (uint64_t i = 0; i < index_count; ++i) {
        const uint16_t index = t.u16(2 * i);
        if (index >= vertex_count) return CollisionMesh{};
        mesh.indices.push_back(index);
    }
    mesh.vertices.reserve(vertex_count);
    for (uint64_t i = 0; i < vertex_count; ++i) mesh.vertices.push_back(v.vec3(12 * i));
    return mesh;
}

Result<CollisionMesh> m2_collision_mesh_load(const GameData& data, std::string_view path) {
    auto bytes = KORVATH_TRY_CTX(game_data_read_file(data, path), fmt::format("reading M2 {}", path));
    return KORVATH_TRY_CTX(m2_collision_mesh(bytes), fmt::format("parsing M2 {}", path));
}

Result<CollisionMesh> wmo_collision_mesh_load(const GameData& data, std::string_view path) {
    const std::string lower = detail::ascii_lower(path);
    auto bytes = KORVATH_TRY_CTX(game_data_read_file(data, lower), fmt::format("reading WMO {}", lower));
    auto parsed = wmo::wmo_parse(bytes);
    if (!parsed) {
        return fail(Error(fmt::format("parsing {}: {}", lower, parsed.error()), parsed.error().kind()));
    }
    const auto* root = std::get_if<wmo::WmoRoot>(&*parsed);
    if (!root) {
        return fail(ErrorKind{wmo::kWmoError, static_cast<int>(wmo::WmoErrorCode::NotWmo)},
                    "{} is not a WMO root file", lower);
    }
    const std::string_view stem = lower.ends_with(".wmo") ? std::string_view(lower).substr(0, lower.size() - 4)
                                                          : std::string_view(lower);
    CollisionMesh mesh;
    for (uint32_t g = 0; g < root->group_count; ++g) {
        auto group = game_data_read_file(data, fmt::format("{}_{:03}.wmo", stem, g));
        if (!group) continue;
        wmo_group_collect_walkable(*group, mesh);
    }
    return mesh;
}

void wmo_group_collect_triangles(std::span<const uint8_t> group, uint8_t mask, uint8_t match,
                                 std::vector<std::array<float, 3>>& vertices,
                                 std::vector<uint32_t>& indices) {
    const auto parsed = wmo::wmo_parse(group);
    if (!parsed) return;
    const auto* g = std::get_if<wmo::WmoGroup>(&*parsed);
    if (!g || g->indices.size() < 3) return;
    std::unordered_map<uint16_t, uint32_t> taken;
    const size_t triangles = g->indices.size() / 3;
    for (size_t t = 0; t < triangles; ++t) {
        if (t >= g->triangle_materials.size()) continue;
        if ((g->triangle_materials[t].first & (mask ^ match)) != match) continue;
        const uint16_t corner[3] = {g->indices[3 * t], g->indices[3 * t + 1], g->indices[3 * t + 2]};
        if (corner[0] >= g->vertices.size() || corner[1] >= g->vertices.size() ||
            corner[2] >= g->vertices.size()) {
            continue;
        }
        for (uint16_t v : corner) {
            auto [it, added] = taken.try_emplace(v, static_cast<uint32_t>(vertices.size()));
            if (added) vertices.push_back(g->vertices[v]);
            indices.push_back(it->second);
        }
    }
}

void wmo_group_collect_walkable(std::span<const uint8_t> group, CollisionMesh& out) {
    wmo_group_collect_triangles(group, 4, 0, out.vertices, out.indices);
}

void wmo_group_collect_no_bit2(std::span<const uint8_t> group, CollisionMesh& out) {
    wmo_group_collect_triangles(group, 2, 0, out.vertices, out.indices);
}

void wmo_group_collect_bit4_only(std::span<const uint8_t> group, CollisionMesh& out) {
    wmo_group_collect_triangles(group, 2, 4, out.vertices, out.indices);
}

}  // namespace korvath::formats
