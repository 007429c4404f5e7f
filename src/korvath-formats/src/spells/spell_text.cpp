#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "korvath/formats/soft_float/soft_float.hpp"
#include "korvath/formats/spells/spell_text.hpp"

namespace korvath::formats {

namespace {

constexpr uint32_t kU32Max = std::numeric_limits<uint32_t>::max();

int32_t saturate_i32(double v) {
    if (std::isnan(v)) return 0;
    if (v >= 2147483647.0) return std::numeric_limits<int32_t>::max();
    if (v <= -2147483648.0) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(v);  // toward zero
}

bool is_letter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool is_digit(char c) { return c >= '0' && c <= '9'; }

size_t utf8_length(char lead) {
    const auto b = static_cast<uint8_t>(lead);
    return b < 0x80 ? 1 : b >= 0xF0 ? 4 : b >= 0xE0 ? 3 : b >= 0xC0 ? 2 : 1;
}

// The value of a factor: skipping leading blanks, a sign, then digits.
int64_t factor_value(std::string_view s) {
    size_t i = 0;
    while (i < s.size() && (s[i] == '\t' || s[i] == '\n' || s[i] == '\f' || s[i] == '\r' || s[i] == ' ')) ++i;
    bool negative = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) negative = s[i++] == '-';
    int64_t v = 0;
    while (i < s.size() && is_digit(s[i])) v = v * 10 + (s[i++] - '0');
    return negative ? -v : v;
}

struct Renderer {
    const SpellRecord& self;
    const TokenContext& ctx;
    uint32_t base_level = 0;  // L0
    std::string out;
    double last = 0.0;

    uint32_t level_of(const SpellRecord& r) const {
        uint64_t v = ctx.level_source ? ctx.level_source(r.id) : 0;
        if (r.max_level != 0) v = std::min<uint64_t>(v, std::min<uint64_t>(uint64_t{5} * r.max_level, kU32Max));
        return static_cast<uint32_t>(v / 5);
    }

    std::optional<std::string> format_number(double v) const {
        if (!ctx.format) return std::nullopt;
        const FormatArg arg = FormatArg::of_number(v);
        return ctx.format("%.1f", std::span(&arg, 1));
    }

    std::optional<std::string> global(std::string_view key, std::initializer_list<FormatArg> args) const {
        return global_template_format(ctx, key, std::span(args.begin(), args.size()));
    }

    bool modifying() const { return ctx.modifiers != nullptr; }

    // Steps 1-3 of a duration: none when there is no row.
    std::optional<int32_t> duration_ms(const SpellRecord& r, bool apply_modifier) const {
        if (!ctx.durations) return std::nullopt;
        auto row = ctx.durations->find(r.duration_index);
        if (row == ctx.durations->end()) return std::nullopt;
        const auto& d = row->second;
        const uint32_t diff = level_of(r) - static_cast<uint32_t>(static_cast<int32_t>(r.base_level));
        int32_t ms = static_cast<int32_t>(static_cast<uint32_t>(d.base) + diff * static_cast<uint32_t>(d.per_level));
        ms = std::min(ms, d.bound);
        if (apply_modifier && modifying()) ms = ctx.modifiers->modify_int(r, 1, ms);
        return ms;
    }

    std::optional<std::string> duration_text(const SpellRecord& r) {
        auto ms = duration_ms(r, !ctx.aura_text);
        if (!ms || *ms <= 0) {
            last = 0.0;
            return global("SPELL_DURATION_UNTIL_CANCELLED", {});
        }
        const int32_t d = *ms;
        last = d / 1000.0;
        const char* unit_word;
        int32_t unit;
        if (d < 60000) unit_word = "SEC", unit = 1000;
        else if (d < 3600000) unit_word = "MIN", unit = 60000;
        else if (d < 86400000) unit_word = "HOURS", unit = 3600000;
        else unit_word = "DAYS", unit = 86400000;
        const double v = static_cast<double>(d) / unit;
        if (v - std::trunc(v) >= 0.01) return global(fmt::format("SPELL_DURATION_{}", unit_word), {FormatArg::of_number(v)});
        const uint32_t n = static_cast<uint32_t>(d) / static_cast<uint32_t>(unit);
        const std::string key = fmt::format("INT_SPELL_DURATION_{}", unit_word);
        if (n != 1)
            if (auto plural = global(key + "_P1", {FormatArg::of_integer(n)})) return plural;
        return global(key, {FormatArg::of_integer(n)});
    }

