// The cards of cache and guardian offers: rings and trinkets the hero may still take.

#include <algorithm>
#include <array>

#include "game/offers/offer_candidates.hpp"
#include "tessmar/rogue/game/offer_rarity.hpp"
#include "tessmar/rogue/game/run.hpp"

namespace tessmar::rogue::game::offers {
namespace {

using content::AbilityKind;
using content::EffectKind;
using jewelry::JewelryItem;

constexpr float held_weight = 2.0f;
constexpr float new_weight = 0.5f;
constexpr uint8_t double_cast_type = 8;
constexpr float double_cast_offer_cap = 0.54f;
constexpr uint8_t buff_power_type = 16;
constexpr uint8_t tick_speed_type = 18;
constexpr float offer_cap_share = 0.9f;
constexpr float new_amulet_weight = 2.5f;
constexpr float worn_amulet_weight = 1.0f;
constexpr float new_amulet_strength = 0.5f;
constexpr uint32_t legendary = 4;  // a held piece stops being offered a little below its cap

bool buffs_self(const AbilitySlot& s) {
    if (!s.def || s.def->kind != AbilityKind::self) return false;
    const EffectKind e = s.def->effect;
    return e == EffectKind::shield || e == EffectKind::empower || e == EffectKind::haste || e == EffectKind::thorns;
}

// The total past which a held piece is no longer offered; none for uncapped types.
std::optional<float> offer_cap(const JewelryItem& row) {
    if (row.type == double_cast_type) return double_cast_offer_cap;
    const float factor = jewelry::jewelry_type_cap_factor(row.type);
    if (factor == 0) return std::nullopt;
    return factor * row.base * offer_cap_share;
}

std::vector<OfferCandidate> jewelry_candidates(const Run& run, const OfferState& offers) {
    std::array<uint32_t, 2> held_per_slot{};
    for (const JewelSlot& s : offers.jewels) ++held_per_slot[static_cast<size_t>(s.row->slot)];
    const bool buffs = buffs_self(run.racial) || std::ranges::any_of(run.slots, buffs_self);
    const bool afflicts = std::ranges::any_of(
        run.slots, [](const AbilitySlot& s) { return s.def->kind == AbilityKind::affliction; });

    std::vector<OfferCandidate> out;
    for (const JewelryItem& row : jewelry::jewelry_item_table()) {
        if (std::ranges::find(offers.banished, row.key) != offers.banished.end()) continue;
        if (const JewelSlot* held = held_jewel(offers, row.key)) {
            if (row.type == jewelry::extra_lives_type) {
                if (offers.lives_granted < 2) add_candidate(out, held_weight, JewelPick{&row});
                continue;
            }
            const std::optional<float> cap = offer_cap(row);
            if (!cap || *cap > held->total) add_candidate(out, held_weight, JewelPick{&row});
            continue;
        }
        if (row.type == buff_power_type && !buffs) continue;
        if (row.type == tick_speed_type && !afflicts) continue;
        if (held_per_slot[static_cast<size_t>(row.slot)] >= 2) continue;
        add_candidate(out, new_weight, JewelPick{&row});
    }
    add_candidate(out, new_amulet_weight, AmuletPick{});  // an empty key: a new amulet, chosen when built
    if (offers.amulet) add_candidate(out, worn_amulet_weight, AmuletPick{*offers.amulet});
    return out;
}

// Common to Legendary at strength c, without escalation.
uint32_t roll_jewelry_rarity(Run& run, float c) {
    const std::array<float, content::rarity_count> weights{60, 25 * c, 10 * c * c, 4 * c * c * c, c * c * c * c};
    float total = 0;
    for (float w : weights) total += w;
    float left = run.rng.uniform(0, total);
    for (uint32_t r = 0; r < weights.size(); ++r) {
        if (weights[r] > left) return r;
        left -= weights[r];
    }
    return 0;
}

// A new amulet of the rolled rarity that the hero neither wears nor banished; the first
// necklace when none is left.
jewelry::Amulet new_amulet(Run& run, const OfferState& offers, uint32_t rarity) {
    std::vector<jewelry::Amulet> candidates;
    for (const jewelry::AmuletDef& row : jewelry::amulet_table()) {
        if (row.rarity == rarity) candidates.push_back(jewelry::amulet_from_row(row, run.translate));
    }
    if (rarity == legendary) {
        for (const AbilitySlot& s : run.slots) candidates.push_back(jewelry::legendary_amulet_for_ability(*s.def, run.translate));
    }
    std::erase_if(candidates, [&](const jewelry::Amulet& a) {
        return (offers.amulet && offers.amulet->key == a.key) ||
               std::ranges::find(offers.banished, a.key) != offers.banished.end();
    });
    if (candidates.empty()) return jewelry::amulet_from_row(jewelry::amulet_table()[0], run.translate);
    return std::move(candidates[run.rng.below(candidates.size())]);
}

}  // namespace

std::vector<OfferCard> draw_jewelry_picks(Run& run, const OfferState& offers, float bonus) {
    const float c = 1 + run.rarity_bonus + std::min(static_cast<float>(run.level) * 0.01f, 0.3f) + bonus;
    std::vector<OfferCard> cards;
    for (OfferPick& pick : weighted_draw(run, jewelry_candidates(run, offers), 3)) {
        if (auto* a = std::get_if<AmuletPick>(&pick)) {
            if (a->amulet.key.empty()) a->amulet = new_amulet(run, offers, roll_jewelry_rarity(run, c + new_amulet_strength));
            const uint32_t rarity = a->amulet.rarity;
            cards.push_back(build_offer_card(run, offers, std::move(pick), rarity));
            continue;
        }
        const uint32_t rarity = roll_jewelry_rarity(run, c);
        cards.push_back(build_offer_card(run, offers, std::move(pick), rarity));
    }
    if (cards.size() < 3) cards.push_back(build_offer_card(run, offers, GoldPick{std::max(run.chest_price / 2, 60u)}, 2));
    return cards;
}

}  // namespace tessmar::rogue::game::offers
