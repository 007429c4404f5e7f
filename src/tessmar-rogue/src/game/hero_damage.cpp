#include "tessmar/rogue/game/hero_damage.hpp"

#include <algorithm>
#include <cmath>

#include "korvath/protocol/opcodes.hpp"

#include "tessmar/rogue/game/ability_fire.hpp"
#include "tessmar/rogue/game/auras.hpp"
#include "tessmar/rogue/game/enemy_damage.hpp"
#include "tessmar/rogue/game/hud.hpp"
#include "tessmar/rogue/game/run_control.hpp"
#include "tessmar/rogue/proto/chat.hpp"
#include "tessmar/rogue/proto/spells.hpp"

namespace tessmar::rogue::game {
namespace {

constexpr uint32_t thorns_spell = 467;

bool immune(const Run& run) {
    return std::any_of(run.buffs.begin(), run.buffs.end(),
                       [&](const HeroBuff& b) { return b.kind == 11 && b.ends_at > run.clock; });
}

void absorb(Run& run, float& d) {
    if (run.shield <= 0) return;
    const float before = run.shield;
    const float a = std::min(d, run.shield);
    run.shield -= a;
    d -= a;
    if (run.shield <= 0) {
        std::erase_if(run.buffs, [](const HeroBuff& b) { return b.kind == 7; });
        hero_aura_slots_sync(run);
        run.shield_tally_absorbed = 0;
        run.shield_tally_peak = 0;
    } else {
        run.shield_tally_absorbed += a;
        run.shield_tally_peak = std::max(run.shield_tally_peak, before);
    }
}

std::string_view meter_source(Run& run, Guid attacker, bool melee) {
    const Enemy* e = find_enemy(run, attacker);
    if (!e || attacker == 0) return "area";
    if (e->boss) return melee ? "boss melee" : "boss spell";
    if (e->elite) return "elite";
    return melee ? "mob melee" : "mob spell";
}

void cast_on_hero(Run& run, uint32_t spell) {
    const Guid hero = run.hero_guid;
    run.packets.push_back(proto::build_spell_go(hero, spell, std::span<const Guid>(&hero, 1), proto::SpellTargetUnit{hero}, {}));
}

void boss_emote(Run& run, std::string_view english) {
    run.packets.push_back(
        proto::build_chat_boss_emote(run.start.hero_name, content::translated_or(run.translate, english, english)));
}

// The racial immunity cast at the last moment; true when it fired.
bool emergency_immunity(Run& run) {
    AbilitySlot& slot = run.racial;
    if (slot.def->effect != content::EffectKind::immunity || slot.timer > 0) return false;
    const float before = run.health;
    run.health = 1;
    if (!fire_ability(run, slot)) {
        run.health = before;
        return false;
    }
    slot.timer = std::max(slot.def->cooldown * 1.4f * slot.cooldown * slot.jewelry.cooldown * run.stats.cooldown, 0.25f);
    const std::pair<uint32_t, uint32_t> cd{slot.def->spell, saturate_u32(static_cast<double>(slot.timer) * 1000)};
    run.packets.push_back(proto::build_spell_cooldown(run.hero_guid, std::span(&cd, 1)));
    proto::WorldPacket event;
    event.opcode = korvath::protocol::SMSG_COOLDOWN_EVENT;
    for (int i = 0; i < 4; ++i) event.body.push_back(static_cast<uint8_t>(slot.def->spell >> (8 * i)));
    for (int i = 0; i < 8; ++i) event.body.push_back(static_cast<uint8_t>(run.hero_guid >> (8 * i)));
    run.packets.push_back(std::move(event));
    return true;
}

bool cheat_death(Run& run) {
    const auto effect = std::find_if(run.effects.begin(), run.effects.end(), [](const HeroEffect& e) { return e.kind == 19; });
    if (effect == run.effects.end() || run.cheat_death_lockout_until > run.clock) return false;
    run.cheat_death_lockout_until = run.clock + effect->a;
    run.health = effect->b * run.stats.max_health;
    if (effect->c > 0) {
        cast_on_hero(run, 1856);
        run.buffs.push_back({1856, 11, 0, run.clock + effect->c});
        hero_aura_slots_sync(run);
        boss_emote(run, "%s cheats death!");
    } else {
        cast_on_hero(run, 20594);
        boss_emote(run, "%s refuses to fall!");
    }
    return true;
}

bool soulstone(Run& run) {
    if (run.lives_left == 0) return false;
    --run.lives_left;
    run.health = 0.5f * run.stats.max_health;
    cast_on_hero(run, 21169);
    boss_emote(run, "%s is returned to life by the Soulstone!");
    std::vector<Guid> near;
    for (const Enemy& e : run.enemies) {
        if (e.alive() && distance2_xy(e.move.at(run.clock), run.position) < 144) near.push_back(e.guid);
    }
    for (Guid g : near) damage_enemy(run, {g, 15237, 1, false, false, run.stats.damage * 200});
    return true;
}

void defeat(Run& run) {
    run.health = 0;
    run.phase = RunPhase::dead;
    run.died_at = run.clock;
    units_halt(run);
    run.events.push_back(run_results_json(run, "defeat"));
}

}  // namespace

void hero_take_damage(Run& run, Guid attacker, bool melee, float amount) {
    if (run.phase != RunPhase::playing || run.showcase || immune(run)) return;
    float d = (1 - run.stats.armour) * amount;
    absorb(run, d);
    run.health -= d;
    run.last_hit_at = run.clock;
    run.damage_taken += d;
    run.damage_taken_by[std::string(meter_source(run, attacker, melee))] += d;

    float thorns = 0;
    uint32_t thorns_buff_spell = 0;
    for (const HeroBuff& b : run.buffs) {
        if (b.kind != 12) continue;
        if (thorns_buff_spell == 0) thorns_buff_spell = b.spell;
        if (b.ends_at > run.clock) thorns += b.value;
    }
    bool answer = attacker != 0 && melee && run.phase == RunPhase::playing;
    if (thorns > 0) {
        answer = false;
        if (attacker != 0 && melee) {
            damage_enemy(run, {attacker, thorns_buff_spell != 0 ? thorns_buff_spell : thorns_spell, 3, false, false,
                               thorns * (1 + run.stats.buff_power) * run.stats.damage});
            answer = run.phase == RunPhase::playing;
        }
    }
    if (answer) {
        float reflect = 0;
        for (const StatBonus& b : run.bonuses) {
            if (b.kind == 22) reflect += b.value;
        }
        if (amount > 0 && reflect > 0) {
            const uint8_t source = std::exchange(run.damage_source, 3);
            damage_enemy(run, {attacker, thorns_spell, 3, false, false, amount * reflect});
            run.damage_source = source;
        }
    }
    if (run.god_mode) run.health = std::max(run.health, 1.0f);
    if (run.health <= 0 && !emergency_immunity(run) && !cheat_death(run) && !soulstone(run)) defeat(run);
    set_hero_field(run, 22, saturate_u32(std::ceil(std::max(run.health, 0.0f))));
    set_hero_field(run, 28, saturate_u32(std::ceil(run.stats.max_health)));
}

}  // namespace tessmar::rogue::game
