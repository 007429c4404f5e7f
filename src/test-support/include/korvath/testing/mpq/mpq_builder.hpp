#pragma once
// Writes MPQ archives as the install's archives are laid out: 32-byte header (at 0 or behind a
// user-data header), encrypted hash and block tables, files stored whole or in sectors (raw or
// zlib), delete markers and a "(listfile)". Refusal cases (encrypted, single-unit, imploded,
// other codec bytes) are made with extra flags and a forced codec byte.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "korvath/testing/temp_dir.hpp"

namespace korvath::testing {

enum class MpqStorage { Whole, SectoredRaw, SectoredZlib };

// n bytes of file contents that compress well but are not all alike.
inline std::vector<uint8_t> mpq_sample_data(size_t n, uint8_t seed = 1) {
    std::vector<uint8_t> v(n);
    for (size_t i = 0; i < n; ++i) v[i] = static_cast<uint8_t>((i / 7 + seed) % 23);
    return v;
}

struct MpqTestFile {
    std::string name;
    std::vector<uint8_t> data;
    MpqStorage storage = MpqStorage::SectoredZlib;
    uint32_t extra_flags = 0;        // OR-ed into the block flags (0x100: imploded, not compressed)
    std::optional<uint8_t> codec;    // written in place of 0x02 before each compressed sector
    uint16_t locale = 0;
    bool delete_marker = false;      // an entry of size 0 flagged as deleted by this archive
};

struct MpqHashSlot {
    uint32_t name_a = 0;
    uint32_t name_b = 0;
    uint16_t locale = 0xFFFF;
    uint16_t platform = 0xFFFF;
    uint32_t block_index = 0xFFFFFFFF;
};

struct MpqTestBlock {
    uint32_t file_position = 0;
    uint32_t stored_size = 0;
    uint32_t file_size = 0;
    uint32_t flags = 0;
};

// The archive's own hashes (type 0: start slot, 1: name A, 2: name B).
uint32_t mpq_test_hash(std::string_view name, uint32_t type);

class MpqBuilder {
public:
    MpqBuilder& sector_shift(uint16_t shift);
    // Hash table size (a power of two); by default the next power of two holding every entry
    // twice over, at least 16.
    MpqBuilder& hash_slots(uint32_t count);
    // Puts a user-data header at 0 and the archive at `archive_offset`.
    MpqBuilder& user_data_header(uint32_t archive_offset);
    MpqBuilder& listfile(bool on);
    MpqBuilder& add(MpqTestFile file);
    MpqBuilder& add(std::string name, std::string_view text,
                    MpqStorage storage = MpqStorage::SectoredZlib);
    MpqBuilder& add(std::string name, std::vector<uint8_t> data,
                    MpqStorage storage = MpqStorage::SectoredZlib);
    MpqBuilder& delete_marker(std::string name);
    // Called with the tables before they are encrypted.
    MpqBuilder& edit_hash_table(std::function<void(std::vector<MpqHashSlot>&)> edit);
    MpqBuilder& edit_block_table(std::function<void(std::vector<MpqTestBlock>&)> edit);
    // Overwrites header fields after layout (offset within the 32-byte header, value).
    MpqBuilder& patch_header_u32(uint32_t at, uint32_t value);
    MpqBuilder& patch_header_u16(uint32_t at, uint16_t value);

    std::vector<uint8_t> build() const;
    // Builds and writes the archive below the folder; returns its path.
    std::filesystem::path write(const TempDir& dir, std::string_view relative) const;

private:
    uint16_t shift_ = 3;
    std::optional<uint32_t> slots_;
    uint32_t archive_offset_ = 0;
    bool user_data_ = false;
    bool listfile_ = false;
    std::vector<MpqTestFile> files_;
    std::vector<std::function<void(std::vector<MpqHashSlot>&)>> hash_edits_;
    std::vector<std::function<void(std::vector<MpqTestBlock>&)>> block_edits_;
    std::vector<std::pair<uint32_t, uint32_t>> header_u32_;
    std::vector<std::pair<uint32_t, uint16_t>> header_u16_;
};

// zlib (RFC 1950) stream of the bytes at the best level.
std::vector<uint8_t> zlib_compress(const std::vector<uint8_t>& bytes);

}  // namespace korvath::testing
