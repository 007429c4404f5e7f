// The accessors whose rule is more than one read.

#include "korvath/protocol/messages/field_accessors.hpp"

namespace korvath::protocol {

uint8_t fields_object_type_id(const UpdateFields& f) {
    if (!fields_is_set(f, field_index::OBJECT_TYPE)) return f.field_count > field_index::OBJECT_TYPE ? 0 : 255;
    uint32_t mask = f.values[field_index::OBJECT_TYPE];
    if (mask & 0x10) return 4;
    if (mask & 0x08) return 3;
    if (mask & 0x20) return 5;
    return 0;
}

bool fields_unit_dead_by_health(const UpdateFields& f) {
    return fields_zero(f, field_index::UNIT_MAX_HEALTH) != 0 && fields_zero(f, field_index::UNIT_HEALTH) == 0;
}

OptU32 fields_unit_display_health(const UpdateFields& f) {
    if (fields_unit_dynflag_dead(f)) return 0u;
    return fields_u32(f, field_index::UNIT_HEALTH);
}

bool fields_unit_is_dead(const UpdateFields& f) {
    return fields_unit_dead_by_health(f) || fields_unit_dynflag_dead(f) ||
           (fields_is_set(f, field_index::UNIT_BYTES_1) && (f.values[field_index::UNIT_BYTES_1] & 0xFF) == 7);
}

namespace {
OptU32 scaled_power(OptU32 v, uint8_t power) {
    if (!v) return v;
    if (power == 1) return *v / 10;
    if (power == 4) return *v / 1000;
    return v;
}
}  // namespace

OptU32 fields_unit_display_power(const UpdateFields& f, uint8_t power) {
    if (power > 4) return std::nullopt;
    if (fields_unit_dynflag_dead(f)) return 0u;
    return scaled_power(fields_u32(f, static_cast<uint16_t>(field_index::UNIT_POWER1 + power)), power);
}

OptU32 fields_unit_display_max_power(const UpdateFields& f, uint8_t power) {
    if (power > 4) return std::nullopt;
    return scaled_power(fields_u32(f, static_cast<uint16_t>(field_index::UNIT_MAX_POWER1 + power)), power);
}

std::optional<AuraSlot> fields_unit_aura(const UpdateFields& f, uint8_t s) {
    if (s > 47) return std::nullopt;
    auto word = [&](uint16_t i) { return fields_u32(f, i).value_or(0); };
    auto flags = static_cast<uint8_t>(word(static_cast<uint16_t>(field_index::UNIT_AURA_FLAGS + s / 8)) >> (4 * (s % 8)) & 0xF);
    if (flags < 2) return std::nullopt;
    auto spell = fields_nz(f, static_cast<uint16_t>(field_index::UNIT_AURA + s));
    if (!spell) return std::nullopt;
    auto level = static_cast<uint8_t>(word(static_cast<uint16_t>(field_index::UNIT_AURA_LEVELS + s / 4)) >> (8 * (s % 4)));
    auto apps = static_cast<uint8_t>(word(static_cast<uint16_t>(field_index::UNIT_AURA_APPLICATIONS + s / 4)) >> (8 * (s % 4)));
    uint8_t stack = apps == 255 ? 255 : static_cast<uint8_t>(apps + 1);
    return AuraSlot{*spell, s, flags, level, stack};
}

float fields_unit_combat_reach(const UpdateFields& f) {
    if (fields_is_set(f, field_index::UNIT_COMBAT_REACH)) return fields_bits_to_f32(f.values[field_index::UNIT_COMBAT_REACH]);
    return f.field_count > field_index::UNIT_COMBAT_REACH ? 0.0f : 1.5f;
}

}  // namespace korvath::protocol

#include "korvath/protocol/messages/group.hpp"

