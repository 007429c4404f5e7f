#pragma once
// Client message writers: friends, ignores, inspection and who.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "korvath/protocol/writers/rows.hpp"

namespace korvath::protocol {

// The writers whose body is their fields in order, declared from the social rows of the table.
#define KORVATH_WRITERS_SOCIAL
#define KORVATH_CLIENT_WRITER KORVATH_DECLARE_WRITER
#include "korvath/protocol/protocol_table.def"
#undef KORVATH_WRITERS_SOCIAL

// At most 10 zones and 4 search terms are written.
struct WhoRequest {
    uint32_t level_min = 0, level_max = 0;
    std::string player_name, guild_name;
    uint32_t race_mask = 0, class_mask = 0;
    std::vector<uint32_t> zones;
    std::vector<std::string> search_terms;
};
Result<void> send_who(WorldWriter& w, const WhoRequest& request);

}  // namespace korvath::protocol
