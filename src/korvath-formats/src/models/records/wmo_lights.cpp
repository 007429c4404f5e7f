#include <algorithm>

#include "korvath/formats/models/records.hpp"
#include "models/file_bytes.hpp"

namespace korvath::formats {

std::vector<WmoLight> wmo_read_lights(std::span<const uint8_t> root) {
    constexpr uint64_t kEntry = 48;
    const detail::FileBytes b{root};
    std::vector<WmoLight> lights;
    uint64_t at = 0;
    while (b.fits(at, 8)) {
        const uint32_t tag = b.u32(at);
        const uint64_t size = b.u32(at + 4), data = at + 8;
        if (tag == chunk_id("MOLT") || tag == chunk_id("TLOM")) {
            if (size < kEntry) return lights;
            lights.reserve(std::min<uint64_t>(size / kEntry, 256));
            for (uint64_t i = 0; i < size / kEntry; ++i) {
                const uint64_t e = data + kEntry * i;
                if (!b.fits(e, kEntry)) break;
                WmoLight l;
                l.colour = {b.u8(e + 6) / 255.0f, b.u8(e + 5) / 255.0f, b.u8(e + 4) / 255.0f};
                l.position = b.vec3(e + 8);
                l.intensity = b.f32(e + 20);
                l.attenuation_start = b.f32(e + 40);
                l.attenuation_end = b.f32(e + 44);
                l.light_type = b.u8(e);
                l.use_attenuation = b.u8(e + 1) != 0;
                lights.push_back(l);
            }
            return lights;
        }
        at = data + size;
    }
    return lights;
}

}  // namespace korvath::formats
