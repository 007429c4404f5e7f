#include "korvath/formats/spells/spell_immunity.hpp"

#include <algorithm>

namespace korvath::formats {

namespace {

constexpr uint32_t kEffectApplyAura = 6;
constexpr uint32_t kAuraMechanicImmunity = 77;
constexpr uint32_t kAuraEffectImmunity = 38;
constexpr uint32_t kAuraSchoolImmunity = 39;
constexpr uint32_t kAuraDispelImmunity = 41;
constexpr uint32_t kAttributeExGrantsImmunity = 0x8000;            // the aura's immunities apply
constexpr uint32_t kAttributeUnaffectedByImmunity = 0x20000000;    // the spell passes every immunity
constexpr uint32_t kAttributeEx2UnaffectedBySchoolImmunity = 0x04000000;

}  // namespace

bool spell_aura_immunity_covers(const SpellRecord& aura, const SpellRecord& spell, uint32_t effect) {
    if (!(aura.attributes_ex & kAttributeExGrantsImmunity) || (spell.attributes & kAttributeUnaffectedByImmunity)) return false;
    const size_t i = std::min<uint32_t>(effect, 2);
    for (size_t k = 0; k < 3; ++k) {
        if (aura.effects[k] != kEffectApplyAura) continue;
        const int32_t misc = aura.effect_misc_value[k];
        const uint32_t m = misc < 0 ? 0xFFFFFFFFu : static_cast<uint32_t>(misc);
        switch (aura.effect_aura[k]) {
            case kAuraEffectImmunity:
                if (m == spell.effect_aura[i]) return true;
                break;
            case kAuraSchoolImmunity:
                if (!(spell.attributes_ex2 & kAttributeEx2UnaffectedBySchoolImmunity) && spell.school < 32 && (m & (1u << spell.school)))
                    return true;
                break;
            case kAuraDispelImmunity:
                if (m == spell.dispel) return true;
                break;
            case kAuraMechanicImmunity:
                if (m == spell.mechanic || m == spell.effect_mechanic[i]) return true;
                break;
            default:
                break;
        }
    }
    return false;
}

}  // namespace korvath::formats
