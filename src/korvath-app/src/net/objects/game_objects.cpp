#include "net/objects/game_objects.hpp"

#include "korvath/core/log.hpp"

namespace korvath::app::net::objects {

void on_gameobject_anim(platform::In<protocol::SessionEvent> event, ObjectsParams p) {
    auto& log = log::logger("korvath_app::net::objects");
    if (auto* custom = event->get_if<protocol::GameobjectCustomAnim>()) {
        log.debug("net: gameobject {:#x} custom anim {}", custom->guid, custom->animation);
        auto& anims = *p.go_anims;
        queue_push(anims.anims, GoCustomAnim{custom->guid, custom->animation, anims.count++});
        return;
    }
    auto* despawn = event->get_if<protocol::GameobjectDespawnAnim>();
    if (!despawn) return;
    log.debug("net: gameobject {:#x} despawn anim", despawn->guid);
    if (auto entity = p.index->find(despawn->guid)) p.commands.entity(*entity).insert(DespawnAnimAnnounced{});
}

void on_gameobject_info(platform::In<protocol::SessionEvent> event, ObjectsParams p) {
    auto* answer = event->get_if<protocol::GameobjectQueryEvent>();
    if (!answer) return;
    const auto& info = answer->info;
    log::logger("korvath_app::net::objects")
        .info("net: gameobject template {} type {} display {} {}", answer->entry, info.info_type, info.display_id,
              info.name);
    p.go_templates->templates.store(answer->entry, info);
}

void on_gameobject_unknown(platform::In<protocol::SessionEvent> event, ObjectsParams p) {
    auto* unknown = event->get_if<protocol::GameobjectUnknownEvent>();
    if (!unknown) return;
    p.go_templates->templates.refuse(unknown->entry);
}

}  // namespace korvath::app::net::objects
