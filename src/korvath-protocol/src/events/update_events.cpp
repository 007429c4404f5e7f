// The events of update-object blocks: at most one per block.

#include "korvath/protocol/events.hpp"
#include "korvath/protocol/messages/field_accessors.hpp"

namespace korvath::protocol {
namespace {

constexpr uint8_t kObjectKind[8] = {5, 0xFF, 0xFF, 1, 0, 2, 3, 4};

bool any_mask_bit(const UpdateFields& f) {
    for (auto w : f.mask)
        if (w) return true;
    return false;
}

std::optional<uint32_t> positive(std::optional<uint32_t> v) {
    if (v && static_cast<int32_t>(*v) > 0) return v;
    return std::nullopt;
}

void derive_display(ObjectCreateEvent& e, uint8_t type) {
    switch (type) {
    case 3: case 4: e.display_id = positive(fields_unit_display_id(e.fields)); break;
    case 5: e.display_id = positive(fields_gameobject_display_id(e.fields)); break;
    case 7: {
        auto v = fields_corpse_display_id(e.fields);
        if (v && *v != 0) e.display_id = v;
        break;
    }
    default: return;
    }
    auto scale = fields_object_scale(e.fields);
    if (scale && *scale > 0.0f) e.scale = *scale;
}

}  // namespace

std::vector<SessionEvent> update_blocks_to_events(std::vector<UpdateBlock> blocks) {
    std::vector<SessionEvent> out;
    auto add = [&](auto kind, auto payload) {
        if (out.empty()) out.reserve(4);
        out.emplace_back(kind, std::move(payload));
    };
    for (auto& block : blocks) {
        if (auto* v = std::get_if<UpdateValues>(&block)) {
            if (any_mask_bit(v->fields)) add(EventKind::ObjectValues, ObjectValuesEvent{v->guid, std::move(v->fields)});
        } else if (auto* m = std::get_if<UpdateMovement>(&block)) {
            if (m->movement.position) add(EventKind::ObjectMoved, ObjectMovedEvent{m->guid, *m->movement.position});
        } else if (auto* o = std::get_if<UpdateOutOfRange>(&block)) {
            add(EventKind::ObjectsOutOfRange, ObjectsOutOfRangeEvent{std::move(o->guids)});
        } else if (auto* c = std::get_if<UpdateCreate>(&block)) {
            if (c->object_type == 1 || c->object_type == 2) {
                add(EventKind::ItemCreate, ItemCreateEvent{c->guid, std::move(c->fields), c->object_type == 2});
                continue;
            }
            auto& mv = c->movement;
            if (!mv.position) continue;
            ObjectCreateEvent e;
            e.guid = c->guid;
            e.object_kind = kObjectKind[c->object_type];
            e.position = *mv.position;
            e.movement_flags = mv.movement_flags;
            e.pitch = mv.pitch;
            e.speeds = mv.speeds;
            e.transport = mv.transport;
            e.spline = std::move(mv.spline);
            e.transport_time = mv.transport_time;
            e.fields = std::move(c->fields);
            derive_display(e, c->object_type);
            add(EventKind::ObjectCreate, std::move(e));
        }
    }
    return out;
}

}  // namespace korvath::protocol
