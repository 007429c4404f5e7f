#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "korvath/formats/terrain/terrain.hpp"
#include "korvath/testing/adt/adt_writer.hpp"
#include "tessmar/rogue/nav/walk_grid.hpp"
#include "tessmar/rogue/nav/walk_grid_build.hpp"
#include "tessmar/rogue/nav/zone_ground.hpp"

namespace tessmar::rogue::nav {
namespace {

namespace kf = korvath::formats;
using terrain::Vec3;

constexpr Vec3 kCentre{1000, 2000, 50};

// A flat tile of n × n chunks at `height` whose highest corner is (x_max, y_max).
LoadedTerrainTile flat_tile(float x_max, float y_max, uint32_t n, float height) {
    auto built = kf::adt_terrain_build(korvath::testing::flat_chunks(x_max, y_max, n, height));
    EXPECT_TRUE(built.has_value());
    LoadedTerrainTile tile;
    if (built) tile.terrain = std::move(*built);
    return tile;
}

// Ground at 50 around the centre, from x, y − 100 to + 100.
LoadedTerrainTile ground() { return flat_tile(kCentre[0] + 100, kCentre[1] + 100, 6, 50); }

// Models by name, written in world coordinates and turned into model space for a placement at
// `origin` without rotation (which maps (x, y, z) to (−x, −y, z)).
struct Scene {
    std::map<std::string, CollisionMesh, std::less<>> models;
    std::map<std::string, int, std::less<>> loads;

