#pragma once
// Lookups into the id-keyed catalogs that carry a small rule of their own (a guard on the id, a
// shifted key, one field picked from the record), and the one case-blind order of names. None
// of them changes the catalog. Id-keyed texts, the shape many small tables load into.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>

namespace korvath::formats {

// a before b by their ASCII-lower-cased bytes; on a common prefix the shorter first.
bool name_order_nocase(std::string_view a, std::string_view b);

template <typename Record>
using Catalog = std::unordered_map<uint32_t, Record>;

template <typename Record>
const Record* catalog_find(const Catalog<Record>& map, uint32_t id) {
    const auto it = map.find(id);
    return it == map.end() ? nullptr : &it->second;
}

// Ids of 0 and below are never looked up.
template <typename Record>
const Record* catalog_find_positive(const Catalog<Record>& map, int32_t id) {
    if (id <= 0) return nullptr;
    return catalog_find(map, static_cast<uint32_t>(id));
}

inline std::optional<uint32_t> catalog_value(const Catalog<uint32_t>& map, uint8_t key) {
    const uint32_t* v = catalog_find(map, uint32_t{key});
    return v ? std::optional<uint32_t>(*v) : std::nullopt;
}

// The slot tables of the bank and stable windows are keyed by slot + 1.
inline std::optional<uint32_t> catalog_slot_value(const Catalog<uint32_t>& map, uint8_t slot) {
    const uint32_t* v = catalog_find(map, uint32_t{slot} + 1);
    return v ? std::optional<uint32_t>(*v) : std::nullopt;
}

// The record's flag (the member `flag` names); false without a record.
template <typename Record>
bool catalog_flag(const Catalog<Record>& map, uint32_t id, bool Record::*flag) {
    const Record* r = catalog_find(map, id);
    return r && r->*flag;
}

// The record's name (the member `name` names); none without a record.
template <typename Record, typename Text>
std::optional<std::string_view> catalog_name(const Catalog<Record>& map, uint32_t id, Text Record::*name) {
    const Record* r = catalog_find(map, id);
    if (!r) return std::nullopt;
    return std::string_view(r->*name);
}

// The sum of the first u16 (as `first` reads it) of every distant-terrain record.
template <typename Record, typename First>
uint64_t wdl_records_sum(std::span<const Record> records, First first) {
    uint64_t sum = 0;
    for (const Record& r : records) sum += static_cast<uint16_t>(first(r));
    return sum;
}

using IdTextMap = std::unordered_map<uint32_t, std::string>;

std::optional<std::string_view> id_text_lookup(const IdTextMap& map, uint32_t id);

// As id_text_lookup, but id 0 is never found.
std::optional<std::string_view> nonzero_id_text_lookup(const IdTextMap& map, uint32_t id);

}  // namespace korvath::formats
