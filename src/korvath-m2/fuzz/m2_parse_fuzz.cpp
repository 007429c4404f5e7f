// Any bytes: the model reader, its views and the raw-byte readers must never crash.
#include <cstddef>
#include <cstdint>
#include <span>

#include "korvath/m2/camera.hpp"
#include "korvath/m2/model.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::span<const uint8_t> bytes(data, size);
    auto model = korvath::m2::m2_parse(bytes);
    if (model) {
        for (uint32_t n = 0; n < 2; ++n) (void)korvath::m2::m2_read_view(*model, bytes, n);
    }
    (void)korvath::m2::m2_read_cameras(bytes);
    return 0;
}
