#include "tessmar/rogue/jewelry/jewelry_items.hpp"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>

#include "jewelry/jewelry_rows.hpp"
#include "jewelry/number_text.hpp"
#include "tessmar/rogue/jewelry/template_fill.hpp"

namespace tessmar::rogue::jewelry {
namespace {

enum class ValueRule : uint8_t { copies, soft, room, lives };

// What an item type grants and how a new copy's amount is sized.
struct TypeRule {
    int32_t stat = -1;  // -1: no stat bonus (extra lives, tick speed)
    ValueRule rule = ValueRule::copies;
    float cap_factor = 0;  // room rule: the cap as a multiple of the base
};

constexpr std::array<TypeRule, 19> type_rules{{
    {0, ValueRule::copies, 0},  {1, ValueRule::copies, 0},  {2, ValueRule::soft, 0},   {3, ValueRule::copies, 0},
    {4, ValueRule::copies, 0},  {5, ValueRule::soft, 0},    {6, ValueRule::room, 3},   {8, ValueRule::copies, 0},
    {13, ValueRule::copies, 0}, {7, ValueRule::room, 5},    {9, ValueRule::room, 5},   {10, ValueRule::room, 5},
    {11, ValueRule::room, 5},   {12, ValueRule::room, 5},   {15, ValueRule::room, 3},  {-1, ValueRule::lives, 0},
    {23, ValueRule::room, 5},   {14, ValueRule::room, 3},   {-1, ValueRule::room, 4},
}};

constexpr std::array<float, 5> rarity_factors{1.0f, 1.4f, 1.8f, 2.4f, 3.2f};
constexpr float double_cast_cap = 0.6f;
constexpr uint8_t reckoning_type = 5;  // damage reduction with maximum health
constexpr uint8_t tick_speed_type = 18;
constexpr std::string_view max_mark = " (max)";

const TypeRule& type_rule(uint8_t type) { return type_rules[std::min<size_t>(type, type_rules.size() - 1)]; }

double away_from_zero(double v) { return std::round(v); }

std::string trim_point_zero(std::string s) {
    if (s.ends_with(".0")) s.resize(s.size() - 2);
    return s;
}

std::string sentence_percent(float value) { return percent_sentence_text(100.0 * static_cast<double>(value)); }

std::string sentence_amount(float value) {
    const double r = away_from_zero(static_cast<double>(value) * 10) / 10;
    return r == std::floor(r) ? fmt::format("{:.0f}", r) : fmt::format("{:.1f}", r);
}

std::string stat_text(StatKind kind, float value, const content::Translate& translate, bool sentence) {
    if (kind >= stat_text_rows.size()) return {};
    const StatTexts& row = stat_text_rows[kind];
    const std::string_view english = sentence ? row.sentence : row.line;
    if (row.amount) {
        return translated_filled(translate, english, "v",
                                 sentence ? sentence_amount(value) : fmt::format("{:.1f}", value));
    }
    return translated_filled(translate, english, "p",
                             sentence ? sentence_percent(value) : percent_line_text(value * 100));
}

bool at_max(const JewelryItem& item, float amount) { return amount >= 3 * item.base - 0.000001f; }

std::string_view translated_max(const content::Translate& translate, std::string& storage) {
    storage = content::translated_or(translate, max_mark, max_mark);
    return storage;
}

float soft_amount(float raw, float base, float current) {
    const float e = 3 * base;
    float l = current;
    for (int i = 0; i < 16; ++i) {
        const float step = e >= l ? (raw / 16) * (1 - 0.75f * l / e) : (raw / 16) * 0.25f * (e / l) * (e / l);
        l += step;
    }
    return l - current;
}

}  // namespace

std::span<const JewelryItem, jewelry_item_count> jewelry_item_table() { return jewelry_item_rows; }

const JewelryItem* find_jewelry_item(std::string_view key) {
    const auto it = std::ranges::find(jewelry_item_rows, key, &JewelryItem::key);
    return it == jewelry_item_rows.end() ? nullptr : &*it;
}

float jewelry_type_cap_factor(uint8_t type) { return type_rule(type).cap_factor; }

std::string stat_bonus_sentence(StatKind kind, float value, const content::Translate& translate) {
    return stat_text(kind, value, translate, true);
}

std::string stat_bonus_line(StatKind kind, float value, const content::Translate& translate) {
    return stat_text(kind, value, translate, false);
}

float jewelry_item_value(const JewelryItem& item, uint32_t rarity, std::optional<JewelryHolding> holding) {
    const uint32_t r = std::min<uint32_t>(rarity, rarity_factors.size() - 1);
    const TypeRule& rule = type_rule(item.type);
    if (rule.rule == ValueRule::lives) return r >= 3 ? 2.0f : 1.0f;
    const float raw = rarity_factors[r] * item.base * (holding ? 1.0f : 1.5f);
    const float current = holding ? holding->total : 0;
    const uint32_t count = holding ? holding->copies : 0;
    switch (rule.rule) {
        case ValueRule::copies: {
            const float amount = raw / (1 + 0.08f * static_cast<float>(count));
            return rule.stat == 13 ? std::min(amount, std::max(double_cast_cap - current, 0.0f)) : amount;
        }
        case ValueRule::soft: return soft_amount(raw, item.base, current);
        case ValueRule::room: {
            const float cap = rule.cap_factor * item.base;
            const float room = std::max(cap - current, 0.0f);
            return std::min(raw * room / cap, room);
        }
        case ValueRule::lives: break;
    }
    return 0;
}

std::string jewelry_item_line(const JewelryItem& item, float x, const content::Translate& translate) {
    std::string v;
    switch (item.type) {
        case reckoning_type: v = trim_point_zero(fmt::format("{:.1f}", std::min(x, 3 * item.base) * 100)); break;
        case 6:
        case 14: v = fmt::format("{:.1f}", x); break;
        case 17: v = fmt::format("{:.1f}", 100 * x); break;
        case extra_lives_type: v = fmt::format("{:.0f}", x); break;
        default: v = fmt::format("{:.0f}", 100 * x); break;
    }
    std::string text = translated_filled(translate, item.short_text, "v", v);
    text = fill_placeholder(std::move(text), "h", fmt::format("{:.0f}", 4 * x * 100));
    std::string storage;
    return fill_placeholder(std::move(text), "max",
                            item.type == reckoning_type && at_max(item, x) ? translated_max(translate, storage) : "");
}

std::vector<std::string> jewelry_item_sentences(const JewelryItem& item, float x, const content::Translate& translate) {
    if (item.type == reckoning_type) {
        std::string first = stat_bonus_sentence(5, std::min(x, 3 * item.base), translate);
        if (at_max(item, x)) {
            std::string storage;
            const std::string_view mark = translated_max(translate, storage);
            for (std::string_view stop : {"。", "."}) {
                if (first.ends_with(stop)) {
                    first.insert(first.size() - stop.size(), mark);
                    break;
                }
            }
        }
        return {std::move(first), stat_bonus_sentence(2, 4 * x, translate)};
    }
    if (item.type == extra_lives_type) {
        return {translated_filled(translate, "Returns you to life at half health when you die. Holds {n} lives at most.",
                                  "n", "2")};
    }
    if (item.type == tick_speed_type) {
        constexpr std::string_view english =
            "Your damage over time spells tick {v}% faster: more ticks, and more damage, in the same time. {max}% at "
            "most.";
        return {fill_placeholder(translated_filled(translate, english, "v", fmt::format("{:.0f}", 100 * x)), "max",
                                 "40")};
    }
    const int32_t stat = type_rule(item.type).stat;
    return {stat_bonus_sentence(static_cast<StatKind>(std::max(stat, 0)), x, translate)};
}

std::string jewelry_item_name(const JewelryItem& item, const content::Translate& translate) {
    return content::translated_or(translate, fmt::format("jewel.{}", item.key), item.name);
}

uint32_t jewel_icon_display_id(std::string_view icon) {
    const auto same = [](std::string_view a, std::string_view b) {
        return std::ranges::equal(a, b, [](char x, char y) {
            const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
            return lower(x) == lower(y);
        });
    };
    const auto it = std::ranges::find_if(jewel_icon_rows, [&](const IconDisplay& row) { return same(row.icon, icon); });
    return it == jewel_icon_rows.end() ? 0 : it->display_id;
}

}  // namespace tessmar::rogue::jewelry