namespace korvath::protocol {
namespace {

uint32_t zword(const UpdateFields& f, uint16_t i) { return fields_zero(f, i); }

uint64_t plain_guid(const UpdateFields& f, uint16_t low) {
    if (!fields_is_set(f, low)) return 0;
    return fields_u64(f, low).value_or(0);
}

}  // namespace

bool fields_player_dead_or_ghost(const UpdateFields& f) {
    return fields_unit_dead_by_health(f) || fields_player_is_ghost(f);
}

uint64_t fields_player_duel_arbiter(const UpdateFields& f) { return plain_guid(f, field_index::PLAYER_DUEL_ARBITER); }
uint64_t fields_player_combo_target(const UpdateFields& f) { return plain_guid(f, field_index::PLAYER_COMBO_TARGET); }

std::optional<QuestLogSlot> fields_player_quest_log_slot(const UpdateFields& f, uint8_t s) {
    if (s >= 20) return std::nullopt;
    auto base = static_cast<uint16_t>(field_index::PLAYER_QUEST_LOG_1 + 3 * s);
    auto id = fields_u32(f, base);
    if (!id) return std::nullopt;
    uint32_t counters = zword(f, static_cast<uint16_t>(base + 1));
    QuestLogSlot q;
    q.quest_id = *id;
    for (int i = 0; i < 4; ++i) q.counters[i] = static_cast<uint8_t>(counters >> (6 * i) & 0x3F);
    q.state = static_cast<uint8_t>(counters >> 24);
    q.timer = zword(f, static_cast<uint16_t>(base + 2));
    return q;
}

std::array<uint32_t, 60> fields_player_quest_log_words(const UpdateFields& f) {
    std::array<uint32_t, 60> out{};
    for (uint16_t i = 0; i < 60; ++i) out[i] = zword(f, static_cast<uint16_t>(field_index::PLAYER_QUEST_LOG_1 + i));
    return out;
}

std::optional<SkillSlot> fields_player_skill(const UpdateFields& f, uint8_t s) {
    if (s >= 128) return std::nullopt;
    auto base = static_cast<uint16_t>(field_index::PLAYER_SKILL_INFO_1 + 3 * s);
    auto first = fields_u32(f, base);
    if (!first) return std::nullopt;
    uint32_t second = zword(f, static_cast<uint16_t>(base + 1)), third = zword(f, static_cast<uint16_t>(base + 2));
    return SkillSlot{static_cast<uint16_t>(*first), static_cast<uint16_t>(*first >> 16), static_cast<uint16_t>(second),
                     static_cast<uint16_t>(second >> 16), static_cast<uint16_t>(third), static_cast<uint16_t>(third >> 16)};
}

std::optional<std::array<float, 4>> fields_gameobject_rotation(const UpdateFields& f) {
    bool any = false;
    std::array<float, 4> q{};
    for (uint16_t i = 0; i < 4; ++i) {
        if (fields_is_set(f, static_cast<uint16_t>(field_index::GAMEOBJECT_ROTATION + i))) {
            any = true;
            q[i] = fields_bits_to_f32(f.values[field_index::GAMEOBJECT_ROTATION + i]);
        }
    }
    if (!any) return std::nullopt;
    return q;
}

std::optional<std::array<float, 4>> fields_dynobject_position(const UpdateFields& f) {
    auto x = fields_u32(f, 11), y = fields_u32(f, 12), z = fields_u32(f, 13);
    if (!x || !y || !z) return std::nullopt;
    return std::array<float, 4>{fields_bits_to_f32(*x), fields_bits_to_f32(*y), fields_bits_to_f32(*z),
                                fields_bits_to_f32(zword(f, 14))};
}

std::optional<std::pair<uint32_t, uint8_t>> fields_corpse_item(const UpdateFields& f, uint8_t slot) {
    auto index = static_cast<uint16_t>(13 + slot);
    if (!fields_is_set(f, index)) return std::nullopt;
    uint32_t w = f.values[index];
    if ((w & 0xFFFFFF) == 0) return std::nullopt;
    return std::pair<uint32_t, uint8_t>{w & 0xFFFFFF, static_cast<uint8_t>(w >> 24)};
}

std::optional<std::array<uint8_t, 7>> fields_corpse_appearance(const UpdateFields& f) {
    auto a = fields_u32(f, 32), b = fields_u32(f, 33);
    if (!a || !b) return std::nullopt;
    return std::array<uint8_t, 7>{static_cast<uint8_t>(*a >> 8), static_cast<uint8_t>(*a >> 16),
                                  static_cast<uint8_t>(*a >> 24), static_cast<uint8_t>(*b),
                                  static_cast<uint8_t>(*b >> 8), static_cast<uint8_t>(*b >> 16),
                                  static_cast<uint8_t>(*b >> 24)};
}

namespace {

struct PowerParts {
    uint8_t type = 0;
    uint16_t current = 0, max = 0;
};

PowerParts power_of(const UpdateFields& f) {
    PowerParts p;
    p.type = fields_detail::byte_of(fields_u32(f, field_index::UNIT_BYTES_0), 3).value_or(0);
    if (p.type <= 4) {
        p.current = static_cast<uint16_t>(zword(f, static_cast<uint16_t>(field_index::UNIT_POWER1 + p.type)));
        p.max = static_cast<uint16_t>(zword(f, static_cast<uint16_t>(field_index::UNIT_MAX_POWER1 + p.type)));
    }
    return p;
}

void auras_of(const UpdateFields& f, std::optional<std::vector<PartyAura>>& low,
              std::optional<std::vector<PartyAura>>& high) {
    low.emplace();
    high.emplace();
    for (uint8_t s = 0; s < 48; ++s) {
        auto a = fields_unit_aura(f, s);
        if (!a || (a->spell_id & 0xFFFF) == 0) continue;
        (s < 32 ? *low : *high).push_back({s, static_cast<uint16_t>(a->spell_id)});
    }
}

}  // namespace

void fields_party_member_stats(PartyMemberStats& st, const UpdateFields& m, const UpdateFields* pet,
                               const std::string* pet_name) {
    uint8_t status = 0x01;
    if (zword(m, field_index::PLAYER_FLAGS) & 0x10) status |= 0x08;
    if (zword(m, field_index::UNIT_FLAGS) & 0x1000) status |= 0x02;
    if (zword(m, field_index::PLAYER_FLAGS) & 0x80) status |= 0x10;
    if (zword(m, field_index::UNIT_HEALTH) == 0) status |= 0x04;
    st.status = status;
    st.current_health = static_cast<uint16_t>(zword(m, field_index::UNIT_HEALTH));
    st.max_health = static_cast<uint16_t>(zword(m, field_index::UNIT_MAX_HEALTH));
    st.level = static_cast<uint16_t>(zword(m, field_index::UNIT_LEVEL));
    auto power = power_of(m);
    st.power_type = power.type;
    st.current_power = power.current;
    st.max_power = power.max;
    auras_of(m, st.auras, st.more_auras);

    auto pet_guid = fields_unit_charm_or_summon(m);
    if (pet_guid && pet) {
        st.pet_guid = *pet_guid;
        if (pet_name) st.pet_name = *pet_name;
        st.pet_model = static_cast<uint16_t>(zword(*pet, field_index::UNIT_DISPLAY_ID));
        st.pet_current_health = static_cast<uint16_t>(zword(*pet, field_index::UNIT_HEALTH));
        st.pet_max_health = static_cast<uint16_t>(zword(*pet, field_index::UNIT_MAX_HEALTH));
        auto pp = power_of(*pet);
        st.pet_power_type = pp.type;
        st.pet_current_power = pp.current;
        st.pet_max_power = pp.max;
        auras_of(*pet, st.pet_auras, st.pet_more_auras);
    } else {
        st.pet_guid.reset();
        st.pet_name.reset();
        st.pet_model.reset();
        st.pet_current_health.reset();
        st.pet_max_health.reset();
        st.pet_power_type.reset();
        st.pet_current_power.reset();
        st.pet_max_power.reset();
        st.pet_auras.reset();
        st.pet_more_auras.reset();
    }
}

}  // namespace korvath::protocol
