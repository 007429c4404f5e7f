#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "korvath/protocol/opcodes.hpp"

#include "tessmar/rogue/game/ability_fire.hpp"
#include "tessmar/rogue/game/experience.hpp"
#include "tessmar/rogue/game/hud.hpp"
#include "tessmar/rogue/game/run_control.hpp"
#include "tessmar/rogue/game/simulation.hpp"
#include "tessmar/rogue/proto/movement.hpp"
#include "tessmar/rogue/proto/update_object.hpp"

namespace tessmar::rogue::game {
namespace {

constexpr float retry_after_miss = 0.2f;

void sustain(Run& run, float step) {
    if (run.health <= 0 || run.health >= run.stats.max_health) return;
    run.health = std::min(run.health + run.stats.regeneration * step, run.stats.max_health);
    set_hero_field(run, 22, saturate_u32(std::ceil(run.health)));
}

// Counts the slot's timer down and fires it when it runs out.
void run_slot(Run& run, AbilitySlot& slot, float step) {
    slot.timer -= step;
    if (slot.timer > 0 || slot.def->kind == content::AbilityKind::special) return;
    const AbilitySlot copy = slot;
    slot.timer = std::numeric_limits<float>::infinity();
    const bool went_off = fire_ability(run, copy);
    slot.timer = went_off ? ability_restart_cooldown(run, copy) : retry_after_miss;
}

void ability_slots(Run& run, float step) {
    for (size_t i = 0; i < run.slots.size() && run.phase == RunPhase::playing; ++i) run_slot(run, run.slots[i], step);
    if (run.phase == RunPhase::playing) run_slot(run, run.racial, step);
}

void expire_buffs(Run& run) {
    const size_t removed = std::erase_if(run.buffs, [&](const HeroBuff& b) { return b.ends_at <= run.clock; }) +
                           std::erase_if(run.stacks, [&](const EffectStack& s) { return s.ends_at <= run.clock; });
    if (removed > 0) hero_stats_recalc(run);
}

void victory_test(Run& run) {
    if (!run.final_boss_down || run.phase != RunPhase::playing || run.endless) return;
    run.phase = RunPhase::victory;
    units_halt(run);
    run.packets.push_back(proto::build_force_move_root(run.hero_guid, run.hero_move_counter++));
    run.events.push_back(run_results_json(run, "victory"));
}

// Each owed level grants the experience still missing to the next one, at least 1.
void free_levels(Run& run) {
    if (run.free_levels_owed == 0 || run.phase != RunPhase::playing) return;
    const uint32_t owed = std::exchange(run.free_levels_owed, 0);
    for (uint32_t i = 0; i < owed; ++i) {
        ++run.pending_free_choices;
        const uint32_t need = level_need(run.level);
        run_grant_xp(run, std::max(need > run.experience ? need - run.experience : 0u, 1u));
    }
}

// Re-sends the remaining time of every shown aura that is new or changed, and of all of them
// on the tick the run starts running.
void aura_durations(Run& run) {
    const bool running = run.phase == RunPhase::playing;
    const bool just_started = !run.was_running && running;
    run.was_running = running;
    for (size_t i = 0; i < run.aura_slots.size(); ++i) {
        const auto& slot = run.aura_slots[i];
        if (!slot) continue;
        const auto& sent = run.aura_slots_sent[i];
        if (sent && sent->spell == slot->spell && sent->ends_at == slot->ends_at && !just_started) continue;
        if (!std::isfinite(slot->ends_at)) continue;
        proto::WorldPacket p;
        p.opcode = korvath::protocol::SMSG_UPDATE_AURA_DURATION;
        const uint32_t ms = saturate_u32(std::max(slot->ends_at - run.clock, 0.0f) * 1000.0);
        p.body = {static_cast<uint8_t>(i), static_cast<uint8_t>(ms), static_cast<uint8_t>(ms >> 8),
                  static_cast<uint8_t>(ms >> 16), static_cast<uint8_t>(ms >> 24)};
        run.packets.push_back(std::move(p));
    }
    run.aura_slots_sent = run.aura_slots;
}

// Sends the hero's changed update fields as one values update.
void client_sync(Run& run) {
    if (run.hero_fields.empty()) return;
    proto::FieldValues fields;
    for (const auto& [index, value] : run.hero_fields) proto::update_fields_set(fields, index, value);
    proto::UpdateBatch batch;
    proto::update_values_block(batch, run.hero_guid, fields);
    run.packets.push_back(proto::update_batch_finish(batch));
    run.hero_fields.clear();
}

}  // namespace

void simulation_tick(Run& run, float step) {
    step = std::isfinite(step) ? std::clamp(step, 0.0f, 0.1f) : 0.0f;
    if (run.phase == RunPhase::ready && run.start_pending) {
        run.start_pending = false;
        run_start(run);
    }
    if (run.phase == RunPhase::playing) {
        run.clock += step;
        sustain(run, step);
        ability_slots(run, step);
        if (run.phase == RunPhase::playing) expire_buffs(run);
        if (run.phase == RunPhase::playing) enemies_step(run, step);
        if (run.phase == RunPhase::playing) pickups_step(run);
        if (run.phase == RunPhase::playing && !run.director_disabled) director_step(run, step);
        victory_test(run);
    }
    free_levels(run);
    hero_aura_slots_sync(run);
    aura_durations(run);
    client_sync(run);
}

}  // namespace tessmar::rogue::game
