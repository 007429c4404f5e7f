#include "net/objects/create.hpp"

#include <chrono>
#include <cmath>
#include <optional>

#include "korvath/core/log.hpp"
#include "net/objects/field_indices.hpp"
#include "korvath/protocol/messages/field_accessors.hpp"
#include "net/motion/spline.hpp"
#include "net/objects/axes.hpp"
#include "net/objects/values.hpp"

namespace korvath::app::net::objects {

namespace {

constexpr uint32_t kSwimming = 0x200000;
constexpr uint32_t kForwardOrBack = 0x1 | 0x2;

spdlog::logger& objects_log() { return log::logger("korvath_app::net::objects"); }

bool finite(std::initializer_list<float> values) {
    for (float v : values)
        if (!std::isfinite(v)) return false;
    return true;
}

template <typename T>
std::string debug_opt(const std::optional<T>& v) {
    return v ? fmt::format("Some({})", *v) : std::string("None");
}

bool is_transport_type(std::optional<uint32_t> type) { return type == 11u || type == 15u; }

// The path of a create block when it may start the unit on it.
std::optional<motion::Spline> accepted_spline(const protocol::MovementSpline& s, bool enabled, Instant now) {
    if (!enabled || s.duration == 0 || s.points.size() < 2 || s.time_passed >= s.duration) return std::nullopt;
    motion::Spline out;
    out.points.reserve(s.points.size());
    for (const auto& pt : s.points) {
        if (!finite({pt.x, pt.y, pt.z})) return std::nullopt;
        out.points.push_back({pt.x, pt.y, pt.z});
    }
    out.start = now - std::chrono::milliseconds(s.time_passed);
    out.duration = std::chrono::milliseconds(s.duration);
    out.spline_id = s.id;
    out.linear = !s.flying;
    out.flag_0x100 = s.run_mode;
    return out;
}

// Asks for the names a newly seen player or unit will show.
void prime_names(ObjectsParams& p, const protocol::ObjectCreateEvent& e) {
    const auto* out = p.outgoing();
    uint64_t high = e.guid >> 48;
    if (e.guid != 0 && high == 0) names::names_player_lookup(*p.names, e.guid, names::QueryPolicy::Ask, out);
    uint32_t pet = protocol::fields_zero(e.fields, fields::kUnitPetNumber);
    if ((high == 0xF130 || high == 0xF140) && pet != 0)
        names::names_pet_lookup(*p.names, pet, names::QueryPolicy::Ask, out, e.guid);
    if (auto entry = protocol::fields_nz(e.fields, fields::kObjectEntry))
        names::names_creature_lookup(*p.names, *entry, names::QueryPolicy::Retry, out, e.guid);
}

}  // namespace

void on_object_create(platform::In<protocol::SessionEvent> event, ObjectsParams p) {
    auto* e = event->get_if<protocol::ObjectCreateEvent>();
    if (!e) return;
    const Instant now = std::chrono::steady_clock::now();
    const auto kind = e->object_kind <= 5 ? static_cast<ObjectKind>(e->object_kind) : ObjectKind::Other;
    const bool unit_like = kind == ObjectKind::Player || kind == ObjectKind::Unit;
    const auto& pos = e->position;
    const bool placed = finite({pos.x, pos.y, pos.z, pos.orientation});
    if (!placed)
        objects_log().debug("net: create of {:#x} carries a non-finite position — transform kept", e->guid);

    if (kind == ObjectKind::Corpse) own_corpse_note(p, e->guid, e->fields);

    std::array<float, 4> rotation = yaw_rotation(placed ? pos.orientation : 0.0f);
    std::optional<TransportAnchor> anchor;
    std::optional<ElevatorSeed> elevator;
    if (kind == ObjectKind::GameObject) {
        auto type = protocol::fields_u32(e->fields, fields::kGameObjectType);
        auto entry = protocol::fields_u32(e->fields, fields::kObjectEntry);
        if (is_transport_type(type) && e->transport_time) anchor = TransportAnchor{now, *e->transport_time};
        auto sent = protocol::fields_gameobject_rotation(e->fields);
        if (auto world = sent ? server_rotation_to_world(*sent) : std::nullopt) rotation = *world;
        if (type == 11u && anchor && entry)
            elevator = ElevatorSeed{sent, *entry, {pos.x, pos.y, pos.z}, pos.orientation};
        if (entry && *entry != 0) go_template_lookup(*p.go_templates, *entry, true, p.outgoing(), e->guid);
        objects_log().debug("gameobject spawn: entry {} display {} type {} pos [{:.2f}, {:.2f}, {:.2f}] scale {}",
                            debug_opt(entry), debug_opt(e->display_id), debug_opt(type), pos.x, pos.y, pos.z,
                            e->scale);
    } else {
        bool swimming = e->movement_flags && (*e->movement_flags & kSwimming) && (*e->movement_flags & kForwardOrBack);
        if (placed && swimming && std::isfinite(e->pitch)) rotation = yaw_pitch_rotation(pos.orientation, e->pitch);
        if (unit_like) prime_names(p, *e);
    }

    std::optional<motion::Spline> spline;
    if (e->spline) spline = accepted_spline(*e->spline, p.create_spline->enabled, now);
    std::optional<UnitSpeeds> speeds;
    if (e->speeds) {
        if (std::ranges::all_of(*e->speeds, [](float v) { return std::isfinite(v); }))
            speeds = UnitSpeeds{*e->speeds};
        else
            objects_log().debug("net: create of {:#x} carries a non-finite speed — speeds kept", e->guid);
    }
    std::optional<TransportRider> rider;
    if (unit_like && e->transport && finite({e->transport->x, e->transport->y, e->transport->z, e->transport->orientation}))
        rider = TransportRider{e->transport->transport, {e->transport->x, e->transport->y, e->transport->z},
                               e->transport->orientation};

    uint32_t display = e->display_id.value_or(0);
    float scale = std::isfinite(e->scale) && e->scale > 0 ? e->scale : 1.0f;
    NetEntity net{display > 0 ? 1u : 0u, display, scale, kind};

    if (auto existing = p.index->find(e->guid)) {
        auto cmd = p.commands.entity(*existing);
        cmd.insert(net);
        if (speeds) cmd.insert(*speeds);
        if (anchor) cmd.insert(*anchor);
        if (elevator) cmd.insert(*elevator);
        if (rider) cmd.insert(*rider); else cmd.remove<TransportRider>();
        if (spline) cmd.insert(std::move(*spline)); else cmd.remove<motion::Spline>();
        if (unit_like && placed) {
            if (auto transform = p.transforms.get(*existing)) {
                (*transform)->rotation = rotation;
                (*transform)->translation = server_to_world(pos.x, pos.y, pos.z);
            }
        }
        objects_apply_values(p, *existing, e->guid, e->fields);
        return;
    }

    Transform transform;
    transform.rotation = rotation;
    if (placed) transform.translation = server_to_world(pos.x, pos.y, pos.z);
    Visibility visibility = kind == ObjectKind::GameObject && anchor ? Visibility::Hidden : Visibility::Inherited;
    auto cmd = p.commands.spawn(transform, Guid{e->guid}, net, visibility);
    if (speeds) cmd.insert(*speeds);
    if (anchor) cmd.insert(*anchor);
    if (elevator) cmd.insert(*elevator);
    if (rider) cmd.insert(*rider);
    if (spline) cmd.insert(std::move(*spline));
    cmd.insert(ObjectStore{std::move(e->fields)});
    p.index->entities.emplace(e->guid, cmd.id());
}

}  // namespace korvath::app::net::objects
