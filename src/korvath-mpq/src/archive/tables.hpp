#pragma once
// The open steps: header search and the two table readers.

#include <cstdint>
#include <optional>
#include <vector>

#include "io/os_file.hpp"
#include "korvath/mpq/archive.hpp"

namespace korvath::mpq {

// The archive header's position: the first 512-aligned offset with the header signature, or
// with a user-data signature (then the header offset it names counts from it). None when no
// offset carries either.
Result<std::optional<uint64_t>> mpq_find_header(const detail::OsFile& file, uint64_t length);

Result<std::vector<MpqHashEntry>> mpq_read_hash_table(const detail::OsFile& file,
                                                      uint64_t position, uint32_t claimed,
                                                      uint64_t length);
Result<std::vector<MpqBlockEntry>> mpq_read_block_table(const detail::OsFile& file,
                                                        uint64_t position, uint32_t claimed,
                                                        uint64_t length);

}  // namespace korvath::mpq
