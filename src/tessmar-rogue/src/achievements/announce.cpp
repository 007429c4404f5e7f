// The texts that announce an award, and the date shown beside an earned achievement.

#include <array>
#include <fmt/format.h>

#include "tessmar/rogue/achievements/awards.hpp"
#include "tessmar/rogue/game/json_text.hpp"
#include "tessmar/rogue/jewelry/template_fill.hpp"

namespace tessmar::rogue::achievements {
namespace {

constexpr std::array<std::string_view, 12> month_names{"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                       "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

struct CivilDate {
    uint64_t year = 1970;
    uint32_t month = 1;
    uint32_t day = 1;
};

// The proleptic Gregorian date of a day count since 1970-01-01, in unsigned 64-bit arithmetic.
CivilDate civil_from_days(uint64_t days) {
    const uint64_t z = days + 719468;
    const uint64_t era = z / 146097;
    const uint64_t doe = z - era * 146097;
    const uint64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const uint64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const uint64_t mp = (5 * doy + 2) / 153;
    const auto day = static_cast<uint32_t>(doy - (153 * mp + 2) / 5 + 1);
    const auto month = static_cast<uint32_t>(mp < 10 ? mp + 3 : mp - 9);
    return {yoe + era * 400 + (month <= 2 ? 1 : 0), month, day};
}

}  // namespace

std::string achievement_earned_text(const AchievementDef& def, const content::Translate& translate) {
    const std::string earned = content::translated_or(translate, "Achievement earned:", "Achievement earned:");
    const std::string points = jewelry::translated_filled(translate, "{n} points", "n", fmt::format("{}", def.points));
    return fmt::format("|cffffd100{}|r |cffffff00[{}]|r |cff9d9d9d({})|r", earned, def.name, points);
}

std::string achievement_event_json(const AchievementDef& def) {
    return game::JsonObject{}
        .str("type", "achievement")
        .str("key", def.key)
        .str("name", def.name)
        .str("text", def.text)
        .str("icon", def.icon)
        .num("points", def.points)
        .finish();
}

std::string date_text(uint64_t seconds, const content::Translate& translate) {
    const CivilDate date = civil_from_days(seconds / 86400);
    const std::string_view month = month_names[date.month - 1];
    std::string text = content::translated_or(translate, "{d} {month} {y}", "{d} {month} {y}");
    text = jewelry::fill_placeholder(std::move(text), "d", fmt::format("{}", date.day));
    text = jewelry::fill_placeholder(std::move(text), "month", content::translated_or(translate, month, month));
    return jewelry::fill_placeholder(std::move(text), "y", fmt::format("{}", date.year));
}

}  // namespace tessmar::rogue::achievements
