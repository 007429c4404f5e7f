#include "tessmar/rogue/game/offer_rarity.hpp"

#include <algorithm>

namespace tessmar::rogue::game {

std::array<float, content::rarity_count> offer_rarity_weights(const Run& run) {
    const float c = 1 + run.rarity_bonus + std::min(static_cast<float>(run.level) * 0.01f, 0.3f);
    return {60, 25 * c, 10 * c * c, 4 * c * c * c, c * c * c * c};
}

std::vector<uint8_t> open_upgrade_dimensions(const Run& run, const AbilitySlot& slot, uint32_t rarity) {
    content::UpgradeContext ctx{&slot, run.stats.cooldown, true, rarity, true};
    std::vector<uint8_t> dims;
    size_t cursor = 0;
    for (uint8_t d = content::next_upgrade_dimension(cursor, ctx); d != content::no_upgrade_dim;
         d = content::next_upgrade_dimension(cursor, ctx)) {
        dims.push_back(d);
    }
    return dims;
}

uint32_t roll_offer_rarity(Run& run, const AbilitySlot* upgrade_of) {
    const auto weights = offer_rarity_weights(run);
    float total = 0;
    for (float w : weights) total += w;
    float u = run.rng.uniform(0, total);
    uint32_t rolled = 0;
    for (uint32_t r = 0; r < weights.size(); ++r) {
        if (weights[r] > u) {
            rolled = r;
            break;
        }
        u -= weights[r];
    }
    if (!upgrade_of) return rolled;
    const uint32_t legendary = content::rarity_count - 1;
    for (uint32_t r = rolled; r < legendary; ++r) {
        if (!open_upgrade_dimensions(run, *upgrade_of, r).empty()) return r;
    }
    return open_upgrade_dimensions(run, *upgrade_of, legendary).empty() ? rolled : legendary;
}

}  // namespace tessmar::rogue::game
