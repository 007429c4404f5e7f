#pragma once
// Texts of offer cards: the coloured option line of each card and the bonus lines of a rank-up.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "tessmar/rogue/content/ability_instance.hpp"
#include "tessmar/rogue/game/offers/offer_card.hpp"

namespace tessmar::rogue::game::offers {

struct OfferOption {
    uint32_t id = 0;
    uint8_t icon = 0;  // 3 trainer (spells), 6 money bag (jewelry and gold)
    std::string text;
    friend bool operator==(const OfferOption&, const OfferOption&) = default;
};

// The translation of "rarity.{n}" (n clamped to 5), else "Common" ... "Legendary", "PvP".
[[nodiscard]] std::string rarity_display_name(uint32_t rarity, const content::Translate& translate);

// The colour of a rarity 0..5 as eight hexadecimal digits; a larger rarity is a fault.
[[nodiscard]] std::string_view rarity_colour(uint32_t rarity);

// One option per card, ids counted from `first_id`.
[[nodiscard]] std::vector<OfferOption> offer_option_lines(std::span<const OfferCard> cards, uint32_t first_id,
                                                          const content::Translate& translate);

// What one more step of each dimension would give, one line per dimension. `hero_cooldown` is the
// hero's own cooldown multiplier (haste), read by the burst chance of redemption.
[[nodiscard]] std::vector<std::string> upgrade_bonus_lines(const content::AbilityInstance& inst,
                                                           std::span<const uint8_t> dims, uint32_t rarity,
                                                           const content::Translate& translate, float hero_cooldown = 1);

// Redemption only: "burst chance {before}% » {after}%" for a cooldown step x; none for any
// other ability.
[[nodiscard]] std::optional<std::string> burst_chance_change(const content::AbilityInstance& inst, float hero_cooldown,
                                                             float step, const content::Translate& translate);

}  // namespace tessmar::rogue::game::offers
