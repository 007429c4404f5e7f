#pragma once
// One attempt of one hero on one battleground: everything the simulation knows about it, and
// the queues through which it talks to the server and the game screens. A run is plain data
// touched by one thread at a time.

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "tessmar/rogue/content/ability_instance.hpp"
#include "tessmar/rogue/content/heroes.hpp"
#include "tessmar/rogue/content/translate.hpp"
#include "tessmar/rogue/content/zones.hpp"
#include "tessmar/rogue/game/auras.hpp"
#include "tessmar/rogue/game/companion.hpp"
#include "tessmar/rogue/game/enemy.hpp"
#include "tessmar/rogue/game/ground.hpp"
#include "tessmar/rogue/game/hero_effects.hpp"
#include "tessmar/rogue/game/hero_stats.hpp"
#include "tessmar/rogue/game/movement_guard.hpp"
#include "tessmar/rogue/game/offers/offer_card.hpp"
#include "tessmar/rogue/game/meters.hpp"
#include "tessmar/rogue/game/run_random.hpp"
#include "tessmar/rogue/mods/run_options.hpp"
#include "tessmar/rogue/proto/world_packet.hpp"

namespace tessmar::rogue::game {

using AbilitySlot = content::AbilityInstance;

enum class RunPhase : uint8_t { ready = 0, playing = 1, choosing = 2, paused = 3, dead = 4, victory = 5 };

// Enemy density, health, damage and speed in percent (100 = normal).
using mods::RunOptions;

// What the player brings into a run.
struct StartValues {
    std::string hero_name = "Hero";
    Guid hero_guid = 0;
    uint8_t class_id = 1;
    uint8_t race_id = 1;
    uint8_t gender = 0;
    std::array<uint8_t, 5> looks{};  // skin, face, hair style, hair colour, facial hair
    std::array<uint32_t, 19> outfit{};  // the chosen item entry of each equipment slot, 0 none
    std::string zone_key = "elwynn";
    RunOptions options = mods::DEFAULT_RUN_OPTIONS;
    uint64_t seed = 0;
    uint32_t reroll_perk = 0;
    std::vector<HeroEffect> effects;  // from worn jewelry and talents
    std::vector<StatBonus> bonuses;   // from gear
    std::vector<CompanionChoice> companions;
    uint8_t companion_speed_level = 0;
    bool prompts_in_world = false;  // the server shows offers as world prompts
};

// Something lying on the field for the hero to collect: 0 experience, 1 money, 2 cache,
// 3 magnet.
struct Pickup {
    uint32_t kind = 0;
    uint32_t amount = 0;
    Position position;
    Guid guid = 0;  // 0 while the pickup is not shown to the client
};

struct Run {
    // [SECTION] identity and mode
    RunPhase phase = RunPhase::ready;
    bool start_pending = false;
    bool showcase = false;
    bool endless = false;
    bool director_disabled = false;
    bool bank_levels = false;
    bool spend_stored_levels = false;
    uint8_t open_choice = 255;  // 255: none; the open offer itself is `offers.open`
    StartValues start;
    const content::ZoneDef* zone = nullptr;
    size_t zone_index = 0;
    content::Translate translate;  // empty: English texts

    // [SECTION] hero
    Guid hero_guid = 0;
    const content::ClassDef* cls = nullptr;
    const content::RaceDef* race = nullptr;
    Position position;
    float facing = 0;
    float velocity_x = 0, velocity_y = 0;  // smoothed
    Position last_position;
    uint32_t movement_flags = 0;  // of the client's last movement report
    MovementGuard movement_guard;
    uint32_t level = 1;
    uint32_t experience = 0;
    float health = 0;
    float shield = 0;
    uint32_t gold = 0;
    HeroStats stats;
    uint32_t lives_left = 0;
    float rarity_bonus = 0;  // raises the odds of rarer level-up cards
    uint32_t free_rerolls = 3;
    uint32_t rerolls_bought = 0;
    uint32_t hero_move_counter = 1;
    float last_run_speed = 7;
    uint32_t speed_change_counter = 0;
    std::vector<AbilitySlot> slots;
    AbilitySlot racial;
    std::vector<StatBonus> bonuses;
    std::vector<StatBonus> effect_bonuses;  // 14 leech, 18 to 21 and 28 conditional damage
    std::vector<StatUpgrade> upgrades;
    std::vector<HeroEffect> effects;
    std::vector<EffectStack> stacks;
    std::vector<HeroBuff> buffs;
    std::map<uint16_t, uint32_t> hero_fields;  // changed update fields for the client
    AuraSlots aura_slots;
    bool aura_slots_written = false;
    AuraSlots aura_slots_sent;      // as the client last heard their durations
    bool was_running = false;       // the phase was playing at the end of the last tick
    float cheat_death_lockout_until = 0;

