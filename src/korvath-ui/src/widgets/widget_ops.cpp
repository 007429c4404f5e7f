#include "korvath/ui/widgets/widget_ops.hpp"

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

FrameHandle widget_add_frame(UiModel& model, FrameRecord record) { return model.widgets.frames.insert(std::move(record)); }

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
