#include "net/objects/register_object_handlers.hpp"

#include "net/handlers/register_handler.hpp"
#include "net/objects/create.hpp"
#include "net/objects/movement.hpp"
#include "net/objects/removal.hpp"
#include "net/objects/speeds.hpp"
#include "net/objects/values.hpp"

namespace korvath::app::net::objects {

void register_object_handlers(platform::App& app) {
    app.init_resource<GuidEntityMap>()
        .init_resource<SelfGuid>()
        .init_resource<OwnCorpse>()
        .init_resource<OwnItemFeed>()
        .init_resource<ActiveMoverAnnouncements>()
        .init_resource<ForceSpeedAcks>()
        .init_resource<SelfMoveQueue>()
        .init_resource<names::NameCache>()
        .init_resource<GoTemplateCache>()
        .init_resource<CreateSplineSwitch>();
    using handlers::register_net_handler;
    register_net_handler(app, 16, on_object_create, "korvath_app::net::objects::on_object_create");
    register_net_handler(app, 18, on_object_move, "korvath_app::net::objects::on_object_move");
    register_net_handler(app, 19, on_unit_move, "korvath_app::net::objects::on_unit_move");
    register_net_handler(app, 20, on_object_values, "korvath_app::net::objects::on_object_values");
    register_net_handler(app, 22, on_object_destroyed, "korvath_app::net::objects::on_object_destroyed");
    register_net_handler(app, 21, on_objects_removed, "korvath_app::net::objects::on_objects_removed");
    register_net_handler(app, 25, on_monster_move, "korvath_app::net::objects::on_monster_move");
    register_net_handler(app, 209, on_spline_move_mode, "korvath_app::net::objects::on_spline_move_mode");
    register_net_handler(app, 197, on_speed, "korvath_app::net::objects::on_speed");
    register_net_handler(app, 198, on_speed, "korvath_app::net::objects::on_speed");
}

}  // namespace korvath::app::net::objects
