#pragma once
// One hero as the server's character screen knows it.

#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace tessmar::rogue {

// A hero whose progress is never written to the save.
inline constexpr uint64_t UNSAVED_HERO_ID = 0xFFFFFF;
// The single hero of a server that keeps one fixed hero.
inline constexpr uint64_t FIXED_HERO_ID = 0xFFFFFE;

struct HeroEntry {
    std::string name;
    uint64_t id = 0;
    uint32_t level = 1;
    uint32_t best_time = 0;
    uint32_t runs = 0;
    uint32_t victories = 0;
    // race, class, gender, skin, face, hair style, hair colour, facial hair
    std::array<uint8_t, 8> appearance{};

    uint8_t race() const { return appearance[0]; }
    uint8_t hero_class() const { return appearance[1]; }
    friend bool operator==(const HeroEntry&, const HeroEntry&) = default;
};

// The hero the server starts with: none (fixed or not), or one hero offered first.
struct StartHero {
    bool fixed = false;
    std::optional<HeroEntry> hero;
};

}  // namespace tessmar::rogue
