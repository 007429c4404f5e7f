#include <cstddef>
#include <cstdint>
#include <span>

#include "korvath/m2/ribbon.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    (void)korvath::m2::m2_read_ribbons(std::span<const uint8_t>(data, size));
    return 0;
}
