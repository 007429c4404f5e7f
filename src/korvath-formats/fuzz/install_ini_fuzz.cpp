// Any text as the install's Zat.ini: a value found never runs past the text's line it sits on.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "korvath/formats/game_data/install_ini.hpp"

using namespace korvath::formats;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    for (std::string_view key : {"Region", "region", "Locale", "", "="}) {
        const auto value = install_ini_value(text, key);
        if (value && (value->size() > text.size() || value->find('\n') != std::string::npos)) std::abort();
    }
    return 0;
}
