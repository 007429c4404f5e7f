#pragma once
// Spell description templates: "$s1", "$d", "$lpoint:points;" and the other "$" tokens expanded
// into display text. Pure: everything the text needs comes through the TokenContext.

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "korvath/formats/spells/spell_record.hpp"
#include "korvath/formats/spells/spell_radius.hpp"
#include "korvath/formats/spells/spell_ranges.hpp"

namespace korvath::formats {

struct FormatArg {
    enum class Tag : uint8_t { Integer = 0, Number = 1 };
    Tag tag = Tag::Integer;
    int64_t integer = 0;
    double number = 0.0;

    static FormatArg of_integer(int64_t v) { return {Tag::Integer, v, 0.0}; }
    static FormatArg of_number(double v) { return {Tag::Number, 0, v}; }
};

// The reader's spell modifiers; each answers the modified value.
class SpellModifierSource {
public:
    virtual ~SpellModifierSource() = default;
    virtual int32_t modify_int(const SpellRecord& spell, uint8_t kind, int32_t value) const = 0;
    virtual float modify_float(const SpellRecord& spell, uint8_t kind, float value) const = 0;
    virtual float modify_points(const SpellRecord& spell, uint8_t kind, float value) const = 0;
};

struct TokenContext {
    const SpellLevelScaledTable* durations = nullptr;  // SpellDuration rows
    const SpellRadiusCatalog* radii = nullptr;
    std::function<uint32_t(uint32_t spell_id)> level_source;  // fifths of a level
    std::function<const SpellRecord*(uint32_t spell_id)> spell_lookup;
    std::function<bool()> gender;  // true: the reader is female
    std::function<std::optional<std::string>()> place_name;
    std::function<std::optional<std::string>(std::string_view key)> global_string;
    // The interface's own formatter ("%d", "%.1f", ...); never a printf-family function, since
    // the templates come from the install.
    std::function<std::optional<std::string>(std::string_view tmpl, std::span<const FormatArg> args)> format;
    const SpellRangeTable* ranges = nullptr;  // none: "$r" stays as typed
    const SpellModifierSource* modifiers = nullptr;
    bool aura_text = false;
};

std::string spell_description_render(std::string_view tmpl, const SpellRecord& spell, const TokenContext& ctx);

// The global string of `key` formatted with `args`; none when either step gives none.
std::optional<std::string> global_template_format(const TokenContext& ctx, std::string_view key,
                                                  std::span<const FormatArg> args);

std::string i32_to_string(int32_t v);

// x rounded to a multiple of 1/128 in the truncating software arithmetic.
float det_f32_snap128(float x);

}  // namespace korvath::formats
