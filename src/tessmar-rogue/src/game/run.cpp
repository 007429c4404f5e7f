#include "tessmar/rogue/game/run.hpp"

#include <algorithm>
#include <cmath>

#include "korvath/protocol/messages/field_indices.hpp"

namespace tessmar::rogue::game {

Position MoveSegment::at(float now) const {
    if (duration <= 0) return to;
    const float t = std::clamp((now - started) / duration, 0.0f, 1.0f);
    return {from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t, from.z + (to.z - from.z) * t};
}

Guid next_creature_guid(Run& run, uint32_t entry) {
    ++run.creature_serial;
    return 0xF130000000000000ull | (uint64_t{entry & 0xFFFFFFu} << 24) | (run.creature_serial & 0xFFFFFFu);
}

float distance2_xy(Position a, Position b) {
    const float dx = a.x - b.x;
    const float dy = a.y - b.y;
    return dx * dx + dy * dy;
}

uint32_t saturate_u32(double v) {
    if (!(v > 0)) return 0;
    if (v >= 4294967295.0) return 4294967295u;
    return static_cast<uint32_t>(v);
}

MeterSource meter_source_for_spell(const Run& run, uint32_t spell) {
    const auto owned = [&](const AbilitySlot& s) { return s.def && s.def->spell == spell; };
    const AbilitySlot* slot = owned(run.racial) ? &run.racial : nullptr;
    for (const AbilitySlot& s : run.slots) {
        if (!slot && owned(s)) slot = &s;
    }
    if (!slot) return {content::translated_or(run.translate, "Other", "Other"), "INV_Misc_QuestionMark", false};
    return {content::ability_display_name(*slot->def, run.translate), std::string(slot->def->icon), false};
}

float overtime_minutes(const Run& run) {
    if (!run.endless || !run.final_boss_down) return 0;
    return std::max((run.clock - run.final_boss_down_at) / 60, 0.0f);
}

float effect_bonus_sum(const Run& run, uint32_t kind) {
    float sum = 0;
    for (const StatBonus& b : run.effect_bonuses) {
        if (b.kind == kind) sum += b.value;
    }
    return sum;
}

Enemy* find_enemy(Run& run, Guid guid) {
    for (Enemy& e : run.enemies) {
        if (e.guid == guid) return &e;
    }
    return nullptr;
}

void set_hero_field(Run& run, uint16_t index, uint32_t value) { run.hero_fields[index] = value; }

void set_hero_coinage(Run& run) {
    set_hero_field(run, korvath::protocol::field_index::PLAYER_COINAGE, run.gold * 10000u);
}

}  // namespace tessmar::rogue::game
