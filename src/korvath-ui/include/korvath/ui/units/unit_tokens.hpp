#pragma once
// The unit token grammar that every script function taking a unit follows: a base token
// ("player", "pet", "target", "mouseover", "npc", "partyN", "partypetN", "raidN", "raidpetN")
// followed by any number of "target" suffixes, letters in any ASCII case; and how a token
// names a GUID through the roster.

#include <cstdint>
#include <expected>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "korvath/ui/units/unit_snapshot.hpp"

namespace korvath::ui {

enum class UnitTokenKind : uint8_t {
    Player = 0,
    Pet = 1,
    Target = 2,
    Mouseover = 3,
    Npc = 4,
    PartyMember = 5,
    PartyPet = 6,
    RaidMember = 7,
    RaidPet = 8,
    Unknown = 9,    // no base token matched
    Malformed = 10, // a base token matched but the rest is not a run of "target" suffixes
};

struct ParsedUnitToken {
    UnitTokenKind kind = UnitTokenKind::Unknown;
    uint32_t index = 0;         // 0-based; numbered kinds only
    uint32_t target_count = 0;  // "target" suffixes
    bool operator==(const ParsedUnitToken&) const = default;
};

struct UnitTokenHead {
    UnitTokenKind kind;
    size_t length;  // bytes of the base token
};

// The base token at the start of `token` ("npc" is not one), or none.
std::optional<UnitTokenHead> unit_token_head(std::string_view token);
ParsedUnitToken parse_unit_token(std::string_view token);

// The non-zero GUID a parsed token names, or none.
std::optional<uint64_t> roster_unit_guid(const UnitRoster& roster, UnitTokenKind kind, uint32_t index,
                                         uint32_t target_count);
// Every token that currently names somebody.
std::vector<std::string> roster_all_tokens(const UnitRoster& roster);
// The tokens that name this GUID.
std::vector<std::string> roster_tokens_for_guid(const UnitRoster& roster, uint64_t guid);
// The player, the pet, the target, a party member or pet, a raid member or pet.
bool roster_has_guid(const UnitRoster& roster, uint64_t guid);

// A script function's unit argument as a GUID: none for a malformed token or nobody; an
// unknown token is the error "Unknown unit name: " followed by the token.
std::expected<std::optional<uint64_t>, std::string> ui_unit_arg_guid(const UnitRoster& roster,
                                                                     std::string_view token);

// The token with A-Z lower-cased.
std::string unit_token_key(std::string_view token);

}  // namespace korvath::ui
