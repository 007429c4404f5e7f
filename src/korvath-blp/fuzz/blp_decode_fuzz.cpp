#include <cstddef>
#include <cstdint>
#include <span>

#include "korvath/blp/blp.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::span<const uint8_t> bytes(data, size);
    (void)korvath::blp::blp_decode_rgba(bytes);
    (void)korvath::blp::blp_decode_keep_blocks(bytes);
    return 0;
}
