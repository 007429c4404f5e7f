#include <gtest/gtest.h>

#include "korvath/formats/models/wmo/group_shading.hpp"
#include "korvath/testing/adt/adt_writer.hpp"
#include "korvath/testing/byte_writer.hpp"

namespace korvath::formats {
namespace {

using testing::ByteWriter;

std::vector<uint8_t> group_file(uint16_t portal_start, uint16_t portal_count, size_t mogp_size = 68) {
    ByteWriter w;
    w.zeros(8).u32(0x48).zeros(24).u16(portal_start).u16(portal_count).zeros(8).u8(1).u8(2).u8(3).u8(4).u32(6).u32(77);
    auto d = w.take();
    d.resize(mogp_size);
    return testing::chunk("MOGP", d);
}

// A 10 x 10 square portal in the plane z = 0, facing +z, between groups 0 and 1.
WmoRootPortals square_portal() {
    WmoRootPortals r;
    r.group_entry_flags = {0, 0};
    r.vertices = {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}};
    r.portals = {{{0, 0, 1}, 0, 0, 4}};
    r.refs = {{0, 1, 1}};
    return r;
}

TEST(WmoPortalShading, LightensNearPortalsAndWhitensOnThem) {
    wmo::WmoGroup g;
    g.vertices = {{5, 5, 0.1f}, {12, 5, 0}, {17, 5, 0}, {5, 5, 3}, {12, 5, 0}};
    g.colors = {0x00102030, 0x00646464, 0x00646464, 0x01646464, 0x00646464};
    auto c = wmo_group_portal_shading(group_file(0, 1), g, square_portal());
    ASSERT_TRUE(c);
    EXPECT_EQ((*c)[0], 0xFFFFFFFFu);  // on the portal
    EXPECT_EQ((*c)[1], 0xB2D0D0D0u);  // 2 units off an edge: f = 0.7
    EXPECT_EQ((*c)[2], 0x00646464u);  // 7 units away
    EXPECT_EQ((*c)[3], 0x01646464u);  // alpha not 0
    // No portals in range: the copied colours.
    EXPECT_EQ(wmo_group_portal_shading(group_file(0, 2), g, square_portal()), g.colors);
    EXPECT_EQ(wmo_group_portal_shading(group_file(0, 1, 39), g, square_portal()), g.colors);
    // The other side's group entry flagged, or a portal of two vertices: no polygon.
    auto flagged = square_portal();
    flagged.group_entry_flags[1] = 1;
    EXPECT_EQ(wmo_group_portal_shading(group_file(0, 1), g, flagged), g.colors);
}

TEST(WmoPortalShading, ColourCountMustFitTheVertices) {
    wmo::WmoGroup g;
    g.vertices.resize(10);
    g.colors.assign(9, 0x11223344);
    g.colors.back() = 7;
    auto c = wmo_group_colors_for_vertices(g);
    ASSERT_TRUE(c);
    EXPECT_EQ(c->size(), 10u);
    EXPECT_EQ(c->back(), 7u);
    g.colors.resize(8);
    EXPECT_FALSE(wmo_group_portal_shading(group_file(0, 1), g, square_portal()));
    g.vertices.resize(1);
    g.colors.clear();
    EXPECT_FALSE(wmo_group_colors_for_vertices(g));
}

TEST(WmoPortalPolygons, SkipsUnusableReferences) {
    auto r = square_portal();
    r.portals.push_back({{1, 0, 0}, 2, 2, 3});  // vertices 2, 3 and one past the list
    r.portals.push_back({{1, 0, 0}, 2, 0, 2});
    const std::vector<WmoPortalRef> refs = {{0, 1, 0}, {1, 0, 0}, {2, 0, 0}, {5, 0, 0}, {0, 9, 0}};
    auto polys = wmo_group_portal_polygons(r, refs);
    ASSERT_EQ(polys.size(), 2u);
    EXPECT_EQ(polys[1].vertices.size(), 2u);
    EXPECT_FLOAT_EQ(polys[1].d, 2);
    PortalPolygon empty{{}, {0, 0, 1}, 0};
    EXPECT_EQ(portal_polygon_distance(empty, {3, 3, 0.1f}), 0);
    EXPECT_EQ(portal_polygon_distance(empty, {3, 3, 1}), std::numeric_limits<float>::max());
}

TEST(WmoGroupHeaderSummary, ByMogpSize) {
    auto full = wmo_group_header_summary(group_file(3, 2, 68));
    ASSERT_TRUE(full);
    EXPECT_EQ(full->flags, 0x48u);
    EXPECT_EQ(full->portal_range, 0x00020003u);
    EXPECT_EQ(full->fog_ids, 0x04030201u);
    EXPECT_EQ(full->liquid_type, 6u);
    EXPECT_EQ(full->group_id, 77u);
    auto mid = wmo_group_header_summary(group_file(3, 2, 55));
    EXPECT_EQ(mid->liquid_type, 15u);
    EXPECT_EQ(mid->fog_ids, 0x04030201u);
    EXPECT_EQ(mid->group_id, 0u);
    auto small = wmo_group_header_summary(group_file(3, 2, 44));
    EXPECT_EQ(small->liquid_type, 15u);
    EXPECT_EQ(small->fog_ids, 0u);
    EXPECT_FALSE(wmo_group_header_summary(group_file(3, 2, 39)));
    EXPECT_FALSE(wmo_group_header_summary({}));
}

}  // namespace
}  // namespace korvath::formats
