#include "tessmar/rogue/game/experience.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include <fmt/format.h>

#include "tessmar/rogue/game/offers/offer_flow.hpp"
#include "tessmar/rogue/game/run.hpp"
#include "tessmar/rogue/proto/chat.hpp"

namespace tessmar::rogue::game {
namespace {

constexpr uint16_t field_health = 22;
constexpr uint16_t field_max_health = 28;
constexpr uint16_t field_level = 34;
constexpr uint16_t field_xp = 716;
constexpr uint16_t field_next_xp = 717;

uint32_t need_to_u32(float v) {
    if (!(v > 0)) return 0;
    if (v > 4294967040.0f) return 4294967295u;
    return static_cast<uint32_t>(v);
}

// Replaces every {name} of the template with its text.
std::string fill(std::string text, std::string_view name, const std::string& value) {
    const std::string token = fmt::format("{{{}}}", name);
    for (size_t at = text.find(token); at != std::string::npos; at = text.find(token, at + value.size())) {
        text.replace(at, token.size(), value);
    }
    return text;
}

std::string signed_number(float v) { return fmt::format("{:+}", v); }

bool has_dot_ability(const Run& run) {
    return std::any_of(run.slots.begin(), run.slots.end(),
                       [](const AbilitySlot& s) { return s.def->kind == content::AbilityKind::affliction; });
}

}  // namespace

uint32_t level_need(uint32_t level) {
    const float e = static_cast<float>(level > 0 ? level - 1 : 0);
    return need_to_u32(std::round(0.35f * e * e + 4 * e + 5));
}

void run_grant_xp(Run& run, uint32_t amount) {
    run.experience += amount;
    for (;;) {
        const uint32_t level = run.level;
        const uint32_t need = level_need(level);
        if (level > level_cap - 1 || run.experience < need) break;
        run.experience -= need;
        run.level = level + 1;
        ++run.pending_levelups;
        set_hero_field(run, field_level, run.level);

        const HeroStats old = run.stats;
        hero_stats_recalc(run);

        constexpr std::string_view gains =
            "You have gained {damage}% damage, {health} maximum health and {regen} health per second.";
        std::string text = content::translated_or(run.translate, gains, gains);
        text = fill(std::move(text), "damage", signed_number((run.stats.damage - old.damage) * 100));
        text = fill(std::move(text), "health", signed_number(run.stats.max_health - old.max_health));
        text = fill(std::move(text), "regen", fmt::format("{:+.2f}", run.stats.regeneration - old.regeneration));
        run.packets.push_back(proto::build_chat_system(text));

        if (has_dot_ability(run) && run.stats.dot_stacks > old.dot_stacks) {
            constexpr std::string_view stacks = "Your damage over time spells now stack {n} times on one enemy.";
            const std::string n = fmt::format("{}", std::min(run.stats.dot_stacks, 3u) + 1);
            run.packets.push_back(proto::build_chat_system(fill(content::translated_or(run.translate, stacks, stacks), "n", n)));
        }

        const float before = run.health;
        run.health = std::min(run.health + 0.2f * run.stats.max_health, run.stats.max_health);
        const float gained = run.health - before;
        if (gained > 0) {
            meter_add(run.healing_meter,
                      {content::translated_or(run.translate, "Level Up", "Level Up"), "Spell_Holy_HolyBolt", false},
                      static_cast<double>(gained));
        }
        set_hero_field(run, field_health, need_to_u32(std::ceil(std::max(run.health, 0.0f))));
        set_hero_field(run, field_max_health, need_to_u32(std::ceil(run.stats.max_health)));
    }
    set_hero_field(run, field_xp, run.experience);
    set_hero_field(run, field_next_xp, level_need(run.level));
    offers::open_levelup_offer_when_due(run);
}

}  // namespace tessmar::rogue::game
