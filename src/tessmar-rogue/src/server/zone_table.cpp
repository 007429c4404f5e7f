#include "server/zone_table.hpp"

namespace tessmar::rogue::server {

size_t zone_index_by_key(std::string_view key) {
    for (size_t i = 0; i < ZONES.size(); ++i)
        if (ZONES[i].key == key) return i;
    return 0;
}

}  // namespace tessmar::rogue::server
