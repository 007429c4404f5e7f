#pragma once
// The widget tree area of the UiModel: the frame and region tables and the layout node ids of
// their handles.

#include <optional>
#include <unordered_map>
#include <vector>

#include "korvath/ui/widgets/records.hpp"
#include "korvath/ui/widgets/slot_table.hpp"

namespace korvath::ui {

struct WidgetTree {
    SlotTable<FrameRecord, FrameHandle> frames;
    SlotTable<RegionRecord, RegionHandle> regions;
    // Per node id (index 0 unused) the handle it was given to; an id is filled in exactly one
    // table, and either table may end before the other's last id.
    std::vector<std::optional<FrameHandle>> frame_nodes;
    std::vector<std::optional<RegionHandle>> region_nodes;
    NodeId next_node_id = 1;
    // The node id of every handle that has been given one (kept after a release).
    std::unordered_map<FrameHandle, NodeId> frame_node_ids;
    std::unordered_map<RegionHandle, NodeId> region_node_ids;
    uint32_t raise_counter = 0;  // the last raise_seq handed out
    uint32_t raise_epoch = 0;    // raised each time the counter wraps and the live frames are renumbered
    // While present (only during the OnUpdate pass), every frame created or raised, in order.
    std::optional<std::vector<FrameHandle>> tick_new_frames;
};

}  // namespace korvath::ui
