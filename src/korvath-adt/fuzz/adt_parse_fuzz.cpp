// Any bytes: the tile reader and the alpha image of every chunk must never crash.
#include <cstddef>
#include <cstdint>
#include <span>

#include "korvath/adt/adt.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    auto file = korvath::adt::adt_parse(std::span<const uint8_t>(data, size));
    if (file) {
        for (const auto& chunk : file->chunks) (void)korvath::adt::combined_alpha(chunk, size & 1, true);
    }
    return 0;
}
