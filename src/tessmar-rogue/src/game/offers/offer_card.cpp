#include "tessmar/rogue/game/offers/offer_card.hpp"

#include <array>
#include <fmt/format.h>

#include "game/offers/offer_text.hpp"
#include "tessmar/rogue/jewelry/change_line.hpp"
#include "tessmar/rogue/game/offer_rarity.hpp"
#include "tessmar/rogue/game/offers/offer_lines.hpp"
#include "tessmar/rogue/game/run.hpp"

namespace tessmar::rogue::game::offers {
namespace {

constexpr std::array<std::string_view, 11> numerals{"", "I", "II", "III", "IV", "V", "VI", "VII", "VIII", "IX", "X"};

OfferCard new_spell_card(Run& run, const OfferState& offers, NewPick pick, uint32_t rarity) {
    content::AbilityInstance inst = offered_ability_instance(offers, pick.key);
    const content::AbilityDef& def = *inst.def;
    const std::string bonus = content::rank_up_ability(inst, rarity, run.translate);
    const std::string name = content::ability_display_name(def, run.translate);
    const std::string tooltip = offers.describe ? offers.describe(inst, run.stats) : name;
    OfferCard card{.title = translated_filled(run.translate, "New: {spell}", "spell", name),
                   .text = tooltip,
                   .icon = std::string(def.icon),
                   .name = name,
                   .lines = {tooltip},
                   .pick = pick,
                   .rarity = rarity};
    if (!bonus.empty()) {
        card.text += fmt::format(" ({})", bonus);
        card.lines.push_back(bonus);
    }
    return card;
}

OfferCard upgrade_card(Run& run, UpgradePick pick, uint32_t rarity) {
    const AbilitySlot& slot = run.slots.at(pick.index);
    std::vector<uint8_t> open = open_upgrade_dimensions(run, slot, rarity);
    for (size_t k = open.size(); k >= 2; --k) {
        std::swap(open[k - 1], open[run.rng.below(k)]);
    }
    open.resize(std::min<size_t>(open.size(), rarity == content::rarity_count - 1 ? 2 : 1));
    pick.dims = open;
    std::vector<std::string> lines = upgrade_bonus_lines(slot, open, rarity, run.translate, run.stats.cooldown);
    const std::string name = content::ability_display_name(*slot.def, run.translate);
    std::string title = fill_placeholder(
        translated_filled(run.translate, "{spell} rank {rank}", "spell", name), "rank", fmt::format("{}", slot.rank + 1));
    std::string text = join_lines(lines, ", ");
    return {.title = std::move(title),
            .text = std::move(text),
            .icon = std::string(slot.def->icon),
            .name = name,
            .lines = std::move(lines),
            .pick = std::move(pick),
            .rarity = rarity};
}

OfferCard jewel_card(Run& run, const OfferState& offers, JewelPick pick, uint32_t rarity) {
    const jewelry::JewelryItem& row = *pick.row;
    const JewelSlot* owned = held_jewel(offers, row.key);
    const float v = jewel_offer_value(offers, row, rarity);
    const std::string name = jewelry::jewelry_item_name(row, run.translate);
    std::string title = name;
    std::string text = jewelry::jewelry_item_line(row, v, run.translate);
    if (owned) {
        title = fmt::format("{} {}", name, rank_numeral(owned->copies + 1));
        if (row.type != jewelry::extra_lives_type) {
            text = jewelry::jewelry_change_line(jewelry::jewelry_item_line(row, owned->total, run.translate),
                                                jewelry::jewelry_item_line(row, owned->total + v, run.translate));
        }
    }
    return {.title = std::move(title),
            .text = text,
            .icon = std::string(row.icon),
            .name = name,
            .lines = {text},
            .pick = pick,
            .rarity = rarity};
}

OfferCard amulet_card(const Run& run, const OfferState& offers, AmuletPick pick, uint32_t rarity) {
    const jewelry::Amulet& offered = pick.amulet;
    std::string title = offered.name;
    std::string name = offered.name;
    std::vector<std::string> lines;
    if (offers.amulet && offers.amulet->key == offered.key) {
        title = fmt::format("{} {}", offers.amulet->name, rank_numeral(offers.amulet->rank + 1));
        name = offers.amulet->name;
        lines = jewelry::amulet_rank_up_lines(*offers.amulet, run.translate);
    } else {
        lines = jewelry::amulet_effect_lines(offered, run.translate);
    }
    std::string icon(offered.icon);
    return {.title = std::move(title),
            .text = join_lines(lines, ", "),
            .icon = std::move(icon),
            .name = std::move(name),
            .lines = std::move(lines),
            .pick = std::move(pick),
            .rarity = rarity};
}

OfferCard gold_card(const Run& run, GoldPick pick, uint32_t rarity) {
    const std::string name = content::translated_or(run.translate, "A Pouch of Gold", "A Pouch of Gold");
    std::string text = translated_filled(run.translate, "+{g} gold", "g", fmt::format("{}", pick.amount));
    return {.title = name,
            .text = text,
            .icon = "INV_Misc_Coin_02",
            .name = name,
            .lines = {text},
            .pick = pick,
            .rarity = rarity};
}

}  // namespace

std::string_view offer_kind_text(OfferKind kind) {
    switch (kind) {
        case OfferKind::levelup: return "levelup";
        case OfferKind::cache: return "cache";
        case OfferKind::guardian: return "guardian";
        case OfferKind::none: break;
    }
    return "";
}

float jewel_offer_value(const OfferState& offers, const jewelry::JewelryItem& row, uint32_t rarity) {
    const JewelSlot* owned = held_jewel(offers, row.key);
    const float v = jewelry::jewelry_item_value(
        row, rarity, owned ? std::optional(jewelry::JewelryHolding{owned->total, owned->copies}) : std::nullopt);
    if (row.type != jewelry::extra_lives_type) return v;
    return std::min(v, std::max(2.0f - static_cast<float>(offers.lives_granted), 0.0f));
}

std::string_view rank_numeral(uint32_t n) { return n < numerals.size() ? numerals[n] : "X+"; }

OfferCard build_offer_card(Run& run, const OfferState& offers, OfferPick pick, uint32_t rarity) {
    if (auto* p = std::get_if<NewPick>(&pick)) return new_spell_card(run, offers, *p, rarity);
    if (auto* p = std::get_if<UpgradePick>(&pick)) return upgrade_card(run, std::move(*p), rarity);
    if (auto* p = std::get_if<JewelPick>(&pick)) return jewel_card(run, offers, *p, rarity);
    if (auto* p = std::get_if<AmuletPick>(&pick)) return amulet_card(run, offers, std::move(*p), rarity);
    return gold_card(run, std::get<GoldPick>(pick), rarity);
}

std::vector<jewelry::JewelEffect> worn_amulet_effects(const OfferState& offers) {
    if (!offers.amulet) return {};
    return jewelry::jewel_effects_scaled(offers.amulet->effects,
                                         jewelry::amulet_rank_factor(offers.amulet->tier, offers.amulet->rank));
}

jewelry::JewelryBuild worn_jewelry_build(const OfferState& offers) {
    jewelry::JewelryBuild build;
    if (!offers.amulet) return build;
    for (const jewelry::JewelEffect& e : worn_amulet_effects(offers)) jewelry::jewelry_build_add(build, e, offers.amulet->name);
    return build;
}

void refresh_jewelry_effects(Run& run) {
    const jewelry::JewelryBuild build = worn_jewelry_build(run.offers);
    for (content::AbilityInstance& slot : run.slots) slot.jewelry = jewelry::apply_jewelry_to_instance(build.modifiers, *slot.def);
    if (run.racial.def) run.racial.jewelry = jewelry::apply_jewelry_to_instance(build.modifiers, *run.racial.def);
}

content::AbilityInstance offered_ability_instance(const OfferState& offers, std::string_view key) {
    content::AbilityInstance inst = content::fresh_ability_instance(content::ability_by_name(key));
    inst.jewelry = jewelry::apply_jewelry_to_instance(worn_jewelry_build(offers).modifiers, *inst.def);
    return inst;
}

const JewelSlot* held_jewel(const OfferState& offers, std::string_view key) {
    for (const JewelSlot& slot : offers.jewels) {
        if (slot.row->key == key) return &slot;
    }
    return nullptr;
}

std::optional<std::string> offer_banish_key(const Run& run, const OfferState& offers, const OfferCard& card) {
    if (auto* p = std::get_if<NewPick>(&card.pick)) return std::string(p->key);
    if (auto* p = std::get_if<UpgradePick>(&card.pick)) {
        if (p->index >= run.slots.size()) return std::nullopt;
        return "rank:" + std::string(run.slots[p->index].def->key);
    }
    if (auto* p = std::get_if<JewelPick>(&card.pick)) {
        if (held_jewel(offers, p->row->key)) return std::nullopt;
        return std::string(p->row->key);
    }
    if (auto* p = std::get_if<AmuletPick>(&card.pick)) {
        if (offers.amulet && offers.amulet->key == p->amulet.key) return std::nullopt;
        return p->amulet.key;
    }
    return std::nullopt;
}

}  // namespace tessmar::rogue::game::offers
