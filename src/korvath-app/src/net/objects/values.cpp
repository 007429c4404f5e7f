#include "net/objects/values.hpp"

#include "korvath/core/log.hpp"
#include "net/objects/field_indices.hpp"

namespace korvath::app::net::objects {

std::vector<uint16_t> objects_apply_values(ObjectsParams& p, platform::Entity entity, protocol::Guid guid,
                                           const protocol::UpdateFields& delta) {
    std::vector<uint16_t> changed;
    auto store = p.stores.get(entity);
    if (!store) {
        log::logger("korvath_app::net::objects")
            .debug("net: values delta for {:#x} found no store on its entity — seeding from the delta", guid);
        p.commands.entity(entity).insert(ObjectStore{delta});
        return changed;
    }
    auto& fields = (*store)->fields;
    // A store seeded from a values block learns its type from the next create block.
    if (fields.field_count == 0 && delta.field_count != 0) fields.field_count = delta.field_count;
    bool known_type = protocol::fields_object_type_from_count(fields) != 255;
    if (!protocol::fields_merge_delta(fields, delta, known_type ? &changed : nullptr)) {
        log::logger("korvath_app::net::objects")
            .debug("net: values delta for {:#x} names a field past its values — merge stopped there", guid);
    }
    return changed;
}

void own_corpse_note(ObjectsParams& p, protocol::Guid corpse, const protocol::UpdateFields& corpse_fields) {
    if (!protocol::fields_is_set(corpse_fields, fields::kCorpseFlags)) return;
    auto owner = protocol::fields_u64_nz(corpse_fields, fields::kCorpseOwner);
    bool bones = (protocol::fields_zero(corpse_fields, fields::kCorpseFlags) & fields::kCorpseBones) != 0;
    auto& own = *p.own_corpse;  // marked changed in either case
    if (!bones && owner == p.self_guid->guid) {
        own.guid = corpse;
    } else if (bones && own.guid == corpse) {
        own.guid.reset();
    }
}

void on_object_values(platform::In<protocol::SessionEvent> event, ObjectsParams p) {
    auto* values = event->get_if<protocol::ObjectValuesEvent>();
    if (!values) return;
    auto entity = p.index->find(values->guid);
    if (!entity) return;
    objects_apply_values(p, *entity, values->guid, values->fields);
    // A corpse whose flags came with the delta: its merged fields decide the own corpse.
    if (auto store = p.stores.get(*entity); store && protocol::fields_is_set(values->fields, fields::kCorpseFlags) &&
                                            protocol::fields_object_type_from_count(store->get().fields) == fields::kCorpseType) {
        own_corpse_note(p, values->guid, store->get().fields);
    }
}

}  // namespace korvath::app::net::objects
