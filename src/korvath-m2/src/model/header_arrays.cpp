#include "korvath/m2/header_arrays.hpp"

#include <algorithm>

#include "bytes.hpp"

namespace korvath::m2 {

namespace {

using detail::Bytes;

constexpr uint64_t kSequenceRecord = m2_record_size(M2Array::Sequences);

M2Sequence sequence_at(const Bytes& b, uint64_t index, uint64_t at) {
    return {index, at, b.u16(at), b.u32(at + 4), b.u32(at + 8), b.u32(at + 16)};
}

}  // namespace

std::optional<M2ArrayRef> m2_header_array(std::span<const uint8_t> file, M2Array which) {
    const Bytes b{file};
    const auto at = static_cast<uint64_t>(which);
    if (!b.fits(at, 8)) return std::nullopt;
    return M2ArrayRef{b.u32(at), b.u32(at + 4)};
}

M2Records m2_records_inside(uint64_t file_size, M2ArrayRef list, uint64_t stride, uint64_t need) {
    M2Records r{list.offset, stride, 0};
    if (list.offset > file_size || file_size - list.offset < need) return r;
    const uint64_t room = file_size - list.offset - need;
    r.count = stride == 0 ? list.count : std::min<uint64_t>(list.count, room / stride + 1);
    return r;
}

M2Records m2_records(std::span<const uint8_t> file, M2Array which) {
    return m2_records(file, which, m2_record_size(which));
}

M2Records m2_records(std::span<const uint8_t> file, M2Array which, uint64_t need) {
    const auto list = m2_header_array(file, which);
    if (!list) return M2Records{0, m2_record_size(which), 0};
    return m2_records_inside(file.size(), *list, m2_record_size(which), need);
}

std::optional<uint64_t> m2_bone_record(std::span<const uint8_t> file, uint64_t index) {
    return m2_records(file, M2Array::Bones).at(index);
}

std::optional<M2Sequence> m2_sequence(std::span<const uint8_t> file, uint64_t index) {
    const auto list = m2_header_array(file, M2Array::Sequences);
    if (!list) return std::nullopt;
    return m2_sequence(file, *list, index);
}

std::optional<M2Sequence> m2_sequence(std::span<const uint8_t> file, M2ArrayRef list, uint64_t index) {
    const auto at = m2_records_inside(file.size(), list, kSequenceRecord, kSequenceRecord).at(index);
    if (!at) return std::nullopt;
    return sequence_at(Bytes{file}, index, *at);
}

std::optional<M2Sequence> m2_find_sequence(std::span<const uint8_t> file, uint16_t id) {
    const Bytes b{file};
    const M2Records list = m2_records(file, M2Array::Sequences);
    for (uint64_t i = 0; i < list.count; ++i) {
        const uint64_t at = *list.at(i);
        if (b.u16(at) == id) return sequence_at(b, i, at);
    }
    return std::nullopt;
}

std::optional<uint16_t> m2_sequence_lookup(std::span<const uint8_t> file, uint64_t slot) {
    const auto at = m2_records(file, M2Array::SequenceLookup).at(slot);
    if (!at) return std::nullopt;
    return Bytes{file}.u16(*at);
}

std::optional<uint32_t> m2_global_sequence(std::span<const uint8_t> file, uint64_t index) {
    const auto at = m2_records(file, M2Array::GlobalSequences).at(index);
    if (!at) return std::nullopt;
    return Bytes{file}.u32(*at);
}

std::optional<M2EventRecord> m2_event(std::span<const uint8_t> file, uint64_t index) {
    const auto at = m2_records(file, M2Array::Events).at(index);
    if (!at) return std::nullopt;
    const Bytes b{file};
    const uint64_t e = *at;
    return M2EventRecord{e, b.u32(e), b.u32(e + 4), b.u32(e + 8), b.vec3(e + 12), {b.u32(e + 36), b.u32(e + 40)}};
}

std::vector<uint32_t> m2_event_times(std::span<const uint8_t> file, const M2EventRecord& event) {
    const Bytes b{file};
    const M2Records times = m2_records_inside(file.size(), event.times, 4, 4);
    std::vector<uint32_t> out;
    out.reserve(times.count);
    for (uint64_t k = 0; k < times.count; ++k) out.push_back(b.u32(*times.at(k)));
    return out;
}

}  // namespace korvath::m2
