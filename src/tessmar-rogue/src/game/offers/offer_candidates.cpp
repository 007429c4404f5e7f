#include "game/offers/offer_candidates.hpp"

#include <algorithm>
#include <limits>

#include "tessmar/rogue/game/run.hpp"

namespace tessmar::rogue::game::offers {

std::vector<OfferPick> weighted_draw(Run& run, std::vector<OfferCandidate> candidates, size_t n) {
    std::vector<OfferPick> picks;
    while (picks.size() < n && !candidates.empty()) {
        float total = 0;
        for (const OfferCandidate& c : candidates) total += c.weight;
        total = std::max(total, std::numeric_limits<float>::min());
        float left = run.rng.uniform(0, total);
        size_t taken = candidates.size() - 1;
        for (size_t i = 0; i < candidates.size(); ++i) {
            if (candidates[i].weight > left) {
                taken = i;
                break;
            }
            left -= candidates[i].weight;
        }
        picks.push_back(std::move(candidates[taken].pick));
        candidates.erase(candidates.begin() + static_cast<std::ptrdiff_t>(taken));
    }
    return picks;
}

}  // namespace tessmar::rogue::game::offers
