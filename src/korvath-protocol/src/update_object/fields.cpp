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

bool fields_merge_delta(UpdateFields& stored, const UpdateFields& delta, std::vector<uint16_t>* changed) {
    for (size_t w = 0; w < delta.mask.size(); ++w) {
        uint32_t bits = delta.mask[w];
        while (bits) {
            int j = __builtin_ctz(bits);
            bits &= bits - 1;
            size_t at = w * 32 + static_cast<size_t>(j);
            if (at >= delta.values.size() || at > 0xFFFF) return false;
            if (stored.field_count != 0 && at >= stored.field_count) return false;
            auto index = static_cast<uint16_t>(at);
            uint32_t value = delta.values[index];
            bool differs = !fields_is_set(stored, index) || stored.values[index] != value;
            fields_set(stored, index, value);
            if (differs && changed) changed->push_back(index);
        }
    }
    return true;
}

void fields_merge(UpdateFields& stored, UpdateFields&& update) {
    if (update.field_count != 0) {
        stored = std::move(update);
        return;
    }
    fields_merge_delta(stored, update, nullptr);
    UpdateFields released = std::move(update);
}

uint8_t fields_object_type_from_count(const UpdateFields& f) {
    for (uint8_t t = 0; t < 8; ++t)
        if (f.field_count != 0 && OBJECT_TYPE_FIELD_COUNTS[t] == f.field_count) return t;
    return 255;
}

}  // namespace korvath::protocol
