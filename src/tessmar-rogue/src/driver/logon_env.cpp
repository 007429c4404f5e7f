// What the client needs to log on to the built-in server by itself, and the start-up hero.

#include <algorithm>
#include <array>

#include "server/zone_table.hpp"
#include "tessmar/rogue/server_host.hpp"
#include "tessmar/rogue/startup.hpp"

namespace tessmar::rogue {
namespace {

struct ClassRow {
    std::string_view name;
    uint8_t id;
    std::string_view races;  // allowed race ids in order; the first is the fallback
};

constexpr std::array<ClassRow, 9> CLASSES{{
    {"warrior", 1, "\1\2\3\4\5\6\7\10"},
    {"paladin", 2, "\1\3"},
    {"hunter", 3, "\3\4\2\6\10"},
    {"rogue", 4, "\1\3\4\7\2\5\10"},
    {"priest", 5, "\1\3\4\5\10"},
    {"shaman", 7, "\2\6\10"},
    {"mage", 8, "\1\7\5\10"},
    {"warlock", 9, "\1\7\2\5"},
    {"druid", 11, "\4\6"},
}};

// Race display names by id 1 to 8.
constexpr std::array<std::string_view, 8> RACES{"Human",  "Orc",   "Dwarf", "Night Elf",
                                                "Undead", "Tauren", "Gnome", "Troll"};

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
    const auto* cls = &CLASSES[0];
    for (const auto& row : CLASSES)
        if (same_letters(row.name, class_name)) cls = &row;
    auto race = static_cast<uint8_t>(cls->races[0]);
    for (uint8_t id = 1; id <= RACES.size(); ++id) {
        if (same_letters(without_spaces(RACES[id - 1]), race_name) &&
            cls->races.find(static_cast<char>(id)) != std::string_view::npos) {
            race = id;
            break;
        }
    }
    HeroEntry hero;
    hero.name = "Tester";
    hero.id = UNSAVED_HERO_ID;
    hero.appearance = {race, cls->id, 0, 0, 0, 0, 0, 0};
    return hero;
}

std::string_view zone_name_by_key(std::string_view key) {
    return server::ZONES[server::zone_index_by_key(key)].name;
}

}  // namespace tessmar::rogue
