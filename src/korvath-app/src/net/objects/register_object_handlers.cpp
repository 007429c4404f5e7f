#include "net/objects/register_object_handlers.hpp"

#include "net/handlers/register_handler.hpp"
#include "net/objects/create.hpp"
#include "net/objects/game_objects.hpp"
#include "net/objects/items.hpp"
#include "net/objects/movement.hpp"
#include "net/objects/removal.hpp"
#include "net/objects/speeds.hpp"
#include "net/objects/values.hpp"

namespace korvath::app::net::objects {

namespace {

struct HandlerRow {
    uint16_t kind;
    void (*handler)(platform::In<protocol::SessionEvent>, ObjectsParams);
    const char* name;
};
#define KORVATH_OBJECT_HANDLER(kind, handler) {kind, handler, "korvath_app::net::objects::" #handler}
// In registration order (the run order within a kind).
constexpr HandlerRow kObjectHandlers[] = {
    KORVATH_OBJECT_HANDLER(16, on_object_create),
    KORVATH_OBJECT_HANDLER(17, on_item),
    KORVATH_OBJECT_HANDLER(94, on_item),
    KORVATH_OBJECT_HANDLER(124, on_item),
    KORVATH_OBJECT_HANDLER(125, on_item),
    KORVATH_OBJECT_HANDLER(18, on_object_move),
    KORVATH_OBJECT_HANDLER(19, on_unit_move),
    KORVATH_OBJECT_HANDLER(20, on_object_values),
    KORVATH_OBJECT_HANDLER(22, on_object_destroyed),
    KORVATH_OBJECT_HANDLER(21, on_objects_removed),
    KORVATH_OBJECT_HANDLER(25, on_monster_move),
    KORVATH_OBJECT_HANDLER(65, on_gameobject_info),
    KORVATH_OBJECT_HANDLER(66, on_gameobject_unknown),
    KORVATH_OBJECT_HANDLER(67, on_gameobject_anim),
    KORVATH_OBJECT_HANDLER(68, on_gameobject_anim),
    KORVATH_OBJECT_HANDLER(209, on_spline_move_mode),
    KORVATH_OBJECT_HANDLER(197, on_speed),
    KORVATH_OBJECT_HANDLER(198, on_speed),
};
#undef KORVATH_OBJECT_HANDLER

}  // namespace

void register_object_handlers(platform::App& app) {
    app.init_resource<GuidEntityMap>()
        .init_resource<SelfGuid>()
        .init_resource<OwnCorpse>()
        .init_resource<OwnItemFeed>()
        .init_resource<ActiveMoverAnnouncements>()
        .init_resource<ForceSpeedAcks>()
        .init_resource<GoCustomAnims>()
        .init_resource<SelfMoveQueue>()
        .init_resource<names::NameCache>()
        .init_resource<GoTemplateCache>()
        .init_resource<items::ItemQueryCache>()
        .init_resource<CreateSplineSwitch>();
    for (const auto& row : kObjectHandlers) handlers::register_net_handler(app, row.kind, row.handler, row.name);
}

}  // namespace korvath::app::net::objects
