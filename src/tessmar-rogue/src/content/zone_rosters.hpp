#pragma once
// Enemy rosters and boss lists of the zones, built from shared slot patterns: every zone's
// roster follows the same shape, only names, entries and displays differ.

#include <array>
#include <limits>

#include "tessmar/rogue/content/zones.hpp"

namespace tessmar::rogue::content::rosters {

inline constexpr float never = std::numeric_limits<float>::infinity();

// The numbers of one roster slot.
struct SlotPattern {
    bool caster;
    uint32_t spell;
    float cast_time;
    float scale;
    uint32_t creature_type;
    float health_factor;
    float damage_factor;
    float attack_interval;
    float speed;
    uint32_t experience;
    float spawn_cost;
    float unlock_minute;
    bool elite;
};

struct Named {
    std::string_view name;
    uint32_t entry;
    uint32_t display;
};

// Slots of a 12-kind roster: nine ordinary kinds unlocking over the first ten minutes, then
// three named elites that only the elite timer brings (from their unlock minute on).
inline constexpr std::array<SlotPattern, 12> standard_slots{{
    {false, 0, 0, 1.0f, 7, 1.0f, 1.0f, 1.6f, 5.0f, 1, 1.0f, 0, false},
    {false, 0, 0, 0.9f, 1, 0.8f, 0.9f, 1.3f, 6.2f, 1, 1.0f, 0, false},
    {false, 0, 0, 1.0f, 7, 1.1f, 1.0f, 1.8f, 5.2f, 2, 1.2f, 1, false},
    {true, 686, 1.5f, 1.0f, 7, 0.9f, 1.1f, 2.4f, 4.5f, 2, 1.5f, 2, false},
    {false, 0, 0, 1.0f, 7, 1.5f, 1.2f, 2.0f, 5.0f, 3, 1.6f, 3, false},
    {false, 0, 0, 1.2f, 7, 2.2f, 1.5f, 2.6f, 4.6f, 4, 2.0f, 5, false},
    {false, 0, 0, 1.0f, 1, 1.2f, 1.1f, 1.4f, 6.5f, 3, 1.4f, 6, false},
    {true, 133, 2.0f, 1.0f, 7, 1.3f, 1.3f, 2.8f, 4.5f, 4, 2.0f, 8, false},
    {false, 0, 0, 1.3f, 7, 3.0f, 1.8f, 3.2f, 4.4f, 6, 3.0f, 10, false},
    {false, 0, 0, 1.4f, 7, 6.0f, 2.0f, 2.2f, 5.2f, 25, 12.0f, 4, true},
    {false, 0, 0, 1.5f, 7, 7.0f, 2.2f, 2.2f, 5.2f, 30, 13.0f, 8, true},
    {false, 0, 0, 1.6f, 7, 8.0f, 2.5f, 2.4f, 5.0f, 40, 15.0f, 12, true},
}};

// The last zone adds four heavy kinds and a lieutenant placed by the zone (never weighted);
// its last three are its named elites.
inline constexpr std::array<SlotPattern, 16> naxx_slots{{
    standard_slots[0], standard_slots[1], standard_slots[2], standard_slots[3], standard_slots[4],
    standard_slots[5], standard_slots[6], standard_slots[7], standard_slots[8],
    {false, 0, 0, 1.4f, 6, 3.4f, 1.9f, 3.0f, 4.4f, 7, 3.0f, 11, false},
    {false, 0, 0, 1.5f, 6, 3.8f, 2.0f, 3.2f, 4.2f, 8, 3.0f, 12, false},
    {false, 0, 0, 1.6f, 6, 4.2f, 2.1f, 3.2f, 4.2f, 9, 3.0f, 14, false},
    {false, 0, 0, 1.4f, 7, 6.0f, 2.0f, 2.2f, 5.2f, 25, 12.0f, never, false},
    {false, 0, 0, 1.4f, 7, 6.5f, 2.1f, 2.2f, 5.2f, 28, 12.0f, 4, true},
    {false, 0, 0, 1.5f, 7, 7.0f, 2.2f, 2.2f, 5.2f, 30, 13.0f, 8, true},
    {false, 0, 0, 1.6f, 7, 8.0f, 2.5f, 2.4f, 5.0f, 40, 15.0f, 12, true},
}};

constexpr EnemyKindDef kind_of(const SlotPattern& p, Named n) {
    EnemyKindDef k;
    if (p.caster) k.ranged = RangedAttack{p.spell, 18, p.cast_time};
    k.name = n.name;
    k.entry = n.entry;
    k.display = n.display;
    k.scale = p.scale;
    k.creature_type = p.creature_type;
    k.health_factor = p.health_factor;
    k.damage_factor = p.damage_factor;
    k.attack_interval = p.attack_interval;
    k.speed = p.speed;
    k.experience = p.experience;
    k.spawn_cost = p.spawn_cost;
    k.unlock_minute = p.unlock_minute;
    k.elite = p.elite;
    return k;
}

template <size_t N>
constexpr std::array<EnemyKindDef, N> roster(const std::array<SlotPattern, N>& slots, const std::array<Named, N>& names) {
    std::array<EnemyKindDef, N> out{};
    for (size_t i = 0; i < N; ++i) out[i] = kind_of(slots[i], names[i]);
    return out;
}

// Boss slots: entry minute, health, damage, speed, scale and entry yell; the fifth is the
// final boss.
struct BossPattern {
    float minute;
    float health_factor;
    float damage_factor;
    float speed;
    float scale;
    std::string_view yell;
};

inline constexpr std::array<BossPattern, 5> boss_slots{{
    {3, 60, 2.5f, 5.0f, 1.6f, "You picked the wrong field to stand in!"},
    {6, 90, 2.8f, 5.0f, 1.7f, "Nobody leaves this place alive."},
    {9, 130, 3.1f, 5.2f, 1.8f, "So you are the one who has been thinning my ranks."},
    {12, 180, 3.4f, 5.2f, 1.9f, "Enough! I will finish this myself."},
    {16, 300, 4.0f, 5.4f, 2.2f, "You have come far. This is where it ends."},
}};

constexpr std::array<BossDef, 5> bosses(const std::array<Named, 5>& names) {
    std::array<BossDef, 5> out{};
    for (size_t i = 0; i < 5; ++i) {
        const BossPattern& p = boss_slots[i];
        out[i] = BossDef{names[i].name, p.yell, names[i].entry, names[i].display, p.scale, 7, p.minute,
                         p.health_factor, p.damage_factor, p.speed, i == 4};
    }
    return out;
}

}  // namespace tessmar::rogue::content::rosters
