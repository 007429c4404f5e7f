#pragma once
// The model header's arrays read straight from a file's bytes, without a full parse: where a list
// lies, which of its records lie inside the file, and the sequence, event and global sequence
// records themselves. Counts and offsets are the file's word: every read is checked against the
// file, and a count larger than the file can hold only ever yields the records that fit.

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "korvath/m2/types.hpp"

namespace korvath::m2 {

// X(name, header offset of the (count, offset) pair, record size in bytes)
#define KORVATH_M2_HEADER_ARRAYS(X)  \
    X(GlobalSequences, 0x14, 4)      \
    X(Sequences, 0x1C, 68)           \
    X(SequenceLookup, 0x24, 2)       \
    X(Bones, 0x34, 108)              \
    X(Events, 0x114, 44)             \
    X(Lights, 0x11C, 212)            \
    X(ParticleEmitters, 0x13C, 504)

enum class M2Array : uint16_t {
#define KORVATH_M2_ARRAY_ENUM(name, at, record) name = at,
    KORVATH_M2_HEADER_ARRAYS(KORVATH_M2_ARRAY_ENUM)
#undef KORVATH_M2_ARRAY_ENUM
};

// The size of one record of the array.
constexpr uint64_t m2_record_size(M2Array which) {
    switch (which) {
#define KORVATH_M2_ARRAY_SIZE(name, at, record) \
    case M2Array::name: return record;
        KORVATH_M2_HEADER_ARRAYS(KORVATH_M2_ARRAY_SIZE)
#undef KORVATH_M2_ARRAY_SIZE
    }
    return 0;
}

// A list's (count, offset) pair as stored.
struct M2ArrayRef {
    uint32_t count = 0;
    uint32_t offset = 0;
};

// The pair of `which`; none when its 8 bytes lie outside the file.
std::optional<M2ArrayRef> m2_header_array(std::span<const uint8_t> file, M2Array which);

// The records of a list that lie inside the file: at most the stored count, `stride` bytes apart,
// each with at least its first `need` bytes in the file.
struct M2Records {
    uint64_t offset = 0;  // of record 0
    uint64_t stride = 0;
    uint64_t count = 0;

    // The byte offset of record `index`; none past the records inside the file.
    std::optional<uint64_t> at(uint64_t index) const {
        if (index >= count) return std::nullopt;
        return offset + stride * index;
    }
};

// `need` is at most `stride`.
M2Records m2_records_inside(uint64_t file_size, M2ArrayRef list, uint64_t stride, uint64_t need);
// The whole records of `which`; none at all when the header pair lies outside the file.
M2Records m2_records(std::span<const uint8_t> file, M2Array which);
// The records of `which` whose first `need` bytes lie inside the file (need <= record size).
M2Records m2_records(std::span<const uint8_t> file, M2Array which, uint64_t need);

// The byte offset of bone record `index` when the whole record lies inside the file.
std::optional<uint64_t> m2_bone_record(std::span<const uint8_t> file, uint64_t index);

struct M2Sequence {
    uint64_t index = 0;
    uint64_t at = 0;  // byte offset of the 68-byte record
    uint16_t id = 0;  // animation id
    uint32_t start = 0;
    uint32_t end = 0;
    uint32_t flags = 0;
};

// Sequence `index` of the header's list, or of `list`, when its whole record lies in the file.
std::optional<M2Sequence> m2_sequence(std::span<const uint8_t> file, uint64_t index);
std::optional<M2Sequence> m2_sequence(std::span<const uint8_t> file, M2ArrayRef list, uint64_t index);
// The first sequence inside the file whose animation id is `id`.
std::optional<M2Sequence> m2_find_sequence(std::span<const uint8_t> file, uint16_t id);
// Entry `slot` of the sequence lookup when it lies inside the file.
std::optional<uint16_t> m2_sequence_lookup(std::span<const uint8_t> file, uint64_t slot);

// The stored length (ms, possibly 0) of global sequence `index` when the list holds it inside
// the file.
std::optional<uint32_t> m2_global_sequence(std::span<const uint8_t> file, uint64_t index);

struct M2EventRecord {
    uint64_t at = 0;  // byte offset of the 44-byte record
    uint32_t id = 0;  // four ASCII characters as stored, such as "$CCH"
    uint32_t data = 0;
    uint32_t bone = 0;  // as stored
    Vec3 position{};
    M2ArrayRef times;  // the timestamp list as stored, 4 bytes each
};

// Event `index` when its whole record lies in the file.
std::optional<M2EventRecord> m2_event(std::span<const uint8_t> file, uint64_t index);
// The event's timestamps (ms) that lie inside the file, in stored order.
std::vector<uint32_t> m2_event_times(std::span<const uint8_t> file, const M2EventRecord& event);

}  // namespace korvath::m2
