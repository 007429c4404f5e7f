#pragma once
// Operations on the widget tree of a UiModel: adding and removing frame and region records,
// liveness, and the layout node ids of handles.

#include <optional>

#include "korvath/ui/model.hpp"

namespace korvath::ui {

// A new frame record in a free or new slot of the frame table, with the next raise_seq.
FrameHandle widget_add_frame(UiModel& model, FrameRecord record);
// Gives a live frame the next raise_seq (after every other live frame). False for a dead handle.
bool widget_raise_frame(UiModel& model, FrameHandle frame);
// Frees the frame's slot; its node id keeps naming the (now dead) handle. False when the
// handle names no live frame.
bool widget_free_frame(UiModel& model, FrameHandle frame);

// A new region record in a free or new slot of the region table.
RegionHandle widget_add_region(UiModel& model, RegionRecord record);
// Frees the region's slot and empties its entry in the region node table, so its node id no
// longer names a region. False when the handle names no live region.
bool widget_release_region(UiModel& model, RegionHandle region);

// The record of a live handle; null for a handle that names nothing.
inline const FrameRecord* frame_record(const UiModel& model, FrameHandle h) { return model.widgets.frames.get(h); }
inline FrameRecord* frame_record(UiModel& model, FrameHandle h) { return model.widgets.frames.get(h); }
inline const RegionRecord* region_record(const UiModel& model, RegionHandle h) { return model.widgets.regions.get(h); }
inline RegionRecord* region_record(UiModel& model, RegionHandle h) { return model.widgets.regions.get(h); }
inline bool frame_is_live(const UiModel& model, FrameHandle h) { return model.widgets.frames.live(h); }
inline bool region_is_live(const UiModel& model, RegionHandle h) { return model.widgets.regions.live(h); }

// The handle's node id, given from the counter shared by frames and regions on first use and
// recorded in the frame or region node table.
NodeId layout_node_of_frame(UiModel& model, FrameHandle frame);
NodeId layout_node_of_region(UiModel& model, RegionHandle region);

// The handle a node id was given to; none beyond the table or for an empty entry.
std::optional<FrameHandle> frame_of_node(const UiModel& model, NodeId id);
std::optional<RegionHandle> region_of_node(const UiModel& model, NodeId id);

}  // namespace korvath::ui
