#pragma once

#include <string>
#include <vector>

#include "korvath/mpq/archive.hpp"
#include "korvath/testing/mpq/mpq_builder.hpp"
#include "korvath/testing/temp_dir.hpp"

namespace korvath::mpq::test {

// One bad archive of a table-driven test and the error it must give.
struct ErrorCase {
    const char* what;
    std::vector<uint8_t> bytes;
    MpqErrorCode code;
    std::string text;
};

inline std::vector<uint8_t> bytes_of(std::string_view s) { return {s.begin(), s.end()}; }

using testing::mpq_sample_data;

inline void put_u32(std::vector<uint8_t>& b, size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i) b.at(at + i) = static_cast<uint8_t>(v >> (8 * i));
}

inline Result<MpqArchivePtr> open_bytes(const testing::TempDir& tmp, const std::vector<uint8_t>& b,
                                        std::string_view name = "test.mpq") {
    return mpq_archive_open(tmp.write(name, b));
}

}  // namespace korvath::mpq::test
