// Decodes fuzzed bytes as a TGA image; a decoded image must hold exactly its pixels.
#include <cstdint>
#include <cstdlib>
#include <span>

#include "korvath/formats/images/tga.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    auto image = korvath::formats::tga_decode(std::span<const uint8_t>(data, size));
    if (!image) return 0;
    if (image->width > korvath::formats::kTgaMaxSide || image->height > korvath::formats::kTgaMaxSide ||
        image->rgba.size() != size_t{image->width} * image->height * 4)
        std::abort();
    return 0;
}
