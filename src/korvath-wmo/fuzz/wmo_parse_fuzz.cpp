#include <cstddef>
#include <cstdint>
#include <span>

#include "korvath/wmo/wmo.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    (void)korvath::wmo::wmo_parse(std::span<const uint8_t>(data, size));
    return 0;
}
