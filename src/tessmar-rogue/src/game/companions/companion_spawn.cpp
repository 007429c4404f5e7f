#include <algorithm>
#include <bit>
#include <cmath>
#include <numbers>

#include "tessmar/rogue/game/simulation.hpp"
#include "game/unit_fields.hpp"
#include "tessmar/rogue/proto/update_object.hpp"

namespace tessmar::rogue::game {

void spawn_companion(Run& run, const CompanionChoice& choice, size_t index) {
    const CompanionDef& def = *choice.def;
    const float angle = (1.15f + 0.35f * static_cast<float>(index)) * std::numbers::pi_v<float>;
    const float x = run.position.x + 2 * std::cos(run.facing + angle);
    const float y = run.position.y + 2 * std::sin(run.facing + angle);
    const Position at{x, y, run.ground->height_or_default(x, y)};
    const Guid guid = next_creature_guid(run, def.entry);

    proto::FieldValues f = creature_fields(def.entry, def.display, def.scale);
    proto::update_fields_set(f, 22, 1);
    proto::update_fields_set(f, 28, 1);
    proto::update_fields_set(f, 34, 1);
    proto::update_fields_set(f, 35, 35);
    proto::update_fields_set(f, 46, 0x2000002);
    proto::update_fields_set(f, 129, std::bit_cast<uint32_t>(0.3f));
    proto::update_fields_set(f, 130, std::bit_cast<uint32_t>(0.5f));
    const float run_speed =
        std::max(run.stats.speed, 1.0f) * (1 + 0.2f * static_cast<float>(run.start.companion_speed_level)) * 14;
    const proto::Speeds speeds = creature_speeds(run_speed);
    proto::UpdateBatch batch;
    proto::update_create_unit(batch, guid, 3, 0, at, speeds, run.facing, f);
    run.packets.push_back(proto::update_batch_finish(batch));

    Companion c;
    c.next_think_at = run.clock + 1;
    c.def = &def;
    c.instinct = choice.instinct;
    c.guid = guid;
    c.move = {at, at, run.clock, 0};
    c.last_update_at = run.clock;
    c.formation_angle = angle;
    run.companions.push_back(std::move(c));
}

}  // namespace tessmar::rogue::game
