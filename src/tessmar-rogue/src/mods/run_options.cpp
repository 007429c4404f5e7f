#include "tessmar/rogue/mods/run_options.hpp"

#include <algorithm>

#include <fmt/format.h>

namespace tessmar::rogue::mods {
namespace {

constexpr float SCORE_CAP = 2.0f;

float term(const RunOptions& options, size_t i) {
    return (static_cast<float>(run_option(options, i)) - 100.0f) / 100.0f * RUN_OPTIONS[i].weight;
}

std::optional<uint16_t> parse_piece(std::string_view piece) {
    if (!piece.empty() && piece.front() == '+') piece.remove_prefix(1);
    if (piece.empty()) return std::nullopt;
    uint32_t value = 0;
    for (char c : piece) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + static_cast<uint32_t>(c - '0');
        if (value > 65535) return std::nullopt;
    }
    return static_cast<uint16_t>(value);
}

uint16_t snap(const RunOptionDef& row, uint16_t raw) {
    if (raw < 100) return 100;
    const uint16_t capped = std::min(raw, row.maximum);
    return static_cast<uint16_t>(100 + (capped - 100) / row.step * row.step);
}

}  // namespace

uint16_t& run_option(RunOptions& o, size_t index) {
    switch (index) {
    case 0: return o.density;
    case 1: return o.health;
    case 2: return o.damage;
    default: return o.speed;
    }
}

uint16_t run_option(const RunOptions& o, size_t index) {
    return run_option(const_cast<RunOptions&>(o), index);
}

std::string run_option_label(const RunOptionDef& row, const content::Translate& translate) {
    return content::translated_or(translate, row.label, row.label);
}

std::string run_option_description(const RunOptionDef& row, const content::Translate& translate) {
    return content::translated_or(translate, row.description, row.description);
}

std::optional<uint16_t> run_option_step(RunOptions& options, size_t index, int direction) {
    if (index >= RUN_OPTIONS.size()) return std::nullopt;
    const auto& row = RUN_OPTIONS[index];
    const int sign = (direction > 0) - (direction < 0);
    auto& value = run_option(options, index);
    const int moved = value + row.step * sign;
    value = moved < 100 ? 100 : static_cast<uint16_t>(std::min<int>(moved, row.maximum));
    return value;
}

RunModsScore runmods_score_uncapped(const RunOptions& options) {
    const float density = term(options, 0), health = term(options, 1), damage = term(options, 2),
                speed = term(options, 3);
    return {1.0f + density + health + damage + speed, speed, density + health + damage, health};
}

RunModsScore runmods_score(const RunOptions& options) {
    auto s = runmods_score_uncapped(options);
    s.score = std::min(s.score, SCORE_CAP);
    return s;
}

RunOptions run_options_parse(std::string_view text) {
    RunOptions raw;
    size_t count = 0;
    bool valid = true;
    for (size_t start = 0;;) {
        const size_t comma = text.find(',', start);
        const auto piece = text.substr(start, comma == std::string_view::npos ? text.npos : comma - start);
        auto value = parse_piece(piece);
        if (!value || count >= RUN_OPTIONS.size()) {
            valid = false;
            break;
        }
        run_option(raw, count++) = *value;
        if (comma == std::string_view::npos) break;
        start = comma + 1;
    }
    if (!valid || count != RUN_OPTIONS.size()) raw = DEFAULT_RUN_OPTIONS;
    RunOptions out;
    for (size_t i = 0; i < RUN_OPTIONS.size(); ++i) run_option(out, i) = snap(RUN_OPTIONS[i], run_option(raw, i));
    return out;
}

std::string run_options_format(const RunOptions& options) {
    return fmt::format("{},{},{},{}", options.density, options.health, options.damage, options.speed);
}

}  // namespace tessmar::rogue::mods
