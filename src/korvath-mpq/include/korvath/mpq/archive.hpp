#pragma once
// An opened MPQ archive: its header position, sector size and the decrypted hash and block
// tables. Immutable once opened; shared by reference count and read from any thread. It holds
// no open file: every file read opens its own handle on `path`.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "korvath/core/error.hpp"
#include "korvath/mpq/error.hpp"

namespace korvath::mpq {

inline constexpr uint32_t kHashSlotEmpty = 0xFFFFFFFF;
inline constexpr uint32_t kHashSlotDeleted = 0xFFFFFFFE;

inline constexpr uint32_t kFlagExists = 0x80000000;
inline constexpr uint32_t kFlagDeleteMarker = 0x02000000;
inline constexpr uint32_t kFlagSingleUnit = 0x01000000;
inline constexpr uint32_t kFlagEncrypted = 0x00010000;
inline constexpr uint32_t kFlagCompressed = 0x00000200;
inline constexpr uint32_t kFlagImploded = 0x00000100;

struct MpqHashEntry {
    uint32_t name_a = 0;
    uint32_t name_b = 0;
    uint32_t block_index = kHashSlotEmpty;
};

struct MpqBlockEntry {
    uint32_t file_position = 0;
    uint32_t file_size = 0;
    uint32_t flags = 0;
};

struct MpqArchive {
    std::filesystem::path path;  // as the caller passed it
    uint64_t archive_offset = 0;
    uint64_t sector_size = 0;  // 512 << shift, at most 2^32
    std::vector<MpqHashEntry> hashes;
    std::vector<MpqBlockEntry> blocks;
};

using MpqArchivePtr = std::shared_ptr<const MpqArchive>;

// Opens the archive: header search, 32-byte header, both tables; the file is closed after.
Result<MpqArchivePtr> mpq_archive_open(const std::filesystem::path& path);

// The block entry the hash table gives for `path`, or null (see mpq_contains).
const MpqBlockEntry* mpq_lookup(const MpqArchive& archive, std::string_view path);

// The hash table has an entry for the path whose block index is below the block count.
bool mpq_contains(const MpqArchive& archive, std::string_view path);
// Such an entry exists and is flagged as a delete marker.
bool mpq_is_delete_marker(const MpqArchive& archive, std::string_view path);
// The entry's file size; none without an entry. Flags are not looked at.
std::optional<uint32_t> mpq_file_size(const MpqArchive& archive, std::string_view path);

// Reads the whole file.
Result<std::vector<uint8_t>> mpq_read_file(const MpqArchive& archive, std::string_view path);

}  // namespace korvath::mpq
