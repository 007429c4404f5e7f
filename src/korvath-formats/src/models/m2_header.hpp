#pragma once
// Header fields of an M2 file that the clip and bone readers share.

#include <cstdint>
#include <cstring>
#include <optional>

#include "models/file_bytes.hpp"

namespace korvath::formats::detail {

inline constexpr uint64_t kSequenceRecordSize = 68;

// At least 64 bytes starting with "MD20".
inline bool is_md20(const FileBytes& b) {
    return b.size() >= 64 && std::memcmp(b.d.data(), "MD20", 4) == 0;
}

struct SequenceRecordAt {
    uint64_t index = 0;
    uint64_t at = 0;  // byte offset of the 68-byte record
    uint32_t start = 0;
    uint32_t end = 0;
};

// The first sequence record inside the file (at most the header's count) whose animation id
// is `animation_id`.
inline std::optional<SequenceRecordAt> find_sequence(const FileBytes& b, uint16_t animation_id) {
    const uint32_t count = b.u32(28), offset = b.u32(32);
    for (uint64_t i = 0; i < count; ++i) {
        const uint64_t at = offset + kSequenceRecordSize * i;
        if (!b.fits(at, kSequenceRecordSize)) break;
        if (b.u16(at) == animation_id) return SequenceRecordAt{i, at, b.u32(at + 4), b.u32(at + 8)};
    }
    return std::nullopt;
}

}  // namespace korvath::formats::detail