    std::optional<std::string> points_text(const SpellRecord& r, size_t i, uint32_t token_level, char letter,
                                           float factor) {
        const uint32_t level = token_level != 0 ? token_level : level_of(r);
        const int32_t base_level = std::max(static_cast<int32_t>(r.base_level), 0);
        const int32_t lvl = std::max(static_cast<int32_t>(level) - base_level, 0);
        const auto die_sides = static_cast<uint32_t>(r.effect_die_sides[i]);
        const uint32_t dice = r.effect_base_dice[i] + static_cast<uint32_t>(lvl) * r.effect_dice_per_level[i];
        const float bonus = soft_f32_mul(r.effect_real_points_per_level[i], soft_f32_from_i32(lvl));
        const auto base_points = static_cast<uint32_t>(r.effect_base_points[i]);
        float min = soft_f32_add(soft_f32_from_i32(static_cast<int32_t>(base_points + dice)), bonus);
        float max = soft_f32_add(soft_f32_from_i32(static_cast<int32_t>(base_points + dice * die_sides)), bonus);

        const uint32_t effect = r.effects[i], aura = r.effect_aura[i];
        const bool aura_effect = effect == 6 || effect == 27 || effect == 35 || effect == 119 || effect == 128 || effect == 129;
        const bool damage = effect == 2 || effect == 9 || effect == 17 || effect == 31 || effect == 58 || effect == 121 ||
                            (aura_effect && (aura == 3 || aura == 15 || aura == 43 || aura == 53 || aura == 89));
        const bool whole = damage || effect == 8 || effect == 10 || effect == 30 || effect == 62 || effect == 67 ||
                           effect == 75 ||
                           (aura_effect && (aura == 8 || aura == 20 || aura == 21 || aura == 24 || aura == 62 ||
                                            aura == 63 || aura == 64 || aura == 162));
        std::optional<uint8_t> aura_kind;
        switch (aura) {
            case 10: case 103: case 183: aura_kind = 2; break;
            case 31: case 32: case 33: case 58: case 129: case 130: case 171: case 172: aura_kind = 12; break;
            case 65: aura_kind = 24; break;
            case 99: aura_kind = 3; break;
            case 138: aura_kind = 23; break;
            default: break;
        }
        if (modifying() && !ctx.aura_text) {
            auto apply = [&](uint8_t kind) {
                min = ctx.modifiers->modify_points(r, kind, min);
                max = ctx.modifiers->modify_points(r, kind, max);
            };
            apply(8);
            if (damage) apply(aura == 3 ? 22 : 0);
            if (aura_kind) apply(*aura_kind);
        }
        min = det_f32_snap128(min);
        max = det_f32_snap128(max);
        if (whole) {
            min = std::floor(min);
            if (std::fabs(max) < 1.0f) max = max >= 0.0f ? 1.0f : 0.0f;
            else max = std::ceil(max);
        }
        const char lower = static_cast<char>(letter | 0x20);
        if (lower == 'o') {
            const int32_t p = r.effect_amplitude[i] == 0 ? 5000 : static_cast<int32_t>(r.effect_amplitude[i]);
            auto d = duration_ms(r, !ctx.aura_text);
            if (p < 0 || !d || *d <= 0) {
                min = max = 0.0f;
            } else {
                min = static_cast<float>(static_cast<double>(*d) * min / p);
                max = static_cast<float>(static_cast<double>(*d) * max / p);
            }
        }
        const float vmin = std::fabs(min) * factor, vmax = std::fabs(max) * factor;
        struct Whole {
            int32_t k;
            bool whole;
        };
        auto integer = [](float v) {
            const double w = v, f = std::floor(w), c = std::ceil(w);
            if (w - f < static_cast<double>(0.001f)) return Whole{saturate_i32(f), true};
            if (c - w < static_cast<double>(0.001f)) return Whole{saturate_i32(c), true};
            return Whole{saturate_i32(f), false};
        };
        const Whole kmin = integer(vmin), kmax = integer(vmax);
        if (letter == 'm' || letter == 'M') {
            const Whole k = letter == 'm' ? kmin : kmax;
            const float v = letter == 'm' ? vmin : vmax;
            last = k.whole ? k.k : 2;
            if (k.whole) return i32_to_string(k.k);
            return format_number(v);
        }
        last = kmax.whole ? kmax.k : 2;
        if (min == max) {
            if (letter == 'S' && !kmin.whole) return format_number(vmin);
            return i32_to_string(kmin.k);
        }
        if (kmin.whole && kmax.whole)
            return global("INT_SPELL_POINTS_SPREAD_TEMPLATE", {FormatArg::of_integer(kmin.k), FormatArg::of_integer(kmax.k)});
        if (letter == 'S')
            return global("SPELL_POINTS_SPREAD_TEMPLATE", {FormatArg::of_number(vmin), FormatArg::of_number(vmax)});
        const int32_t high = kmax.whole ? kmax.k : saturate_i32(vmax) + 1;
        return global("INT_SPELL_POINTS_SPREAD_TEMPLATE",
                      {FormatArg::of_integer(saturate_i32(vmin)), FormatArg::of_integer(high)});
    }

