#include <cstddef>
#include <cstdint>
#include <span>

#include "korvath/wdt/wdt.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    (void)korvath::wdt::wdt_parse(std::span<const uint8_t>(data, size));
    return 0;
}
