// Any bytes as config.toml: the loader gives a map or its error, never a crash; a map it gives
// is written and read back unchanged.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "cvars/local_config.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace korvath::app::cvars;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    auto map = local_config_parse(text);
    if (map) {
        auto again = local_config_parse(local_config_text(*map));
        if (!again || *again != *map) std::abort();
    }
    return 0;
}
