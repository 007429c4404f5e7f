// What the client needs to log on to the built-in server by itself, and the start-up hero.

#include <algorithm>
#include <array>

#include "tessmar/rogue/content/heroes.hpp"
#include "tessmar/rogue/content/zones.hpp"
#include "tessmar/rogue/server_host.hpp"
#include "tessmar/rogue/startup.hpp"

namespace tessmar::rogue {
namespace {

// The races each class allows, in order; the first is the fallback.
struct AllowedRaces {
    uint8_t class_id;
    std::string_view races;  // race ids
};

constexpr std::array<AllowedRaces, 9> ALLOWED_RACES{{
    {1, "\1\2\3\4\5\6\7\10"},
    {2, "\1\3"},
    {3, "\3\4\2\6\10"},
    {4, "\1\3\4\7\2\5\10"},
    {5, "\1\3\4\5\10"},
    {7, "\2\6\10"},
    {8, "\1\7\5\10"},
    {9, "\1\7\2\5"},
    {11, "\4\6"},
}};

std::string_view allowed_races(uint8_t class_id) {
    for (const auto& row : ALLOWED_RACES)
        if (row.class_id == class_id) return row.races;
    return ALLOWED_RACES[0].races;
}

bool same_letters(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, [](char x, char y) {
        auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; };
        return lower(x) == lower(y);
    });
}

std::string without_spaces(std::string_view text) {
    std::string out;
    for (char c : text)
        if (c != ' ') out.push_back(c);
    return out;
}

}  // namespace

std::vector<std::pair<std::string, std::string>> client_logon_env(
    std::optional<std::string_view> realm, std::optional<std::string_view> hero) {
    std::vector<std::pair<std::string, std::string>> env{
        {"ZAT_USER", "HERO"},
        {"ZAT_PASS", std::string(ACCOUNT_PASSWORD)},
        {"ZAT_HOST", std::string(SERVER_HOST_NAME)},
    };
    if (realm) env.emplace_back("ZAT_REALM", std::string(*realm));
    if (hero) env.emplace_back("ZAT_CHAR", std::string(*hero));
    return env;
}

HeroEntry test_hero_build(std::string_view class_name, std::string_view race_name) {
    uint8_t class_id = content::class_table().front().class_id;
    for (const auto& cls : content::class_table())
        if (same_letters(cls.key, class_name)) class_id = cls.class_id;
    const auto allowed = allowed_races(class_id);
    auto race = static_cast<uint8_t>(allowed[0]);
    for (const auto& r : content::race_table()) {
        if (same_letters(without_spaces(r.name), race_name) &&
            allowed.find(static_cast<char>(r.race_id)) != std::string_view::npos) {
            race = r.race_id;
            break;
        }
    }
    HeroEntry hero;
    hero.name = "Tester";
    hero.id = UNSAVED_HERO_ID;
    hero.appearance = {race, class_id, 0, 0, 0, 0, 0, 0};
    return hero;
}

std::string_view zone_name_by_key(std::string_view key) {
    return content::zone_by_key(key).name;
}

}  // namespace tessmar::rogue
