#include <cstring>

#include "korvath/protocol/messages/update_fields.hpp"

namespace korvath::protocol {

float fields_bits_to_f32(uint32_t bits) {
    float v;
    std::memcpy(&v, &bits, 4);
    return v;
}

void fields_set(UpdateFields& f, uint16_t index, uint32_t value) {
    size_t w = index / 32u;
    if (w >= f.mask.size()) {
        f.mask.resize(w + 1, 0);
        f.values.resize(f.mask.size() * 32, 0);
    }
    f.mask[w] |= 1u << (index % 32u);
    f.values[index] = value;
}

void fields_merge(UpdateFields& stored, UpdateFields&& update) {
    if (update.field_count != 0) {
        stored = std::move(update);
        return;
    }
    for (size_t w = 0; w < update.mask.size(); ++w) {
        uint32_t bits = update.mask[w];
        while (bits) {
            int j = __builtin_ctz(bits);
            bits &= bits - 1;
            auto index = static_cast<uint16_t>(w * 32 + static_cast<size_t>(j));
            fields_set(stored, index, update.values[index]);
        }
    }
    UpdateFields released = std::move(update);
}

uint8_t fields_object_type_from_count(const UpdateFields& f) {
    for (uint8_t t = 0; t < 8; ++t)
        if (f.field_count != 0 && OBJECT_TYPE_FIELD_COUNTS[t] == f.field_count) return t;
    return 255;
}

}  // namespace korvath::protocol
