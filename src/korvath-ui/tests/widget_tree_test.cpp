#include <gtest/gtest.h>

#include "korvath/ui/widgets/widget_ops.hpp"

namespace korvath::ui {
namespace {

TEST(WidgetTree, NodeIdsComeFromOneCounterAndAreNeverReused) {
    UiModel m;
    const FrameHandle f1 = widget_add_frame(m, {});
    const RegionHandle r1 = widget_add_region(m, {.name = {}, .owner = f1, .kind = RegionKind::Texture});
    const FrameHandle f2 = widget_add_frame(m, {});

    EXPECT_EQ(layout_node_of_frame(m, f2), 1u);
    EXPECT_EQ(layout_node_of_region(m, r1), 2u);
    EXPECT_EQ(layout_node_of_frame(m, f1), 3u);
    EXPECT_EQ(layout_node_of_frame(m, f2), 1u);  // once given, kept

    // Each id is filled in one table only; the region table ends before id 3.
    EXPECT_EQ(frame_of_node(m, 1), f2);
    EXPECT_EQ(region_of_node(m, 1), std::nullopt);
    EXPECT_EQ(region_of_node(m, 2), r1);
    EXPECT_EQ(frame_of_node(m, 2), std::nullopt);
    EXPECT_EQ(frame_of_node(m, 3), f1);
    EXPECT_EQ(m.widgets.region_nodes.size(), 3u);
    EXPECT_EQ(region_of_node(m, 3), std::nullopt);
    EXPECT_EQ(frame_of_node(m, 0), std::nullopt);
    EXPECT_EQ(frame_of_node(m, 99), std::nullopt);
}

TEST(WidgetTree, AFreedSlotIsReusedWithANewGenerationAndANewId) {
    UiModel m;
    const FrameHandle old = widget_add_frame(m, {.name = "Old", .kind = FrameKind::Button, .parent = {}});
    const NodeId old_id = layout_node_of_frame(m, old);
    EXPECT_TRUE(widget_free_frame(m, old));
    EXPECT_FALSE(widget_free_frame(m, old));
    EXPECT_FALSE(frame_is_live(m, old));
    EXPECT_EQ(frame_record(m, old), nullptr);
    EXPECT_EQ(frame_of_node(m, old_id), old);  // a freed frame's id still names its dead handle

    const FrameHandle reused = widget_add_frame(m, {.name = "New", .kind = FrameKind::Frame, .parent = {}});
    EXPECT_EQ(reused.index, old.index);
    EXPECT_NE(reused.generation, old.generation);
    EXPECT_FALSE(frame_is_live(m, old));
    ASSERT_TRUE(frame_is_live(m, reused));
    EXPECT_EQ(frame_record(m, reused)->name, "New");
    EXPECT_NE(layout_node_of_frame(m, reused), old_id);
    EXPECT_FALSE(frame_is_live(m, FrameHandle{7, 0}));  // beyond the table
}

TEST(WidgetTree, AReleasedRegionsIdNamesNothing) {
    UiModel m;
    const FrameHandle owner = widget_add_frame(m, {});
    const RegionHandle r = widget_add_region(m, {.name = "Tex", .owner = owner, .kind = RegionKind::FontString});
    const NodeId id = layout_node_of_region(m, r);
    ASSERT_TRUE(region_is_live(m, r));
    EXPECT_EQ(region_record(m, r)->kind, RegionKind::FontString);

    EXPECT_TRUE(widget_release_region(m, r));
    EXPECT_FALSE(widget_release_region(m, r));
    EXPECT_FALSE(region_is_live(m, r));
    EXPECT_EQ(region_of_node(m, id), std::nullopt);
    EXPECT_EQ(layout_node_of_region(m, r), id);  // the dead handle keeps its id, which stays empty
    EXPECT_EQ(region_of_node(m, id), std::nullopt);

    const RegionHandle next = widget_add_region(m, {.name = {}, .owner = owner, .kind = RegionKind::Texture});
    EXPECT_EQ(next.index, r.index);
    EXPECT_EQ(layout_node_of_region(m, next), id + 1);
}

TEST(WidgetTree, HandlesHaveTextForms) {
    EXPECT_EQ(fmt::format("{}", FrameHandle{3, 1}), "FrameHandle { index: 3, generation: 1 }");
    EXPECT_EQ(fmt::format("{}", RegionHandle{0, 2}), "RegionHandle { index: 0, generation: 2 }");
}

}  // namespace
}  // namespace korvath::ui