    std::optional<std::string> integer_token(int32_t v, std::optional<uint8_t> kind, const SpellRecord& r) {
        if (kind && modifying()) v = ctx.modifiers->modify_int(r, *kind, v);
        last = v;
        return i32_to_string(v);
    }

    // The text of one token, or none to leave it as typed.
    std::optional<std::string> token(char letter, size_t i, const SpellRecord& r, uint32_t token_level, float factor) {
        switch (static_cast<char>(letter | 0x20)) {
            case 'a': {
                int32_t v = 0;
                const SpellRadiusRecord* row = nullptr;
                if (ctx.radii)
                    if (auto it = ctx.radii->find(r.effect_radius_index[i]); it != ctx.radii->end()) row = &it->second;
                if (row) {
                    v = saturate_i32(row->radius);
                    if (modifying()) v = ctx.modifiers->modify_int(r, 6, v);
                }
                last = v;
                return i32_to_string(v);
            }
            case 'b': return integer_token(saturate_i32(r.effect_points_per_combo_point[i]), std::nullopt, r);
            case 'd': return duration_text(r);
            case 'e': {
                float v = r.effect_multiple_value[i];
                if (modifying()) v = ctx.modifiers->modify_float(r, 27, v);
                last = v;
                return format_number(v);
            }
            case 'f': {
                const double v = static_cast<double>(factor) * r.damage_multiplier[i];
                if (letter == 'F') {
                    const int32_t n = saturate_i32(std::round(v));
                    last = n;
                    return i32_to_string(n);
                }
                last = v;
                return format_number(v);
            }
            case 'h': return integer_token(static_cast<int32_t>(r.proc_chance), 18, r);
            case 'i': return integer_token(static_cast<int32_t>(r.max_affected_targets), std::nullopt, r);
            case 'm': case 'o': case 's': return points_text(r, i, token_level, letter, factor);
            case 'n': return integer_token(static_cast<int32_t>(r.proc_charges), 4, r);
            case 'q': return integer_token(r.effect_misc_value[i], std::nullopt, r);
            case 'r': {
                if (!ctx.ranges) return std::nullopt;
                float v = 0.0f;
                if (auto it = ctx.ranges->find(r.range_index == 0 ? 1 : r.range_index); it != ctx.ranges->end()) {
                    v = it->second.max_range;
                    if (modifying()) v = ctx.modifiers->modify_float(r, 5, v);
                }
                last = std::ceil(static_cast<double>(v));
                return format_number(v);
            }
            case 't': {
                if (r.proc_flags & 1) {
                    last = 5;
                    return i32_to_string(5);
                }
                int32_t v = static_cast<int32_t>(r.effect_amplitude[i]);
                if (modifying()) v = ctx.modifiers->modify_int(r, 19, v);
                v /= 1000;
                last = v;
                return i32_to_string(v);
            }
            case 'u': return integer_token(static_cast<int32_t>(r.stack_amount), std::nullopt, r);
            case 'v': return integer_token(static_cast<int32_t>(r.max_target_level), std::nullopt, r);
            case 'x': return integer_token(static_cast<int32_t>(r.effect_chain_targets[i]), 17, r);
            case 'z': {
                if (!ctx.place_name) return std::nullopt;
                auto place = ctx.place_name();
                if (!place) return std::nullopt;
                last = 0.0;
                return place;
            }
            default: return std::nullopt;  // c, g, j, k, l, p, w, y and the rest stay as typed
        }
    }

    void run(std::string_view t) {
        out.reserve(t.size());
        size_t pos = 0;
        while (pos < t.size()) {
            const size_t dollar = t.find('$', pos);
            if (dollar == std::string_view::npos) {
                out.append(t.substr(pos));
                return;
            }
            out.append(t.substr(pos, dollar - pos));
            pos = dollar + 1;
            if (!dollar_token(t, dollar, pos)) return;
        }
    }

