#pragma once
// Opening and reading a file by its block entry; `path` only names it in messages. The calls by
// path look the entry up and come here; tools that walk the tables by index call them directly.

#include <cstdint>
#include <string_view>
#include <vector>

#include "korvath/mpq/file.hpp"

namespace korvath::mpq::detail {

// A null entry, one without the exists flag, or a delete marker: "file not in archive: {}".
Result<MpqFile> open_entry(const MpqArchive& archive, const MpqBlockEntry* entry,
                           std::string_view path);
Result<std::vector<uint8_t>> read_entry(const MpqArchive& archive, const MpqBlockEntry* entry,
                                        std::string_view path);

}  // namespace korvath::mpq::detail
