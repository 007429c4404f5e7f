#include "server/character_screen.hpp"

#include <algorithm>

#include "korvath/protocol/opcodes.hpp"
#include "server/client_bodies.hpp"
#include "server/world_framing.hpp"
#include "tessmar/rogue/proto/login.hpp"

namespace tessmar::rogue::server {
namespace {

namespace protocol = korvath::protocol;

constexpr size_t HERO_NAME_SHORTEST = 2;
constexpr size_t HERO_NAME_LONGEST = 12;
constexpr size_t APPEARANCE_BYTES = 8;

bool is_space(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
bool is_letter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
char lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }
char upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

std::string_view trim(std::string_view name) {
    while (!name.empty() && is_space(name.front())) name.remove_prefix(1);
    while (!name.empty() && is_space(name.back())) name.remove_suffix(1);
    return name;
}

bool same_name(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, [](char x, char y) { return lower(x) == lower(y); });
}

// The refusal of a name that does not qualify, by the length of the trimmed name.
uint8_t name_refusal(size_t length) {
    if (length == 0) return CHAR_NAME_NO_NAME;
    if (length < HERO_NAME_SHORTEST) return CHAR_NAME_TOO_SHORT;
    if (length > HERO_NAME_LONGEST) return CHAR_NAME_TOO_LONG;
    return CHAR_NAME_INVALID_CHARACTER;
}

uint64_t next_hero_id(const std::vector<HeroEntry>& roster) {
    uint64_t largest = 0;
    for (const auto& hero : roster) largest = std::max(largest, hero.id);
    return largest + 1;
}

}  // namespace

std::optional<std::string> hero_name_normalize(std::string_view name) {
    name = trim(name);
    if (name.size() < HERO_NAME_SHORTEST || name.size() > HERO_NAME_LONGEST || !std::ranges::all_of(name, is_letter))
        return std::nullopt;
    std::string out(name);
    std::ranges::transform(out, out.begin(), lower);
    out[0] = upper(out[0]);
    return out;
}

uint8_t create_hero(RogueServer& server, std::span<const uint8_t> body) {
    const auto zero = std::ranges::find(body, uint8_t{0});
    if (zero == body.end()) return CHAR_NAME_NO_NAME;
    const size_t length = static_cast<size_t>(zero - body.begin());
    const auto rest = body.subspan(length + 1);
    if (rest.size() < APPEARANCE_BYTES) return CHAR_CREATE_FAILED;
    const std::string_view raw(reinterpret_cast<const char*>(body.data()), length);
    auto name = hero_name_normalize(raw);
    if (!name) return name_refusal(trim(raw).size());
    for (const auto& hero : hero_list(server))
        if (same_name(hero.name, *name)) return CHAR_CREATE_NAME_IN_USE;
    if (server.roster.size() >= ROSTER_LIMIT) return CHAR_CREATE_SERVER_LIMIT;
    HeroEntry hero;
    hero.name = std::move(*name);
    hero.id = next_hero_id(server.roster);
    std::ranges::copy(rest.first(APPEARANCE_BYTES), hero.appearance.begin());
    server.roster.push_back(std::move(hero));
    return CHAR_CREATE_SUCCESS;
}

void handle_char_create(RogueServer& server, size_t index, std::span<const uint8_t> body) {
    const uint8_t result = create_hero(server, body);
    connection_send(server.world_connections, index, {protocol::SMSG_CHAR_CREATE, {result}});
}

void handle_char_enum(RogueServer& server, size_t index) {
    const auto& zone = content::zone_by_key(connection_zone_key(server, index));
    std::vector<proto::CharEnumEntry> entries;
    for (const auto& hero : hero_list(server)) {
        if (entries.size() == 255) break;
        proto::CharEnumEntry e;
        e.guid = hero.id;
        e.name = hero.name;
        e.race = hero.appearance[0];
        e.class_id = hero.appearance[1];
        e.gender = hero.appearance[2];
        std::copy(hero.appearance.begin() + 3, hero.appearance.end(), e.appearance.begin());
        e.level = static_cast<uint8_t>(std::clamp<uint32_t>(hero.level, 1, 60));
        e.zone = zone.area_id;
        e.map = zone.map_id;
        e.position = {zone.start_x, zone.start_y, zone.start_z};
        entries.push_back(std::move(e));
    }
    connection_send(server.world_connections, index, proto::build_tutorial_flags());
    connection_send(server.world_connections, index, proto::build_char_enum(entries));
    server.hooks->emit_event(R"({"type":"roster"})");
}

void handle_char_delete(RogueServer& server, size_t index, std::span<const uint8_t> body) {
    const uint64_t id = body_u64(body, 0);
    std::erase_if(server.roster, [id](const HeroEntry& hero) { return hero.id == id; });
    connection_send(server.world_connections, index,
                    {protocol::SMSG_CHAR_DELETE, {CHAR_DELETE_SUCCESS}});
}

}  // namespace tessmar::rogue::server
