#include "tessmar/rogue/game/offers/offer_lines.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fmt/format.h>

#include "game/offers/offer_text.hpp"

namespace tessmar::rogue::game::offers {
namespace {

struct RarityRow {
    std::string_view name;
    std::string_view colour;
};
constexpr std::array<RarityRow, 6> rarity_rows{{
    {"Common", "ffffffff"},
    {"Uncommon", "ff1eff00"},
    {"Rare", "ff0070dd"},
    {"Epic", "ffa335ee"},
    {"Legendary", "ffff8000"},
    {"PvP", "ffa335ee"},
}};

std::string percent_text(float step) { return fmt::format("{:.0f}", static_cast<double>(step) * 100); }

std::string count_text(float step) {
    if (!(step > 0)) return "0";
    if (step >= 4294967296.0f) return "4294967295";
    return fmt::format("{}", static_cast<uint32_t>(step));
}

}  // namespace

std::string rarity_display_name(uint32_t rarity, const content::Translate& translate) {
    const uint32_t n = std::min<uint32_t>(rarity, rarity_rows.size() - 1);
    return content::translated_or(translate, fmt::format("rarity.{}", n), rarity_rows[n].name);
}

std::string_view rarity_colour(uint32_t rarity) {
    if (rarity >= rarity_rows.size()) {
        std::fprintf(stderr, "rarity %u has no colour\n", rarity);
        std::abort();
    }
    return rarity_rows[rarity].colour;
}

std::vector<OfferOption> offer_option_lines(std::span<const OfferCard> cards, uint32_t first_id,
                                            const content::Translate& translate) {
    std::vector<OfferOption> out;
    out.reserve(cards.size());
    for (size_t i = 0; i < cards.size(); ++i) {
        const OfferCard& card = cards[i];
        const bool spell = std::holds_alternative<NewPick>(card.pick) || std::holds_alternative<UpgradePick>(card.pick);
        out.push_back({first_id + static_cast<uint32_t>(i), static_cast<uint8_t>(spell ? 3 : 6),
                       fmt::format("|c{}[{}] {}|r: {}", rarity_colour(card.rarity),
                                   rarity_display_name(card.rarity, translate), card.title, card.text)});
    }
    return out;
}

std::optional<std::string> burst_chance_change(const content::AbilityInstance& inst, float hero_cooldown, float step,
                                               const content::Translate& translate) {
    if (inst.def->key != "redemption") return std::nullopt;
    const float base = inst.def->cooldown * 1.4f;
    const auto chance = [&](float m) {
        const float cooldown = std::max(base * m * inst.jewelry.cooldown * hero_cooldown, 0.25f);
        return std::min(0.1f * base / cooldown, 0.2f) * inst.jewelry.effect;
    };
    const auto percent = [](float v) {
        std::string text = fmt::format("{:.1f}", static_cast<double>(v) * 100);
        if (text.ends_with(".0")) text.resize(text.size() - 2);
        return text;
    };
    return fill_placeholder(translated_filled(translate, "burst chance {before}% » {after}%", "before",
                                              percent(chance(inst.cooldown))),
                            "after", percent(chance(inst.cooldown - step)));
}

std::vector<std::string> upgrade_bonus_lines(const content::AbilityInstance& inst, std::span<const uint8_t> dims,
                                             uint32_t rarity, const content::Translate& translate, float hero_cooldown) {
    using content::UpgradeDim;
    std::vector<std::string> lines;
    lines.reserve(dims.size());
    for (uint8_t d : dims) {
        const auto dim = static_cast<UpgradeDim>(d);
        const float step = content::upgrade_step_value(inst, dim, rarity);
        switch (dim) {
            case UpgradeDim::power: lines.push_back(content::rank_bonus_text(*inst.def, step, translate)); break;
            case UpgradeDim::cooldown:
                lines.push_back(burst_chance_change(inst, hero_cooldown, step, translate)
                                    .value_or(translated_filled(translate, "-{p}% cooldown", "p", percent_text(step))));
                break;
            case UpgradeDim::targets:
                lines.push_back(translated_filled(translate, "+{n} targets", "n", count_text(step)));
                break;
            case UpgradeDim::area: lines.push_back(translated_filled(translate, "+{p}% area", "p", percent_text(step))); break;
            case UpgradeDim::duration:
                lines.push_back(translated_filled(translate, "+{p}% duration", "p", percent_text(step)));
                break;
        }
    }
    return lines;
}

}  // namespace tessmar::rogue::game::offers
