#include "bytes.hpp"
#include "korvath/m2/model.hpp"
#include "model/m2_errors.hpp"

namespace korvath::m2 {

namespace {

using detail::Bytes;
using detail::truncated;

constexpr uint64_t kViewRecord = 44;
constexpr uint64_t kBatchRecord = 24;

Result<std::vector<uint16_t>> u16_list(const Bytes& b, uint64_t count, uint64_t offset) {
    if (!b.fits(offset, 2 * count)) return truncated();
    std::vector<uint16_t> out;
    out.reserve(count);
    for (uint64_t i = 0; i < count; ++i) out.push_back(b.u16(offset + 2 * i));
    return out;
}

}  // namespace

Result<M2View> m2_read_view(const M2File& model, std::span<const uint8_t> bytes, uint32_t n) {
    const Bytes b{bytes};
    if (n >= model.view_count) return truncated();
    const uint64_t v = model.view_offset + kViewRecord * n;
    if (!b.fits(v, 40)) return truncated();

    M2View view;
    view.vertex_indices = KORVATH_TRY(u16_list(b, b.u32(v), b.u32(v + 4)));
    view.triangles = KORVATH_TRY(u16_list(b, b.u32(v + 8), b.u32(v + 12)));

    const uint64_t submesh_record = model.version < 260 ? 32 : 48;
    const uint64_t submesh_count = b.u32(v + 24), submesh_offset = b.u32(v + 28);
    if (!b.fits(submesh_offset, submesh_count * submesh_record)) return truncated();
    view.submeshes.reserve(submesh_count);
    for (uint64_t i = 0; i < submesh_count; ++i) {
        const uint64_t at = submesh_offset + submesh_record * i;
        view.submeshes.push_back({b.u16(at), b.u16(at + 8), b.u16(at + 10)});
    }

    const uint64_t batch_count = b.u32(v + 32), batch_offset = b.u32(v + 36);
    if (!b.fits(batch_offset, batch_count * kBatchRecord)) return truncated();
    view.batches.reserve(batch_count);
    for (uint64_t i = 0; i < batch_count; ++i) {
        const uint64_t at = batch_offset + kBatchRecord * i;
        M2Batch batch;
        batch.flags = b.u16(at);
        batch.shader = b.u16(at + 2);
        batch.submesh = b.u16(at + 4);
        batch.color = b.u16(at + 8);
        batch.material = b.u16(at + 10);
        batch.texture_count = b.u16(at + 14);
        batch.texture_combo = b.u16(at + 16);
        batch.texcoord_combo = b.u16(at + 18);
        batch.transparency_combo = b.u16(at + 20);
        batch.transform_combo = b.u16(at + 22);
        view.batches.push_back(batch);
    }
    return view;
}

uint8_t m2_stage_blend(const M2File& model, const M2Batch& batch, uint32_t stage) {
    if (model.version == 257) {
        if (stage >= model.blend_overrides.size()) return 1;
        const uint16_t v = model.blend_overrides[stage];
        return v >= 6 ? 1 : static_cast<uint8_t>(v);
    }
    if (batch.material >= model.render_flags.size()) return 1;
    static constexpr uint8_t kByBlend[7] = {0, 1, 1, 1, 1, 5, 5};
    const uint16_t blend = model.render_flags[batch.material].blend;
    return blend <= 6 ? kByBlend[blend] : 1;
}

}  // namespace korvath::m2