    // [SECTION] world objects
    std::vector<Enemy> enemies;
    std::vector<Companion> companions;
    std::vector<Summon> summons;
    std::vector<Pickup> pickups;

    // [SECTION] queues read by the server tick
    std::vector<proto::WorldPacket> packets;
    std::vector<std::string> events;

    // [SECTION] counters and meters
    uint32_t kills = 0, elites_killed = 0, guardians_killed = 0, bosses_killed = 0;
    uint32_t gold_earned = 0, caches_opened = 0;
    bool left = false;  // ended by leaving
    std::optional<float> died_at;
    double damage_dealt = 0, damage_taken = 0;
    std::map<std::string, double, std::less<>> damage_taken_by;  // "boss melee", "mob spell", "area" ...
    float last_hit_at = 0;
    float shield_tally_absorbed = 0, shield_tally_peak = 0;
    bool god_mode = false;
    std::map<uint32_t, double> spell_damage;
    uint32_t free_levels_owed = 0;
    uint32_t pending_free_choices = 0;
    float kill_memory = 0;
    float final_boss_down_at = 0;
    uint32_t pending_levelups = 0;
    offers::OfferState offers;  // the open offer, what waits, the held jewelry
    uint64_t next_boss = 0;
    uint32_t chest_price = 20;
    uint32_t boss_meter_state = 2;  // 0 a fight is live, 1 ended, 2 none yet
    float boss_fight_started = 0, boss_fight_ended = 0;
    std::vector<MeterEntry> healing_meter;
    std::vector<MeterEntry> damage_meter;  // damage enemies really lost, by source
    std::vector<MeterEntry> boss_meter;
    std::vector<uint32_t> cast_spells;
    std::vector<uint32_t> cast_spells_seen;
    uint8_t damage_source = 0;
    bool final_boss_down = false;

    // [SECTION] clock, timers and schedules
    float clock = 0;
    float difficulty_multiplier = 1;
    float spawn_budget = 3;
    float next_event_at = 60;
    float next_elite_at = 240;
    float next_shrine_at = 40;
    float next_cache_at = 60;
    float next_endless_boss_at = 0;
    float last_hud_at = -1;
    std::vector<std::pair<float, float>> magnet_schedule;

    // [SECTION] serial numbers and randomness
    uint32_t creature_serial = 10;
    uint32_t move_sequence = 1;
    RunRandom rng;
    const Ground* ground = nullptr;
};

// The creature GUID of an entry with the run's unit counter, incremented first.
[[nodiscard]] Guid next_creature_guid(Run& run, uint32_t entry);

// Ground-plane distance helpers.
[[nodiscard]] float distance2_xy(Position a, Position b);

// An amount as it reaches world messages: negative or NaN 0, saturated at 2^32 − 1, else truncated.
[[nodiscard]] uint32_t saturate_u32(double v);

// The meter source of a spell the hero cast: the ability's name and icon, else "Other".
[[nodiscard]] MeterSource meter_source_for_spell(const Run& run, uint32_t spell);

// Minutes played past the final boss in endless play, else 0.
[[nodiscard]] float overtime_minutes(const Run& run);

// Sum of the effect bonuses of one kind.
[[nodiscard]] float effect_bonus_sum(const Run& run, uint32_t kind);

// The first enemy with this GUID (dead or alive), none when absent.
[[nodiscard]] Enemy* find_enemy(Run& run, Guid guid);

// Sets a hero update field for the client.
void set_hero_field(Run& run, uint16_t index, uint32_t value);

// Shows the run's gold on the hero's coinage field, in copper (gold × 10000, 32-bit).
void set_hero_coinage(Run& run);

}  // namespace tessmar::rogue::game
