#pragma once
// Id-keyed texts, the shape many small tables load into.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace korvath::formats {

using IdTextMap = std::unordered_map<uint32_t, std::string>;

std::optional<std::string_view> id_text_lookup(const IdTextMap& map, uint32_t id);

// As id_text_lookup, but id 0 is never found.
std::optional<std::string_view> nonzero_id_text_lookup(const IdTextMap& map, uint32_t id);

}  // namespace korvath::formats
