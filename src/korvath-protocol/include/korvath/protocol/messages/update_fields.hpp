#pragma once
// The update-field values of one replicated object and the generic read rules.

#include <cstdint>
#include <optional>
#include <vector>

namespace korvath::protocol {

struct UpdateFields {
    std::vector<uint32_t> mask;    // bit j of word k: field 32k + j received
    std::vector<uint32_t> values;  // 32 per mask word
    uint16_t field_count = 0;      // the type's count for a create block; 0 for a values block
    friend bool operator==(const UpdateFields&, const UpdateFields&) = default;
};

// Field counts per object type id 0..7.
inline constexpr uint16_t OBJECT_TYPE_FIELD_COUNTS[8] = {6, 48, 122, 188, 1282, 26, 16, 38};

inline bool fields_is_set(const UpdateFields& f, uint16_t index) {
    size_t w = index / 32u;
    return w < f.mask.size() && (f.mask[w] >> (index % 32u) & 1u);
}
inline bool fields_in_range(const UpdateFields& f, uint16_t index) { return index < f.field_count; }

// The read rules.
// opt: some(value) when set, some(0) when clear but in range, none otherwise.
inline std::optional<uint32_t> fields_u32(const UpdateFields& f, uint16_t index) {
    if (fields_is_set(f, index)) return f.values[index];
    if (fields_in_range(f, index)) return 0u;
    return std::nullopt;
}
// zero: the value when set, else 0.
inline uint32_t fields_zero(const UpdateFields& f, uint16_t index) {
    return fields_is_set(f, index) ? f.values[index] : 0u;
}
// nz: some(value) when set and non-zero.
inline std::optional<uint32_t> fields_nz(const UpdateFields& f, uint16_t index) {
    if (fields_is_set(f, index) && f.values[index] != 0) return f.values[index];
    return std::nullopt;
}
// guid: low word set gives low + high * 2^32 (high 0 when clear).
inline std::optional<uint64_t> fields_u64(const UpdateFields& f, uint16_t index) {
    if (!fields_is_set(f, index)) return std::nullopt;
    uint64_t high = index < 0xFFFF && fields_is_set(f, static_cast<uint16_t>(index + 1)) ? f.values[index + 1u] : 0;
    return f.values[index] | high << 32;
}
// guid-nz: as guid, none for 0.
inline std::optional<uint64_t> fields_u64_nz(const UpdateFields& f, uint16_t index) {
    auto v = fields_u64(f, index);
    if (v && *v == 0) return std::nullopt;
    return v;
}
float fields_bits_to_f32(uint32_t bits);

void fields_set(UpdateFields& f, uint16_t index, uint32_t value);
void fields_merge(UpdateFields& stored, UpdateFields&& update);
// Merges a values delta field by field; the index of each field newly set or changed in value
// goes to `changed` (when given). A set field past the delta's values, or past a typed store's
// field count, stops the merge there: false, fields before it stay merged.
bool fields_merge_delta(UpdateFields& stored, const UpdateFields& delta, std::vector<uint16_t>* changed);
uint8_t fields_object_type_from_count(const UpdateFields& f);

}  // namespace korvath::protocol
