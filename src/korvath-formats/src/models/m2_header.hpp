#pragma once
// The test the clip and bone readers make before reading a file as an M2.

#include <cstring>

#include "models/file_bytes.hpp"

namespace korvath::formats::detail {

// At least 64 bytes starting with "MD20".
inline bool is_md20(const FileBytes& b) {
    return b.size() >= 64 && std::memcmp(b.d.data(), "MD20", 4) == 0;
}

}  // namespace korvath::formats::detail