    // Handles the token starting at `dollar`; `pos` moves past it. False when the template ended.
    bool dollar_token(std::string_view t, size_t dollar, size_t& pos) {
        float factor = 1.0f;
        if (pos < t.size() && (t[pos] == '/' || t[pos] == '*')) {
            const char op = t[pos];
            const size_t semi = t.find(';', pos + 1);
            if (semi == std::string_view::npos) {
                out.append(t.substr(dollar, pos + 1 - dollar));  // "$/" as typed
                pos += 1;
                return true;
            }
            const std::string_view digits = t.substr(pos + 1, std::min<size_t>(semi - (pos + 1), 7));
            if (const int64_t v = factor_value(digits); v != 0)
                factor = op == '*' ? static_cast<float>(v) : static_cast<float>(1.0 / static_cast<double>(v));
            pos = semi + 1;
            if (pos >= t.size()) {
                out.push_back('$');
                return false;
            }
        }
        std::optional<uint32_t> spell_id;
        if (pos < t.size() && is_digit(t[pos])) {
            const size_t start = pos;
            uint64_t v = 0;
            bool too_big = false;
            while (pos < t.size() && is_digit(t[pos])) {
                if (!too_big) v = v * 10 + static_cast<uint64_t>(t[pos] - '0');
                if (v > kU32Max) too_big = true;
                ++pos;
            }
            if (pos >= t.size()) {
                out.push_back('$');
                return false;
            }
            (void)start;
            if (!too_big) spell_id = static_cast<uint32_t>(v);
        }
        if (pos >= t.size()) {
            out.push_back('$');
            return false;
        }
        const char c = t[pos];
        if (c == 'g' || c == 'G' || c == 'l' || c == 'L') {
            const size_t semi = t.find(';', pos + 1);
            const size_t colon = semi == std::string_view::npos ? semi : t.substr(0, semi).find(':', pos + 1);
            if (semi != std::string_view::npos && colon != std::string_view::npos) {
                std::string_view first = t.substr(pos + 1, colon - pos - 1);
                std::string_view second = t.substr(colon + 1, semi - colon - 1);
                if (c == 'l' || c == 'L') {
                    out.append(std::fabs(last - 1.0) < 1e-9 ? first : second);
                } else {
                    std::string_view pick = ctx.gender && ctx.gender() ? second : first;
                    while (!pick.empty() && pick.front() == ' ') pick.remove_prefix(1);
                    while (!pick.empty() && pick.back() == ' ') pick.remove_suffix(1);
                    out.append(pick);
                }
                pos = semi + 1;
                return true;
            }
        }
        if (!is_letter(c)) {
            const size_t len = std::min(utf8_length(c), t.size() - pos);
            out.append(t.substr(dollar, pos + len - dollar));
            pos += len;
            return true;
        }
        ++pos;
        size_t effect = 0;
        if (pos < t.size() && is_digit(t[pos])) {
            const char d = t[pos++];
            effect = d <= '1' ? 0 : d == '2' ? 1 : 2;
        }
        const std::string_view typed = t.substr(dollar, pos - dollar);
        const SpellRecord* r = &self;
        uint32_t token_level = base_level;
        if (spell_id) {
            r = ctx.spell_lookup ? ctx.spell_lookup(*spell_id) : nullptr;
            if (!r) {
                out.append(typed);
                return true;
            }
            if (r->max_level != 0) token_level = std::min(r->max_level, base_level);
        }
        if (auto text = token(c, effect, *r, token_level, factor)) out.append(*text);
        else out.append(typed);
        return true;
    }
};

}  // namespace

std::optional<std::string> global_template_format(const TokenContext& ctx, std::string_view key,
                                                  std::span<const FormatArg> args) {
    if (!ctx.global_string || !ctx.format) return std::nullopt;
    auto tmpl = ctx.global_string(key);
    if (!tmpl) return std::nullopt;
    return ctx.format(*tmpl, args);
}

std::string spell_description_render(std::string_view tmpl, const SpellRecord& spell, const TokenContext& ctx) {
    if (tmpl.empty()) return {};
    Renderer r{spell, ctx, 0, {}, 0.0};
    r.base_level = r.level_of(spell);
    r.run(tmpl);
    return std::move(r.out);
}

}  // namespace korvath::formats
