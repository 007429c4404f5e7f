#pragma once
// The hero's 48 aura slots as the client shows them, and the aura texts for the game screens.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tessmar::rogue::game {

struct Run;
struct HeroEffect;

struct Aura {
    uint32_t spell = 0;
    float ends_at = 0;  // +infinity: permanent
    uint32_t stacks = 1;
    friend bool operator==(const Aura&, const Aura&) = default;
};

// Slots 0 to 31 are buffs, 32 to 47 debuffs.
inline constexpr size_t aura_slot_count = 48;
inline constexpr size_t buff_slot_count = 32;
using AuraSlots = std::array<std::optional<Aura>, aura_slot_count>;

// One aura or spell text for the game screens.
struct AuraEntry {
    std::string name;
    std::string tooltip;
    std::string aura_text;
    std::array<std::optional<std::string>, 4> lines;
    uint32_t spell = 0;
    friend bool operator==(const AuraEntry&, const AuraEntry&) = default;
};

enum class AuraVariant : uint8_t { shield = 0, stacks = 1, lockout = 2 };

// The effects shown as auras: the first shield talent, the first cheat death, every stack effect.
[[nodiscard]] std::vector<std::pair<size_t, AuraVariant>> effect_aura_sources(const std::vector<HeroEffect>& effects);

// The aura spell of a talent's shield, stacks or cheat-death lockout, by the talent's name.
[[nodiscard]] uint32_t talent_aura_spell(std::string_view source, AuraVariant variant);

// Nibble k of word g: 0 empty, 9 a buff slot, 8 a debuff slot.
[[nodiscard]] uint32_t aura_flags_word(const AuraSlots& slots, size_t group);

// Refills the slots from buffs, effects and cooldowns and writes the changed aura fields.
void hero_aura_slots_sync(Run& run);

// The aura texts of the hero for the game screens.
[[nodiscard]] std::vector<AuraEntry> hero_aura_entries(const Run& run);

}  // namespace tessmar::rogue::game
