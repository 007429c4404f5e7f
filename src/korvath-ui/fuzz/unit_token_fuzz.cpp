// Any bytes as a unit token: parsing, resolving through a roster whose targets loop, and the
// token lists must never crash or hang.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "korvath/ui/units/unit_tokens.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace korvath::ui;
    const std::string_view token(reinterpret_cast<const char*>(data), size);
    UnitRoster roster;
    roster.player = 1;
    roster.pet = 2;
    roster.target = 3;
    roster.mouseover = 4;
    roster.party = {5, 6, 0, 7};
    roster.raid = {8, 9, 10};
    roster.raid_pets = {11};
    roster.targets = {{3, 5}, {5, 3}, {4, 0}};
    const ParsedUnitToken parsed = parse_unit_token(token);
    (void)roster_unit_guid(roster, parsed.kind, parsed.index, parsed.target_count);
    (void)ui_unit_arg_guid(roster, token);
    (void)unit_token_head(token);
    (void)unit_token_key(token);
    if (const auto guid = ui_unit_arg_guid(roster, token); guid && *guid) (void)roster_tokens_for_guid(roster, **guid);
    return 0;
}
