#include "tessmar/rogue/nav/walk_grid_build.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <set>

#include "korvath/formats/game_data/game_data_dir.hpp"
#include "korvath/formats/terrain/terrain_load.hpp"
#include "nav/walls.hpp"
#include "terrain/float_cells.hpp"

namespace tessmar::rogue::nav {
namespace {

namespace kf = korvath::formats;
using terrain::FloorSample;
using terrain::HalfCellGrid;
using terrain::Vec3;

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kNoLimit = 3.4028235e38f;
constexpr float kDoodadReach = 40.0f;
constexpr float kWorldModelReach = 400.0f;
constexpr float kIndoorCeiling = 8.0f;
constexpr float kRaisedMin = 0.1f;
constexpr float kRaisedMax = 3.0f;

std::string ascii_lower(std::string_view s) {
    std::string out(s);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

// One build's model meshes: doodads cached by lower-cased path, world models by path, failed
// loads included, so no model is read twice.
class ModelCache {
public:
    explicit ModelCache(const ModelLoaders& loaders) : loaders_(loaders) {}
    const CollisionMesh* doodad(std::string_view path) {
        return lookup(doodads_, ascii_lower(path), path, loaders_.doodad);
    }
    const CollisionMesh* world_model(std::string_view path) {
        return lookup(world_models_, std::string(path), path, loaders_.world_model);
    }

private:
    using Map = std::map<std::string, std::optional<CollisionMesh>, std::less<>>;
    static const CollisionMesh* lookup(Map& map, std::string key, std::string_view path,
                                       const std::function<std::optional<CollisionMesh>(std::string_view)>& load) {
        auto it = map.find(key);
        if (it == map.end()) it = map.emplace(std::move(key), load ? load(path) : std::nullopt).first;
        return it->second ? &*it->second : nullptr;
    }
    const ModelLoaders& loaders_;
    Map doodads_, world_models_;
};

struct Placed {
    std::vector<Vec3> vertices;
    std::span<const uint32_t> indices;
};

template <typename F>
void for_each_triangle(const Placed& mesh, F&& f) {
    for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        const uint32_t a = mesh.indices[i], b = mesh.indices[i + 1], c = mesh.indices[i + 2];
        if (a >= mesh.vertices.size() || b >= mesh.vertices.size() || c >= mesh.vertices.size()) continue;
        f(mesh.vertices[a], mesh.vertices[b], mesh.vertices[c]);
    }
}

Placed place(const CollisionMesh& mesh, const std::array<float, 3>& position, const std::array<float, 3>& rotation,
             float scale) {
    return {terrain::place_model_vertices(mesh.vertices, position, rotation, scale), mesh.indices};
}

// Every world model the tiles place, once per unique id, placed at scale 1.
template <typename F>
void for_each_world_model(const std::vector<LoadedTerrainTile>& tiles, ModelCache& models, F&& f) {
    std::set<uint32_t> seen;
    for (const auto& tile : tiles) {
        for (const auto& w : tile.terrain.wmos) {
            if (!seen.insert(w.unique_id).second) continue;
            if (const auto* mesh = models.world_model(w.name)) f(w, place(*mesh, w.position, w.rotation, 1.0f));
        }
    }
}

HeightField nan_field(const HalfCellGrid& grid) {
    HeightField f;
    f.side = static_cast<uint32_t>(grid.side);
    f.origin_x = grid.origin_x;
    f.origin_y = grid.origin_y;
    f.heights.assign(static_cast<size_t>(grid.side) * grid.side, kNaN);
    return f;
}

HeightField indoor_field(const std::vector<LoadedTerrainTile>& tiles, ModelCache& models, const HalfCellGrid& grid,
                         Vec3 centre) {
    const float ceiling = centre[2] + kIndoorCeiling;
    std::vector<FloorSample> samples;
    for_each_world_model(tiles, models, [&](const kf::TerrainWmo&, const Placed& mesh) {
        for_each_triangle(mesh, [&](Vec3 a, Vec3 b, Vec3 c) {
            terrain::rasterize_walk_triangle(samples, grid, a, b, c, ceiling);
        });
    });
    for (const auto& tile : tiles) {
        const TileRect r = tile_rect(tile);
        if (r.min_x > r.max_x) continue;
        for (uint64_t row = 0; row < grid.side; ++row) {
            const float y = grid.origin_y + (static_cast<float>(row) + 0.5f) * 0.5f;
            if (y < r.min_y || y > r.max_y) continue;
            for (uint64_t col = 0; col < grid.side; ++col) {
                const float x = grid.origin_x + (static_cast<float>(col) + 0.5f) * 0.5f;
                if (x < r.min_x || x > r.max_x) continue;
                auto h = kf::adt_terrain_height_at(tile.terrain.chunks, x, y);
                if (h && *h <= ceiling) samples.push_back({static_cast<uint32_t>(row * grid.side + col), *h});
            }
        }
    }
    return terrain::height_field_flood(std::move(samples), grid, centre[0], centre[1], centre[2]);
}

std::optional<HeightField> raised_floor_field(const WalkGrid& grid, ModelCache& models, const HalfCellGrid& half) {
    std::vector<FloorSample> samples;
    for_each_world_model(grid.tiles, models, [&](const kf::TerrainWmo&, const Placed& mesh) {
        for_each_triangle(mesh, [&](Vec3 a, Vec3 b, Vec3 c) {
            terrain::rasterize_walk_triangle(samples, half, a, b, c, kNoLimit);
        });
    });
    HeightField field = nan_field(half);
    bool any = false;
    for (const auto& s : samples) {
        const float cx = (static_cast<float>(s.cell % half.side) + 0.5f) * 0.5f + half.origin_x;
        const float cy = (static_cast<float>(s.cell / half.side) + 0.5f) * 0.5f + half.origin_y;
        auto t = grid_terrain_height_at(grid, cx, cy);
        if (!t || !(*t + kRaisedMin < s.height && s.height <= *t + kRaisedMax)) continue;
        float& h = field.heights[s.cell];
        if (std::isnan(h) || h < s.height) h = s.height, any = true;
    }
    if (!any) return std::nullopt;
    return field;
}

}  // namespace

WalkGrid walk_grid_assemble(std::vector<LoadedTerrainTile> tiles, const ModelLoaders& loaders,
                            const WalkGridRequest& request) {
    WalkGrid grid;
    grid.default_height = request.centre[2];
    grid.tiles = std::move(tiles);
    for (const auto& tile : grid.tiles) grid.tile_rects.push_back(tile_rect(tile));
    if (grid.tiles.empty()) return grid;

    const float r = std::isnan(request.radius) ? 0.0f : std::min(request.radius, MAX_GRID_RADIUS);
    const Vec3 centre = request.centre;
    const uint32_t n = terrain::saturating_u32(std::ceil(2.0 * r));
    const float ox = centre[0] - r, oy = centre[1] - r;
    const HalfCellGrid half{ox, oy, terrain::saturating_u32(std::ceil(4.0 * r))};
    ModelCache models(loaders);

    if (request.indoor_polygon) grid.indoor = indoor_field(grid.tiles, models, half, centre);

    WalkCells cells;
    cells.side = n;
    cells.origin_x = ox;
    cells.origin_y = oy;
    cells.cells.assign(static_cast<size_t>(n) * n, 0);
    std::vector<float> heights(cells.cells.size(), kNaN);
    for (size_t i = 0; i < heights.size(); ++i) {
        const Point2 p = walk_cell_centre(cells, i);
        if (grid.indoor) {
            if (auto h = terrain::height_field_at(*grid.indoor, p[0], p[1])) heights[i] = *h;
        } else if (auto h = grid_terrain_height_at(grid, p[0], p[1])) {
            heights[i] = *h;
        }
    }

    std::set<uint32_t> seen;
    for (const auto& tile : grid.tiles) {
        for (const auto& d : tile.terrain.doodads) {
            const float reach = std::max(d.scale, 1.0f) * kDoodadReach + r;
            if (!(std::fabs(d.position[0] - centre[0]) < reach && std::fabs(d.position[1] - centre[1]) < reach)) continue;
            if (!seen.insert(d.unique_id).second) continue;
            if (const auto* mesh = models.doodad(d.name)) {
                const Placed placed = place(*mesh, d.position, d.rotation, d.scale);
                for_each_triangle(placed, [&](Vec3 a, Vec3 b, Vec3 c) { rasterise_wall(cells, heights, a, b, c); });
            }
        }
    }
    seen.clear();
    for (const auto& tile : grid.tiles) {
        for (const auto& w : tile.terrain.wmos) {
            const float reach = r + kWorldModelReach;
            if (!(std::fabs(w.position[0] - centre[0]) < reach && std::fabs(w.position[1] - centre[1]) < reach)) continue;
            if (!seen.insert(w.unique_id).second) continue;
            if (const auto* mesh = models.world_model(w.name)) {
                const Placed placed = place(*mesh, w.position, w.rotation, 1.0f);
                for_each_triangle(placed, [&](Vec3 a, Vec3 b, Vec3 c) { rasterise_wall(cells, heights, a, b, c); });
            }
        }
    }

    std::vector<size_t> seeds;
    if (request.indoor_polygon) {
        const auto& polygon = *request.indoor_polygon;
        for (size_t i = 0; i < cells.cells.size(); ++i) {
            const Point2 p = walk_cell_centre(cells, i);
            if (std::isnan(heights[i]) || (!polygon.empty() && !polygon_contains(polygon, p[0], p[1])))
                cells.cells[i] = 1;
        }
        auto start = walk_cell_index(cells, centre[0], centre[1]);
        if (start && cells.cells[*start] == 0) seeds.push_back(*start);
    } else {
        for (size_t i = 0; i < cells.cells.size(); ++i) {
            const size_t c = i % n, row = i / n;
            if ((c == 0 || row == 0 || c + 1 == n || row + 1 == n) && cells.cells[i] == 0) seeds.push_back(i);
        }
    }
    if (grid_prune_unreachable(cells, seeds)) grid.walk_cells = std::move(cells);

    if (!request.indoor_polygon) grid.raised_floor = raised_floor_field(grid, models, half);
    return grid;
}

WalkGrid walk_grid_build_from(const kf::GameData& data, const WalkGridRequest& request) {
    auto tiles = kf::terrain_tiles_around(data, request.map_dir, 1, request.centre[0], request.centre[1]);
    auto load = [&](auto loader) {
        return [&data, loader](std::string_view path) -> std::optional<CollisionMesh> {
            auto mesh = loader(data, path);
            if (!mesh) return std::nullopt;
            return std::move(*mesh);
        };
    };
    const ModelLoaders loaders{load(&kf::m2_collision_mesh_load), load(&kf::wmo_collision_mesh_load)};
    return walk_grid_assemble(tiles ? std::move(*tiles) : std::vector<LoadedTerrainTile>{}, loaders, request);
}

WalkGrid walk_grid_build(const WalkGridRequest& request) {
    auto dir = kf::find_game_data_dir();
    if (dir) {
        if (auto data = kf::game_data_open(*dir)) return walk_grid_build_from(*data, request);
    }
    WalkGrid grid;
    grid.default_height = request.centre[2];
    return grid;
}

}  // namespace tessmar::rogue::nav
