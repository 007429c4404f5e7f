#include "korvath/ui/widgets/widget_ops.hpp"

#include <algorithm>
#include <limits>

namespace korvath::ui {

namespace {

template <typename Handle>
NodeId node_of(WidgetTree& tree, std::unordered_map<Handle, NodeId>& ids,
               std::vector<std::optional<Handle>>& table, Handle h) {
    const auto [it, inserted] = ids.try_emplace(h, tree.next_node_id);
    if (!inserted) return it->second;
    const NodeId id = tree.next_node_id++;
    if (table.size() <= id) table.resize(size_t(id) + 1);
    table[id] = h;
    return id;
}

template <typename Handle>
std::optional<Handle> entry_of(const std::vector<std::optional<Handle>>& table, NodeId id) {
    return id < table.size() ? table[id] : std::nullopt;
}

}  // namespace

namespace {

// The next raise_seq. When the counter would wrap, the live frames are renumbered 1..n in
// their present order and the epoch moves on.
uint32_t next_raise_seq(WidgetTree& tree) {
    if (tree.raise_counter == std::numeric_limits<uint32_t>::max()) {
        std::vector<FrameRecord*> live;
        tree.frames.for_each_live([&](FrameRecord& r) { live.push_back(&r); });
        std::sort(live.begin(), live.end(), [](const FrameRecord* a, const FrameRecord* b) { return a->raise_seq < b->raise_seq; });
        tree.raise_counter = 0;
        for (FrameRecord* r : live) r->raise_seq = ++tree.raise_counter;
        ++tree.raise_epoch;
    }
    return ++tree.raise_counter;
}

void note_new_or_raised(WidgetTree& tree, FrameHandle frame) {
    if (tree.tick_new_frames) tree.tick_new_frames->push_back(frame);
}

}  // namespace

FrameHandle widget_add_frame(UiModel& model, FrameRecord record) {
    WidgetTree& tree = model.widgets;
    record.raise_seq = next_raise_seq(tree);
    const FrameHandle h = tree.frames.insert(std::move(record));
    note_new_or_raised(tree, h);
    return h;
}

bool widget_raise_frame(UiModel& model, FrameHandle frame) {
    WidgetTree& tree = model.widgets;
    if (!tree.frames.live(frame)) return false;
    const uint32_t seq = next_raise_seq(tree);
    tree.frames.get(frame)->raise_seq = seq;
    note_new_or_raised(tree, frame);
    return true;
}

bool widget_free_frame(UiModel& model, FrameHandle frame) { return model.widgets.frames.remove(frame); }

RegionHandle widget_add_region(UiModel& model, RegionRecord record) {
    return model.widgets.regions.insert(std::move(record));
}

bool widget_release_region(UiModel& model, RegionHandle region) {
    WidgetTree& tree = model.widgets;
    if (!tree.regions.remove(region)) return false;
    const auto it = tree.region_node_ids.find(region);
    if (it != tree.region_node_ids.end() && it->second < tree.region_nodes.size()) {
        tree.region_nodes[it->second].reset();
    }
    return true;
}

NodeId layout_node_of_frame(UiModel& model, FrameHandle frame) {
    WidgetTree& tree = model.widgets;
    return node_of(tree, tree.frame_node_ids, tree.frame_nodes, frame);
}

NodeId layout_node_of_region(UiModel& model, RegionHandle region) {
    WidgetTree& tree = model.widgets;
    return node_of(tree, tree.region_node_ids, tree.region_nodes, region);
}

std::optional<FrameHandle> frame_of_node(const UiModel& model, NodeId id) { return entry_of(model.widgets.frame_nodes, id); }

std::optional<RegionHandle> region_of_node(const UiModel& model, NodeId id) {
    return entry_of(model.widgets.region_nodes, id);
}

}  // namespace korvath::ui
