#include "korvath/ui/units/unit_tokens.hpp"

#include <algorithm>
#include <array>

#include <fmt/format.h>

#include "korvath/ui/text_readings.hpp"

namespace korvath::ui {

namespace {

struct HeadRow {
    std::string_view text;
    UnitTokenKind kind;
};

// Tested in this order; the first prefix wins.
constexpr std::array<HeadRow, 8> kHeads{{
    {"player", UnitTokenKind::Player},
    {"pet", UnitTokenKind::Pet},
    {"target", UnitTokenKind::Target},
    {"partypet", UnitTokenKind::PartyPet},
    {"party", UnitTokenKind::PartyMember},
    {"raidpet", UnitTokenKind::RaidPet},
    {"raid", UnitTokenKind::RaidMember},
    {"mouseover", UnitTokenKind::Mouseover},
}};

constexpr std::string_view kTargetSuffix = "target";

bool numbered(UnitTokenKind kind) {
    return kind == UnitTokenKind::PartyMember || kind == UnitTokenKind::PartyPet ||
           kind == UnitTokenKind::RaidMember || kind == UnitTokenKind::RaidPet;
}

uint64_t list_entry(const auto& list, uint32_t index) { return index < list.size() ? list[index] : 0; }

std::optional<uint64_t> nonzero(uint64_t guid) { return guid ? std::optional(guid) : std::nullopt; }

}  // namespace

std::optional<UnitTokenHead> unit_token_head(std::string_view token) {
    for (const auto& row : kHeads) {
        if (token.size() >= row.text.size() && equal_ignoring_ascii_case(token.substr(0, row.text.size()), row.text)) {
            return UnitTokenHead{row.kind, row.text.size()};
        }
    }
    return std::nullopt;
}

ParsedUnitToken parse_unit_token(std::string_view token) {
    if (token.empty()) return {.kind = UnitTokenKind::Malformed};
    const auto head = unit_token_head(token);
    if (!head) {
        return {.kind = equal_ignoring_ascii_case(token, "npc") ? UnitTokenKind::Npc : UnitTokenKind::Unknown};
    }
    ParsedUnitToken parsed{.kind = head->kind};
    std::string_view rest = token.substr(head->length);
    if (numbered(head->kind)) {
        uint32_t value = 0;  // wraps, as does the index below
        size_t digits = 0;
        while (digits < rest.size() && rest[digits] >= '0' && rest[digits] <= '9') {
            value = value * 10u + uint32_t(rest[digits] - '0');
            ++digits;
        }
        parsed.index = value - 1u;
        rest.remove_prefix(digits);
    }
    while (!rest.empty()) {
        if (rest.size() < kTargetSuffix.size() ||
            !equal_ignoring_ascii_case(rest.substr(0, kTargetSuffix.size()), kTargetSuffix)) {
            return {.kind = UnitTokenKind::Malformed};
        }
        ++parsed.target_count;
        rest.remove_prefix(kTargetSuffix.size());
    }
    return parsed;
}

std::optional<uint64_t> roster_unit_guid(const UnitRoster& roster, UnitTokenKind kind, uint32_t index,
                                         uint32_t target_count) {
    uint64_t guid = 0;
    switch (kind) {
        case UnitTokenKind::Player: guid = roster.player; break;
        case UnitTokenKind::Pet: guid = roster.player ? roster.pet : 0; break;
        case UnitTokenKind::Target: guid = roster.target; break;
        case UnitTokenKind::Mouseover:
            if (!roster.targets.contains(roster.mouseover)) return std::nullopt;
            guid = roster.mouseover;
            break;
        case UnitTokenKind::Npc: guid = roster.npc; break;
        case UnitTokenKind::PartyMember: guid = list_entry(roster.party, index); break;
        case UnitTokenKind::PartyPet: guid = list_entry(roster.party_pets, index); break;
        case UnitTokenKind::RaidMember: guid = list_entry(roster.raid, index); break;
        case UnitTokenKind::RaidPet: guid = list_entry(roster.raid_pets, index); break;
        case UnitTokenKind::Unknown:
        case UnitTokenKind::Malformed: return std::nullopt;
    }
    for (uint32_t step = 0; step < target_count; ++step) {
        if (guid == 0) return std::nullopt;
        const auto it = roster.targets.find(guid);
        if (it == roster.targets.end()) return std::nullopt;
        guid = it->second;
    }
    return nonzero(guid);
}

std::vector<std::string> roster_all_tokens(const UnitRoster& roster) {
    std::vector<std::string> tokens;
    if (roster.player) tokens.emplace_back("player");
    if (roster.player && roster.pet) tokens.emplace_back("pet");
    if (roster.target) tokens.emplace_back("target");
    if (roster.mouseover && roster.targets.contains(roster.mouseover)) tokens.emplace_back("mouseover");
    if (roster.npc) tokens.emplace_back("npc");
    const auto numbered_tokens = [&](std::string_view base, const auto& list) {
        for (size_t i = 0; i < list.size(); ++i) {
            if (list[i]) tokens.push_back(fmt::format("{}{}", base, i + 1));
        }
    };
    numbered_tokens("party", roster.party);
    numbered_tokens("partypet", roster.party_pets);
    numbered_tokens("raid", roster.raid);
    numbered_tokens("raidpet", roster.raid_pets);
    return tokens;
}

std::vector<std::string> roster_tokens_for_guid(const UnitRoster& roster, uint64_t guid) {
    std::vector<std::string> tokens;
    if (guid == 0 || roster.player == 0) return tokens;
    if (guid == roster.player) tokens.emplace_back("player");
    if (guid == roster.pet) tokens.emplace_back("pet");
    if (guid == roster.target) tokens.emplace_back("target");
    for (size_t s = 0; s < kPartySlots; ++s) {
        if (roster.party[s] == guid) {
            tokens.push_back(fmt::format("party{}", s + 1));
            break;
        }
        if (roster.party_pets[s] == guid) {
            tokens.push_back(fmt::format("partypet{}", s + 1));
            break;
        }
    }
    constexpr size_t kRaidLimit = 40;
    for (size_t i = 0; i < std::min(roster.raid.size(), kRaidLimit); ++i) {
        if (roster.raid[i] == guid) {
            tokens.push_back(fmt::format("raid{}", i + 1));
            break;
        }
        if (i < roster.raid_pets.size() && roster.raid_pets[i] == guid) {
            tokens.push_back(fmt::format("raidpet{}", i + 1));
            break;
        }
    }
    if (guid == roster.npc) tokens.emplace_back("npc");
    if (guid == roster.mouseover) tokens.emplace_back("mouseover");
    return tokens;
}

bool roster_has_guid(const UnitRoster& roster, uint64_t guid) {
    if (guid == 0) return false;
    if (guid == roster.player || (roster.player && guid == roster.pet) || guid == roster.target) return true;
    const auto holds = [guid](const auto& list) { return std::find(list.begin(), list.end(), guid) != list.end(); };
    return holds(roster.party) || holds(roster.party_pets) || holds(roster.raid) || holds(roster.raid_pets);
}

std::expected<std::optional<uint64_t>, std::string> ui_unit_arg_guid(const UnitRoster& roster,
                                                                     std::string_view token) {
    const ParsedUnitToken parsed = parse_unit_token(token);
    if (parsed.kind == UnitTokenKind::Unknown) return std::unexpected(fmt::format("Unknown unit name: {}", token));
    if (parsed.kind == UnitTokenKind::Malformed) return std::optional<uint64_t>{};
    return roster_unit_guid(roster, parsed.kind, parsed.index, parsed.target_count);
}

std::string unit_token_key(std::string_view token) {
    std::string key(token);
    std::transform(key.begin(), key.end(), key.begin(), ascii_lower_char);
    return key;
}

}  // namespace korvath::ui
