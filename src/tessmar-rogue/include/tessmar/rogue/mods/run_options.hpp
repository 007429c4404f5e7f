#pragma once
// The four run options that make the horde harder, each a percentage of the normal value:
// their table, stepping, the score that raises a run's rewards, and the save's text form.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "tessmar/rogue/content/translate.hpp"

namespace tessmar::rogue::mods {

struct RunOptionDef {
    std::string_view label;
    std::string_view description;
    float weight;
    uint16_t minimum;
    uint16_t maximum;
    uint16_t step;
};

inline constexpr std::array<RunOptionDef, 4> RUN_OPTIONS{{
    {"Enemy density", "More of the horde, each kill worth less", 0.05f, 100, 500, 25},
    {"Enemy health", "Health of the horde, elites, guardians and bosses", 0.4f, 100, 500, 25},
    {"Enemy damage", "How hard every enemy hits", 0.6f, 100, 300, 10},
    {"Enemy speed", "How fast every enemy runs", 2.0f, 100, 150, 5},
}};

// Enemy density, health, damage and speed in percent (100 = normal), in table order.
struct RunOptions {
    uint16_t density = 100;
    uint16_t health = 100;
    uint16_t damage = 100;
    uint16_t speed = 100;
    friend bool operator==(const RunOptions&, const RunOptions&) = default;
};
inline constexpr RunOptions DEFAULT_RUN_OPTIONS{};

// Option `index` (0 to 3) in table order.
uint16_t run_option(const RunOptions& options, size_t index);
uint16_t& run_option(RunOptions& options, size_t index);

// The row's label and description in the current language; the English text is the key and
// the fallback.
std::string run_option_label(const RunOptionDef& row, const content::Translate& translate);
std::string run_option_description(const RunOptionDef& row, const content::Translate& translate);

// Moves option `index` (0 to 3) one step in the direction's sign, kept within 100 and the
// option's maximum, and answers the new value; none for an index past the table.
std::optional<uint16_t> run_option_step(RunOptions& options, size_t index, int direction);

struct RunModsScore {
    float score;                   // 1 plus the four terms
    float speed;                   // the speed term
    float density_health_damage;  // the sum of the other three terms
    float health;                  // the health term
};
// The score capped at 2.
RunModsScore runmods_score(const RunOptions& options);
RunModsScore runmods_score_uncapped(const RunOptions& options);

// Four comma-separated numbers (0 to 65535, an optional "+", no spaces), each snapped down to
// its option's steps within 100 and the maximum; any other text gives the defaults.
RunOptions run_options_parse(std::string_view text);
// "125,100,300,150".
std::string run_options_format(const RunOptions& options);

}  // namespace tessmar::rogue::mods
