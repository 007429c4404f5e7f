// Any text as md5translate.trs: every parsed name is found again by its lookups.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "korvath/formats/world/map/minimap_translation.hpp"

using namespace korvath::formats;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto map = minimap_translation_parse(text);
    for (const auto& [name, file] : map) {
        const auto found = minimap_translate_lookup(map, name);
        if (!found || *found != file) std::abort();
    }
    (void)minimap_tile_file(map, "Azeroth", 32, 48);
    (void)minimap_tile_file(map, "", -1, 2147483647);
    return 0;
}
