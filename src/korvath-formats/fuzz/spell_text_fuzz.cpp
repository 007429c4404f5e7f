// Any spell description template over a spell record whose numbers come from the input: the
// renderer must finish, whatever the tokens, numbers and nested spell references.
//
// Input: the record's fields in the order `fill` reads them and a byte of switches (52 bytes),
// then the template.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include <fmt/format.h>

#include "korvath/formats/spells/spell_text.hpp"

using namespace korvath::formats;

namespace {

struct Fields {
    const uint8_t* data;
    size_t size;
    size_t at = 0;
    template <typename T>
    T next() {
        T v{};
        if (at + sizeof(T) <= size) std::memcpy(&v, data + at, sizeof(T));
        at += sizeof(T);
        return v;
    }
};

SpellRecord fill(Fields& f) {
    SpellRecord s;
    s.id = 1;
    for (int i = 0; i < 3; ++i) {
        s.effect_base_points[i] = f.next<int32_t>();
        s.effect_die_sides[i] = f.next<int16_t>();
        s.effect_base_dice[i] = f.next<uint8_t>();
        s.effect_amplitude[i] = f.next<uint16_t>() * 100u;
        s.effect_radius_index[i] = f.next<uint8_t>() % 4;
        s.effect_real_points_per_level[i] = static_cast<float>(f.next<int8_t>()) / 4.0f;
        s.effect_dice_per_level[i] = f.next<uint8_t>() % 4;
    }
    s.damage_multiplier[0] = f.next<float>();
    s.effect_multiple_value[0] = f.next<float>();
    s.duration_index = f.next<uint8_t>() % 4;
    s.range_index = f.next<uint8_t>() % 3;
    s.proc_flags = f.next<uint8_t>();
    s.proc_chance = f.next<uint8_t>();
    s.base_level = f.next<uint8_t>();
    s.max_level = f.next<uint8_t>();
    s.spell_level = f.next<uint8_t>();
    return s;
}

// The interface's formatter as far as the templates below need it: "%d" and "%.1f" in order.
std::optional<std::string> format(std::string_view tmpl, std::span<const FormatArg> args) {
    std::string out;
    size_t next = 0;
    for (size_t i = 0; i < tmpl.size(); ++i) {
        const bool integer = tmpl.substr(i, 2) == "%d", number = tmpl.substr(i, 4) == "%.1f";
        if (!integer && !number) {
            out.push_back(tmpl[i]);
            continue;
        }
        if (next >= args.size()) return std::nullopt;
        const FormatArg& a = args[next++];
        const double v = a.tag == FormatArg::Tag::Number ? a.number : static_cast<double>(a.integer);
        out += integer ? fmt::format("{}", static_cast<int64_t>(a.tag == FormatArg::Tag::Integer ? a.integer : 0))
                       : fmt::format("{:.1f}", v);
        i += integer ? 1 : 3;
    }
    return out;
}

class Doubling : public SpellModifierSource {
public:
    int32_t modify_int(const SpellRecord&, uint8_t, int32_t v) const override { return v / 2 * 2 + 1; }
    float modify_float(const SpellRecord&, uint8_t, float v) const override { return v * 2; }
    float modify_points(const SpellRecord&, uint8_t, float v) const override { return v + 0.5f; }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Fields fields{data, size};
    const SpellRecord spell = fill(fields);
    const uint8_t switches = fields.next<uint8_t>();
    const size_t head = std::min(fields.at, size);
    const std::string_view tmpl(reinterpret_cast<const char*>(data) + head, size - head);
    // Another spell for "$<id>s1" references: capped in level, its effects turned round.
    SpellRecord other = spell;
    other.id = 3;
    other.max_level = 1;
    std::swap(other.effect_base_points[0], other.effect_base_points[2]);

    static const SpellLevelScaledTable durations = {
        {1, {10000, 0, 10000}}, {2, {-1, 0, -1}}, {3, {1500, 250, 90000}}};
    static const SpellRadiusCatalog radii = {{1, {8.5f, 0.5f, 30}}, {2, {-1, 0, 0}}, {3, {1e30f, 0, 0}}};
    static const SpellRangeTable ranges = {{1, {0, 30, 0}}, {2, {5, 1e20f, 1}}};
    static const Doubling modifiers;
    TokenContext ctx;
    ctx.durations = &durations;
    ctx.radii = &radii;
    ctx.ranges = (switches & 1) ? &ranges : nullptr;
    ctx.modifiers = (switches & 2) ? &modifiers : nullptr;
    ctx.aura_text = switches & 4;
    ctx.level_source = [switches](uint32_t) { return uint32_t{switches} * 5; };
    ctx.spell_lookup = [&](uint32_t id) -> const SpellRecord* {
        if (id == 1) return &spell;
        return id % 3 == 0 ? &other : nullptr;
    };
    ctx.gender = [switches] { return (switches & 8) != 0; };
    ctx.place_name = [] { return std::optional<std::string>("Goldshire"); };
    ctx.global_string = [](std::string_view key) -> std::optional<std::string> {
        if (key.starts_with("INT_")) return std::string(key.ends_with("TEMPLATE") ? "%d to %d" : "%d sec");
        if (key.ends_with("CANCELLED")) return std::nullopt;
        return std::string(key.ends_with("TEMPLATE") ? "%.1f to %.1f" : "%.1f min");
    };
    ctx.format = format;
    (void)spell_description_render(tmpl, spell, ctx);
    return 0;
}
