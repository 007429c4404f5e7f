#include <bit>
#include <cmath>
#include <numbers>

#include "tessmar/rogue/game/simulation.hpp"
#include "game/unit_fields.hpp"
#include "tessmar/rogue/proto/update_object.hpp"

namespace tessmar::rogue::game {

void spawn_summon(Run& run, const SummonDef& def, float angle) {
    const float x = run.position.x + 2.5f * std::cos(angle + run.facing);
    const float y = run.position.y + 2.5f * std::sin(angle + run.facing);
    const Position at{x, y, run.ground->height_or_default(x, y)};
    const Guid guid = next_creature_guid(run, def.entry);

    proto::FieldValues f = creature_fields(def.entry, def.display, def.scale);
    proto::update_fields_set_u64(f, 12, run.hero_guid);  // summoned by
    proto::update_fields_set_u64(f, 14, run.hero_guid);  // created by
    proto::update_fields_set(f, 22, 100);
    proto::update_fields_set(f, 28, 100);
    proto::update_fields_set(f, 34, run.level);
    proto::update_fields_set(f, 35, run.race->faction_template);
    proto::update_fields_set(f, 46, 2);
    proto::update_fields_set(f, 126, saturate_u32(static_cast<double>(def.attack_interval) * 1000));
    proto::update_fields_set(f, 129, std::bit_cast<uint32_t>(0.5f * def.scale));
    proto::update_fields_set(f, 130, std::bit_cast<uint32_t>(1.5f * def.scale));
    const proto::Speeds speeds = creature_speeds(7.0f);
    proto::UpdateBatch batch;
    proto::update_create_unit(batch, guid, 3, 0, at, speeds, run.facing, f);
    run.packets.push_back(proto::update_batch_finish(batch));
    run.summons.push_back({&def, guid, {at, at, run.clock, 0}, run.clock});
}

}  // namespace tessmar::rogue::game