    void add(const std::string& name, Vec3 origin, const std::vector<Vec3>& world, std::vector<uint32_t> indices) {
        CollisionMesh m;
        for (const auto& p : world) m.vertices.push_back({origin[0] - p[0], origin[1] - p[1], p[2] - origin[2]});
        m.indices = std::move(indices);
        models[name] = std::move(m);
    }
    // A vertical wall from (x0, y0) to (x1, y1) between heights z0 and z1.
    void wall(const std::string& name, Vec3 origin, float x0, float y0, float x1, float y1, float z0, float z1) {
        add(name, origin, {{x0, y0, z0}, {x1, y1, z0}, {x1, y1, z1}, {x0, y0, z1}}, {0, 1, 2, 0, 2, 3});
    }
    // A flat rectangle at height z.
    void floor(const std::string& name, Vec3 origin, float x0, float y0, float x1, float y1, float z) {
        add(name, origin, {{x0, y0, z}, {x1, y0, z}, {x1, y1, z}, {x0, y1, z}}, {0, 1, 2, 0, 2, 3});
    }
    ModelLoaders loaders() {
        auto load = [this](std::string_view path) -> std::optional<CollisionMesh> {
            loads[std::string(path)] += 1;
            std::string key(path);
            for (char& c : key) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            auto it = models.find(key);
            if (it == models.end()) return std::nullopt;
            return it->second;
        };
        return {load, load};
    }
};

kf::TerrainWmo world_model(const std::string& name, Vec3 at, uint32_t id) { return {name, at, {0, 0, 0}, id, 0, 0}; }
kf::TerrainDoodad doodad(const std::string& name, Vec3 at, uint32_t id) { return {name, at, {0, 0, 0}, 1.0f, id}; }

WalkGridRequest request(float radius) { return {"Azeroth", kCentre, std::nullopt, radius}; }

TEST(NavWalkGrid, WithoutGameDataOnlyTheCentreHeight) {
    const kf::GameData no_archives;
    auto grid = walk_grid_build_from(no_archives, request(140));
    EXPECT_TRUE(grid.tiles.empty());
    EXPECT_FALSE(grid.walk_cells);
    EXPECT_FALSE(grid.indoor);
    EXPECT_FALSE(grid.raised_floor);
    for (Point2 p : {Point2{1000, 2000}, Point2{-5, 7}, Point2{1e30f, -1e30f}}) {
        EXPECT_EQ(grid_ground_height_at(grid, p[0], p[1]), std::nullopt);
        EXPECT_EQ(grid_ground_height_or_default(grid, p[0], p[1]), 50.0f);
    }
    EXPECT_EQ(grid_lowest_ground_in_disc(grid, 1000, 2000, 1e30f), std::nullopt);
    EXPECT_EQ(grid_find_ground_point(grid, PlayArea{{1000, 2000}, 100, std::nullopt}, {1000, 2000}, 1e30f, 1),
              std::nullopt);
}

TEST(NavWalkGrid, SizesFollowTheRadius) {
    Scene scene;
    scene.floor("platform.wmo", kCentre, 1010, 2010, 1014, 2014, 52);
    LoadedTerrainTile tile = ground();
    tile.terrain.wmos.push_back(world_model("platform.wmo", kCentre, 1));
    // A zone of radius 120 is built with radius 140.
    auto grid = walk_grid_assemble({tile}, scene.loaders(), request(140));
    ASSERT_TRUE(grid.walk_cells);
    EXPECT_EQ(grid.walk_cells->side, 280u);
    EXPECT_EQ(grid.walk_cells->origin_x, kCentre[0] - 140);
    EXPECT_EQ(grid.walk_cells->origin_y, kCentre[1] - 140);
    ASSERT_TRUE(grid.raised_floor);
    EXPECT_EQ(grid.raised_floor->side, 560u);
    EXPECT_EQ(grid.default_height, 50.0f);
    ASSERT_EQ(grid.tile_rects.size(), 1u);
    EXPECT_NEAR(grid.tile_rects[0].max_x, kCentre[0] + 100, 1e-3);

    // A radius past the limit builds the largest grid, not an unbounded one.
    auto huge = walk_grid_assemble({tile}, scene.loaders(), request(1e30f));
    ASSERT_TRUE(huge.walk_cells);
    EXPECT_EQ(huge.walk_cells->side, 1024u);
    auto broken = walk_grid_assemble({tile}, scene.loaders(), request(std::nanf("")));
    EXPECT_FALSE(broken.walk_cells);
}

TEST(NavWalkGrid, GroundIsTheTerrainOrAWorldModelFloorJustAboveIt) {
    Scene scene;
    scene.floor("two.wmo", kCentre, 1010, 2010, 1014, 2014, 52.0f);
    scene.floor("high.wmo", kCentre, 1020, 2010, 1024, 2014, 53.5f);
    scene.floor("low.wmo", kCentre, 1030, 2010, 1034, 2014, 50.05f);
    LoadedTerrainTile tile = ground();
    tile.terrain.wmos = {world_model("two.wmo", kCentre, 1), world_model("high.wmo", kCentre, 2),
                         world_model("low.wmo", kCentre, 3)};
    auto grid = walk_grid_assemble({tile}, scene.loaders(), request(40));
    EXPECT_EQ(grid_terrain_height_at(grid, 1012, 2012), 50.0f);
    EXPECT_EQ(grid_ground_height_at(grid, 1012, 2012), 52.0f);
    EXPECT_EQ(grid_ground_height_at(grid, 1022, 2012), 50.0f);
    EXPECT_EQ(grid_ground_height_at(grid, 1032, 2012), 50.0f);
    EXPECT_EQ(grid_ground_height_at(grid, 1000, 2000), 50.0f);
    EXPECT_EQ(grid_lowest_ground_in_disc(grid, 1012, 2012, 1.5f), 52.0f);
    EXPECT_EQ(grid_lowest_ground_in_disc(grid, 1012, 2012, 3.0f), 50.0f);
    EXPECT_EQ(grid_ground_height_at(grid, 1e30f, 2000), std::nullopt);
}

TEST(NavWalkGrid, PointsJustOffTheTerrainAreNudged) {
    // Points within 0.07 of the terrain's edge (as on a seam between chunks) still get a height.
    auto grid = walk_grid_assemble({flat_tile(kCentre[0] + 50, kCentre[1] + 50, 2, 50)}, {}, request(10));
    ASSERT_EQ(grid.tile_rects.size(), 1u);
    const TileRect r = grid.tile_rects[0];
    const float y = r.min_y + 10;
    EXPECT_EQ(grid_terrain_height_at(grid, r.min_x - 0.03f, y), 50.0f);
    EXPECT_EQ(grid_terrain_height_at(grid, r.max_x + 0.03f, y), 50.0f);
    EXPECT_EQ(grid_terrain_height_at(grid, r.max_x + 0.1f, y), std::nullopt);
    EXPECT_EQ(grid_terrain_height_at(grid, r.min_x - 0.1f, y), std::nullopt);
}

TEST(NavWalkGrid, SteepFacesAtStandingHeightBlockCells) {
    Scene scene;
    scene.wall("wall.wmo", kCentre, 1005.5f, 1995, 1005.5f, 2005, 50.2f, 53.0f);
    // A ramp with |n.z| / |n| = 0.8 blocks nothing.
    scene.add("ramp.wmo", kCentre, {{990, 1990, 50.5f}, {994, 1990, 50.5f}, {990, 1994, 53.5f}}, {0, 1, 2});
    // A wall standing too high (its lowest sample 2.5 above the ground) blocks nothing.
    scene.wall("beam.wmo", kCentre, 1008.5f, 1995, 1008.5f, 2005, 52.5f, 55.0f);
    LoadedTerrainTile tile = ground();
    tile.terrain.wmos = {world_model("wall.wmo", kCentre, 1), world_model("ramp.wmo", kCentre, 2),
                         world_model("beam.wmo", kCentre, 3)};
    auto grid = walk_grid_assemble({tile}, scene.loaders(), request(20));
    ASSERT_TRUE(grid.walk_cells);
    const auto& cells = *grid.walk_cells;
    for (float y = 1995.5f; y < 2005; y += 1) EXPECT_TRUE(grid_cell_blocked(cells, 1005.5f, y)) << y;
    EXPECT_FALSE(grid_cell_blocked(cells, 1005.5f, 2006.5f));
    EXPECT_FALSE(grid_cell_blocked(cells, 1004.5f, 2000.5f));
    for (float x = 990.5f; x < 994; x += 1) EXPECT_FALSE(grid_cell_blocked(cells, x, 1990.5f));
    EXPECT_FALSE(grid_cell_blocked(cells, 1008.5f, 2000.5f));
    EXPECT_LT(grid_walk_fraction(cells, {1000.5f, 2000.5f}, {1010.5f, 2000.5f}), 0.5f);
}

TEST(NavWalkGrid, OutdoorPocketsAreClosedAndModelsLoadOnce) {
    Scene scene;
    // A closed box of walls around the cells x, y in [988, 992).
    scene.add("world\\box.m2", {990, 1990, 50},
              {{987.5f, 1987.5f, 50}, {992.5f, 1987.5f, 50}, {992.5f, 1992.5f, 50}, {987.5f, 1992.5f, 50},
               {987.5f, 1987.5f, 53}, {992.5f, 1987.5f, 53}, {992.5f, 1992.5f, 53}, {987.5f, 1992.5f, 53}},
              {0, 1, 5, 0, 5, 4, 1, 2, 6, 1, 6, 5, 2, 3, 7, 2, 7, 6, 3, 0, 4, 3, 4, 7});
    LoadedTerrainTile tile = ground();
    tile.terrain.doodads = {doodad("World\\Box.m2", {990, 1990, 50}, 7), doodad("WORLD\\BOX.M2", {990, 1990, 50}, 8),
                            doodad("World\\Missing.m2", {1000, 2000, 50}, 9),
                            doodad("world\\missing.m2", {1000, 2000, 50}, 10)};
    LoadedTerrainTile neighbour = tile;  // the same placements seen from the next tile
    auto grid = walk_grid_assemble({tile, neighbour}, scene.loaders(), request(20));
    ASSERT_TRUE(grid.walk_cells);
    EXPECT_TRUE(grid_cell_blocked(*grid.walk_cells, 990.5f, 1990.5f));  // enclosed: pruned
    EXPECT_TRUE(grid_cell_blocked(*grid.walk_cells, 987.5f, 1990.5f));  // the wall itself
    EXPECT_FALSE(grid_cell_blocked(*grid.walk_cells, 985.5f, 1990.5f));
    // One load per lower-cased path, failures included.
    EXPECT_EQ(scene.loads.size(), 2u);
    EXPECT_EQ(scene.loads["World\\Box.m2"], 1);
    EXPECT_EQ(scene.loads["World\\Missing.m2"], 1);
}

TEST(NavWalkGrid, IndoorCellsConnectToTheCentre) {
    Scene scene;
    // Two halls at 50 joined by a corridor at y in [1999, 2001]; a wall closes the corridor.
    // Below them all, terrain at 0.
    scene.floor("hall_a.wmo", kCentre, 990, 1990, 1004, 2010, 50);
    scene.floor("corridor.wmo", kCentre, 1004, 1999, 1008, 2001, 50);
    scene.floor("hall_b.wmo", kCentre, 1008, 1990, 1014, 2010, 50);
    scene.wall("door.wmo", kCentre, 1006.5f, 1998, 1006.5f, 2002, 50, 54);
    LoadedTerrainTile tile = flat_tile(kCentre[0] + 100, kCentre[1] + 100, 6, 0);
    tile.terrain.wmos = {world_model("hall_a.wmo", kCentre, 1), world_model("corridor.wmo", kCentre, 2),
                         world_model("hall_b.wmo", kCentre, 3), world_model("door.wmo", kCentre, 4)};
    WalkGridRequest req = request(20);
    req.indoor_polygon = std::vector<Point2>{{985, 1985}, {1013, 1985}, {1013, 2015}, {985, 2015}};
    auto grid = walk_grid_assemble({tile}, scene.loaders(), req);
    ASSERT_TRUE(grid.indoor);
    EXPECT_FALSE(grid.raised_floor);
    EXPECT_EQ(grid.indoor->side, 80u);
    // The indoor floor is the ground, the terrain below is not.
    EXPECT_EQ(grid_ground_height_at(grid, 1000, 2000), 50.0f);
    EXPECT_EQ(grid_ground_height_at(grid, 1011, 2005), 50.0f);  // reached under the door
    EXPECT_EQ(grid_ground_height_at(grid, 1016, 2005), std::nullopt);
    EXPECT_EQ(grid_ground_height_or_default(grid, 1016, 2005), 50.0f);
    ASSERT_TRUE(grid.walk_cells);
    const auto& cells = *grid.walk_cells;
    EXPECT_FALSE(grid_cell_blocked(cells, 1000.5f, 2000.5f));
    EXPECT_TRUE(grid_cell_blocked(cells, 1010.5f, 2005.5f));  // behind the door
    EXPECT_TRUE(grid_cell_blocked(cells, 1013.5f, 2005.5f));  // outside the polygon
    EXPECT_TRUE(grid_cell_blocked(cells, 1000.5f, 1988.5f));  // no floor

    // A centre without floor gives no seed: no walk cells at all.
    WalkGridRequest off = req;
    off.centre = {1000, 2000, 20};
    EXPECT_FALSE(walk_grid_assemble({tile}, scene.loaders(), off).walk_cells);
}

TEST(NavWalkGrid, GroundPointKeepsItsMargin) {
    // Ground only over x in [1000 - 100, 1000 + 5.33]: the chunk edges end 1.5 east of x = 1003.8.
    LoadedTerrainTile tile = flat_tile(kCentre[0] + 5.333f, kCentre[1] + 100, 6, 50);
    auto grid = walk_grid_assemble({tile}, {}, request(20));
    const PlayArea area{{1000, 2000}, 100, std::nullopt};
    // From a point past the edge, the first ring point with ground 2 units around it.
    auto p = grid_find_ground_point(grid, area, {1006, 2000}, 10, 2);
    ASSERT_TRUE(p);
    EXPECT_LE(p->x + 2, kCentre[0] + 5.34f);
    EXPECT_EQ(p->height, 50.0f);
    auto loose = grid_find_ground_point(grid, area, {1006, 2000}, 10, 0);
    ASSERT_TRUE(loose);
    EXPECT_GT(loose->x, p->x);
    // Outside the play area nothing is taken.
    EXPECT_FALSE(grid_find_ground_point(grid, PlayArea{{0, 0}, 1, std::nullopt}, {1006, 2000}, 10, 0));
    EXPECT_FALSE(grid_find_ground_point(grid, area, {1006, 2000}, 0.5f, 0));
    EXPECT_FALSE(grid_find_ground_point(grid, area, {1006, 2000}, std::nanf(""), 0));
}

TEST(NavWalkGrid, RunGroundAndZonePlayArea) {
    Scene scene;
    scene.wall("wall.wmo", kCentre, 1005.5f, 1995, 1005.5f, 2005, 50.2f, 53.0f);
    LoadedTerrainTile tile = ground();
    tile.terrain.wmos = {world_model("wall.wmo", kCentre, 1)};
    auto shared = std::make_shared<const WalkGrid>(walk_grid_assemble({tile}, scene.loaders(), request(20)));
    const WalkGridGround ground_face(shared);
    EXPECT_TRUE(ground_face.has_walk_cells());
    EXPECT_TRUE(ground_face.blocked(1005.5f, 2000.5f));
    EXPECT_FALSE(ground_face.blocked(1003.5f, 2000.5f));
    EXPECT_FALSE(ground_face.blocked(1e30f, 2000.5f));
    EXPECT_EQ(ground_face.height_at(1003.5f, 2000.5f), 50.0f);
    EXPECT_EQ(ground_face.height_or_default(-1e30f, 0), 50.0f);

    content::ZoneDef zone;
    zone.key = "duskwood";
    zone.start_x = 100;
    zone.start_y = -100;
    zone.radius = 100;
    const std::vector<content::WorldPoint2> square{{0, 0}, {10, 0}, {10, 10}, {0, 10}};
    zone.outline = square;
    // An outline counts only for the outlined zones.
    EXPECT_TRUE(play_area_point_outside(zone_play_area(zone), 5, 5));
    EXPECT_FALSE(play_area_point_outside(zone_play_area(zone), 209.9f, -100));
    zone.key = "wsg";
    EXPECT_FALSE(play_area_point_outside(zone_play_area(zone), 5, 5));
    EXPECT_TRUE(play_area_point_outside(zone_play_area(zone), 105, -100));
    zone.outline = {};
    EXPECT_FALSE(play_area_point_outside(zone_play_area(zone), 105, -100));
}

}  // namespace
}  // namespace tessmar::rogue::nav
