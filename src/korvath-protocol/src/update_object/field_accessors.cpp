// The accessors whose rule is more than one read.

#include "korvath/protocol/messages/field_accessors.hpp"

namespace korvath::protocol {

uint8_t fields_object_type_id(const UpdateFields& f) {
    if (!fields_is_set(f, 2)) return f.field_count > 2 ? 0 : 255;
    uint32_t mask = f.values[2];
    if (mask & 0x10) return 4;
    if (mask & 0x08) return 3;
    if (mask & 0x20) return 5;
    return 0;
}

bool fields_unit_dead_by_health(const UpdateFields& f) {
    return fields_zero(f, 28) != 0 && fields_zero(f, 22) == 0;
}

OptU32 fields_unit_display_health(const UpdateFields& f) {
    if (fields_unit_dynflag_dead(f)) return 0u;
    return fields_u32(f, 22);
}

bool fields_unit_is_dead(const UpdateFields& f) {
    return fields_unit_dead_by_health(f) || fields_unit_dynflag_dead(f) ||
           (fields_is_set(f, 138) && (f.values[138] & 0xFF) == 7);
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
    return scaled_power(fields_u32(f, static_cast<uint16_t>(23 + power)), power);
}

OptU32 fields_unit_display_max_power(const UpdateFields& f, uint8_t power) {
    if (power > 4) return std::nullopt;
    return scaled_power(fields_u32(f, static_cast<uint16_t>(29 + power)), power);
}

std::optional<AuraSlot> fields_unit_aura(const UpdateFields& f, uint8_t s) {
    if (s > 47) return std::nullopt;
    auto word = [&](uint16_t i) { return fields_u32(f, i).value_or(0); };
    auto flags = static_cast<uint8_t>(word(static_cast<uint16_t>(95 + s / 8)) >> (4 * (s % 8)) & 0xF);
    if (flags < 2) return std::nullopt;
    auto spell = fields_nz(f, static_cast<uint16_t>(47 + s));
    if (!spell) return std::nullopt;
    auto level = static_cast<uint8_t>(word(static_cast<uint16_t>(101 + s / 4)) >> (8 * (s % 4)));
    auto apps = static_cast<uint8_t>(word(static_cast<uint16_t>(113 + s / 4)) >> (8 * (s % 4)));
    uint8_t stack = apps == 255 ? 255 : static_cast<uint8_t>(apps + 1);
    return AuraSlot{*spell, s, flags, level, stack};
}

float fields_unit_combat_reach(const UpdateFields& f) {
    if (fields_is_set(f, 130)) return fields_bits_to_f32(f.values[130]);
    return f.field_count > 130 ? 0.0f : 1.5f;
}

}  // namespace korvath::protocol
