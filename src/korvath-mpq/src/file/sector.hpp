#pragma once
// Sector decoding of sectored files.

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "io/os_file.hpp"

namespace korvath::mpq::detail {

// What a sector read needs of an opened file.
struct SectorSource {
    std::string_view name;
    std::span<const uint32_t> offsets;  // the sector offset table
    uint64_t data_position = 0;
    uint64_t file_size = 0;
    uint64_t sector_size = 0;
    uint64_t room = 0;
    bool imploded = false;
    const OsFile* file = nullptr;
    // Optional bytes already read from the file, starting `prefetch_start` bytes after the
    // data position; sectors inside it are served from memory.
    std::span<const uint8_t> prefetch;
    uint64_t prefetch_start = 0;
};

inline uint64_t sector_count(uint64_t file_size, uint64_t sector_size) {
    return file_size / sector_size + (file_size % sector_size != 0);
}

// Decodes sector `index` and appends exactly its expected length to `out`; on failure `out`
// keeps its old length. `scratch` is reused for the stored bytes.
Result<void> read_sector(const SectorSource& src, uint64_t index, std::vector<uint8_t>& out,
                         std::vector<uint8_t>& scratch);

// Decodes one compressed sector's payload (after its codec byte) and appends `expected` bytes.
// Output grows as the stream decodes; it never exceeds `expected`.
Result<void> mpq_decompress_sector(uint8_t codec, std::span<const uint8_t> data,
                                   uint64_t expected, std::string_view path, uint64_t index,
                                   std::vector<uint8_t>& out);

}  // namespace korvath::mpq::detail
