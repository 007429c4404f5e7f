#include "tessmar/rogue/game/world_objects.hpp"

#include <bit>
#include <cmath>

#include "korvath/protocol/messages/field_indices.hpp"
#include "tessmar/rogue/content/heroes.hpp"
#include "tessmar/rogue/game/experience.hpp"

namespace tessmar::rogue::game {
namespace {

using proto::FieldValues;
using proto::update_fields_set;
using proto::update_fields_set_u64;

constexpr uint8_t TYPE_PLAYER = 4;
constexpr uint8_t UPDATE_SELF = 1;

// Object, unit and player type bits; object and item type bits.
constexpr uint32_t PLAYER_TYPE_BITS = 25;
constexpr uint32_t ITEM_TYPE_BITS = 3;

// The hero's constant fields: index and value (floats by their bits).
struct ConstantField {
    uint16_t index;
    uint32_t value;
};
constexpr std::array<ConstantField, 22> HERO_CONSTANTS{{
    {2, PLAYER_TYPE_BITS},
    {4, std::bit_cast<uint32_t>(1.0f)},
    {23, 100}, {24, 0}, {26, 100},
    {29, 100}, {30, 1000}, {32, 100},
    {46, 8},
    {126, 2000}, {127, 2000},
    {129, 0x3EC72B02},  // bounding radius 0.389
    {130, std::bit_cast<uint32_t>(1.5f)},
    {134, std::bit_cast<uint32_t>(10.0f)},
    {135, std::bit_cast<uint32_t>(20.0f)},
    {145, std::bit_cast<uint32_t>(1.0f)},
    {150, 50}, {151, 50}, {152, 50}, {153, 50}, {154, 50},
    {164, 0x2800},
}};
namespace fi = korvath::protocol::field_index;
constexpr uint16_t FIELD_HEALTH = fi::UNIT_HEALTH, FIELD_MAX_HEALTH = fi::UNIT_MAX_HEALTH,
                   FIELD_LEVEL = fi::UNIT_LEVEL, FIELD_FACTION = fi::UNIT_FACTION_TEMPLATE,
                   FIELD_BYTES_0 = fi::UNIT_BYTES_0, FIELD_DISPLAY = fi::UNIT_DISPLAY_ID,
                   FIELD_NATIVE_DISPLAY = fi::UNIT_NATIVE_DISPLAY_ID, FIELD_BYTES_1 = fi::PLAYER_BYTES,
                   FIELD_BYTES_2 = fi::PLAYER_BYTES_2, FIELD_BYTES_3 = fi::PLAYER_BYTES_3,
                   FIELD_VISIBLE_ITEMS = fi::PLAYER_VISIBLE_ITEM_1, FIELD_INVENTORY = fi::PLAYER_INVENTORY_SLOT_1,
                   FIELD_XP = fi::PLAYER_XP, FIELD_NEXT_LEVEL_XP = fi::PLAYER_NEXT_LEVEL_XP,
                   FIELD_CRIT = fi::PLAYER_CRIT_PERCENTAGE, FIELD_COPPER = fi::PLAYER_COINAGE,
                   FIELD_WATCHED_FACTION = fi::PLAYER_WATCHED_FACTION_INDEX, FIELD_AURAS_FIRST = fi::UNIT_AURA,
                   FIELD_AURAS_LAST = 100;
constexpr std::array<size_t, 5> JEWELRY_SLOTS{1, 10, 11, 12, 13};

// Races 2 to 8, male then female; any other race takes the first pair.
constexpr std::array<std::array<uint32_t, 2>, 8> RACE_DISPLAYS{{
    {49, 50}, {51, 52}, {53, 54}, {55, 56}, {57, 58}, {59, 60}, {1563, 1564}, {1478, 1479}}};

uint32_t faction_template(uint8_t race) {
    switch (race) {
    case 2: case 3: case 4: case 5: case 6: return race;
    case 7: return 115;
    case 8: return 116;
    default: return 1;
    }
}

uint32_t native_display(uint8_t race, uint8_t gender) {
    const auto& pair = race >= 2 && race <= 8 ? RACE_DISPLAYS[race - 1] : RACE_DISPLAYS[0];
    return pair[gender == 0 ? 0 : 1];
}

// A shapeshifted hero shows its form: the first permanent talent aura of a form decides.
uint32_t display(const Run& run) {
    const uint8_t race = run.start.race_id;
    for (const auto& effect : run.effects) {
        if (effect.kind != 25) continue;
        if (effect.a == 9634) return race == 6 ? 2289 : 2281;
        if (effect.a == 768) return race == 6 ? 8571 : 892;
    }
    return native_display(race, run.start.gender);
}

uint32_t whole_up(float v) { return saturate_u32(std::ceil(static_cast<double>(v))); }

// Faction variants of the outfit items: the other faction's version sits 10 entries higher.
uint32_t faction_variant(uint8_t race, uint32_t entry) {
    const bool other_faction = race == 2 || race == 5 || race == 6 || race == 8;
    if (other_faction && entry >= 100000 && entry <= 111999 && (entry - 100000) % 100 == 50)
        return entry + 10;
    return entry;
}

FieldValues item_fields(Guid hero, Guid item, uint32_t entry) {
    FieldValues f;
    update_fields_set_u64(f, 0, item);
    update_fields_set(f, 2, ITEM_TYPE_BITS);
    update_fields_set(f, 3, entry);
    update_fields_set(f, 4, std::bit_cast<uint32_t>(1.0f));
    update_fields_set_u64(f, 6, hero);
    update_fields_set_u64(f, 8, hero);
    update_fields_set(f, 14, 1);
    return f;
}

}  // namespace

std::array<uint32_t, EQUIPMENT_SLOTS> hero_equipment_entries(const Run& run) {
    std::array<uint32_t, EQUIPMENT_SLOTS> entries{};
    for (size_t s = 0; s < EQUIPMENT_SLOTS; ++s)
        if (run.start.outfit[s] != 0) entries[s] = faction_variant(run.start.race_id, run.start.outfit[s]);
    return entries;
}

FieldValues hero_field_values(const Run& run) {
    FieldValues f;
    for (const auto& c : HERO_CONSTANTS) update_fields_set(f, c.index, c.value);
    update_fields_set_u64(f, 0, run.hero_guid);
    update_fields_set(f, FIELD_HEALTH, whole_up(run.health));
    update_fields_set(f, FIELD_MAX_HEALTH, whole_up(run.stats.max_health));
    update_fields_set(f, FIELD_LEVEL, run.level);
    const auto& start = run.start;
    update_fields_set(f, FIELD_FACTION, faction_template(start.race_id));
    const auto& cls = content::class_info(start.class_id);
    update_fields_set(f, FIELD_BYTES_0,
                      static_cast<uint32_t>(start.race_id) | static_cast<uint32_t>(cls.class_id) << 8 |
                          static_cast<uint32_t>(start.gender) << 16 |
                          static_cast<uint32_t>(cls.power_type) << 24);
    update_fields_set(f, FIELD_DISPLAY, display(run));
    update_fields_set(f, FIELD_NATIVE_DISPLAY, native_display(start.race_id, start.gender));
    const auto& l = start.looks;
    update_fields_set(f, FIELD_BYTES_1,
                      static_cast<uint32_t>(l[0]) | static_cast<uint32_t>(l[1]) << 8 |
                          static_cast<uint32_t>(l[2]) << 16 | static_cast<uint32_t>(l[3]) << 24);
    update_fields_set(f, FIELD_BYTES_2, l[4] + 0x2000000u);
    update_fields_set(f, FIELD_BYTES_3, start.gender);
    const auto entries = hero_equipment_entries(run);
    for (size_t s = 0; s < EQUIPMENT_SLOTS; ++s) {
        update_fields_set(f, static_cast<uint16_t>(FIELD_VISIBLE_ITEMS + 12 * s), entries[s]);
        if (entries[s] != 0)
            update_fields_set_u64(f, static_cast<uint16_t>(FIELD_INVENTORY + 2 * s),
                                  EQUIPMENT_ITEM_GUID_BASE + s);
    }
    update_fields_set(f, FIELD_XP, run.experience);
    update_fields_set(f, FIELD_NEXT_LEVEL_XP, level_need(run.level));
    update_fields_set(f, FIELD_CRIT, std::bit_cast<uint32_t>(run.stats.crit * 100));
    update_fields_set(f, FIELD_COPPER, run.gold * 10000u);
    update_fields_set(f, FIELD_WATCHED_FACTION, 0xFFFFFFFF);
    return f;
}

FieldValues item_field_values(Guid hero, uint32_t entry) {
    return item_fields(hero, JEWELRY_ITEM_GUID_BASE + entry, entry);
}

proto::WorldPacket hero_create_packet(const Run& run) {
    proto::UpdateBatch batch;
    const proto::Speeds speeds{2.5f, 7.0f * run.stats.speed, 4.5f, 4.7222219f, 2.5f, 3.1415927f};
    proto::update_create_unit(batch, run.hero_guid, TYPE_PLAYER, UPDATE_SELF, run.position, speeds,
                              run.facing, hero_field_values(run));
    return proto::update_batch_finish(batch);
}

proto::WorldPacket hero_values_refresh_packet(const Run& run) {
    auto fields = hero_field_values(run);
    for (uint16_t i = FIELD_AURAS_FIRST; i <= FIELD_AURAS_LAST; ++i) update_fields_set(fields, i, 0);
    const auto entries = hero_equipment_entries(run);
    for (size_t s : JEWELRY_SLOTS)
        if (entries[s] == 0) update_fields_set_u64(fields, static_cast<uint16_t>(FIELD_INVENTORY + 2 * s), 0);
    proto::UpdateBatch batch;
    proto::update_values_block(batch, run.hero_guid, fields);
    return proto::update_batch_finish(batch);
}

std::optional<proto::WorldPacket> run_item_objects_packet(const Run& run) {
    proto::UpdateBatch batch;
    const auto entries = hero_equipment_entries(run);
    for (size_t s = 0; s < EQUIPMENT_SLOTS; ++s)
        if (entries[s] != 0)
            proto::update_create_item(batch, EQUIPMENT_ITEM_GUID_BASE + s,
                                      item_fields(run.hero_guid, EQUIPMENT_ITEM_GUID_BASE + s, entries[s]));
    if (batch.count == 0) return std::nullopt;
    return proto::update_batch_finish(batch);
}

}  // namespace tessmar::rogue::game
