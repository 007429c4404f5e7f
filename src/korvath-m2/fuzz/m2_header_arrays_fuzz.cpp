// Any bytes through the header list accessors: every record they hand out lies inside the
// input, whatever the stored counts and offsets.
#include <cstdint>
#include <cstdlib>
#include <span>

#include "korvath/m2/header_arrays.hpp"

using namespace korvath::m2;

namespace {

void inside(std::span<const uint8_t> file, const M2Records& r, uint64_t need) {
    if (r.count == 0) return;
    const uint64_t last = *r.at(r.count - 1);
    if (last > file.size() || file.size() - last < need) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::span<const uint8_t> file(data, size);
    for (M2Array which : {M2Array::GlobalSequences, M2Array::Sequences, M2Array::SequenceLookup, M2Array::Bones,
                          M2Array::Events, M2Array::Lights, M2Array::ParticleEmitters}) {
        inside(file, m2_records(file, which), m2_record_size(which));
        inside(file, m2_records(file, which, 1), 1);
    }
    for (uint64_t i = 0; i < 64; ++i) {
        const auto s = m2_sequence(file, i);
        if (!s) break;
        if (s->index != i) std::abort();
    }
    (void)m2_find_sequence(file, 0);
    (void)m2_sequence_lookup(file, 42);
    (void)m2_global_sequence(file, 1);
    (void)m2_bone_record(file, 3);
    for (uint64_t i = 0; i < 16; ++i) {
        const auto e = m2_event(file, i);
        if (!e) break;
        if (m2_event_times(file, *e).size() > size / 4) std::abort();
    }
    return 0;
}
