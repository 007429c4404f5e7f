#include "korvath/formats/models/wmo/wmo_batches.hpp"

#include <unordered_map>

#include "korvath/formats/models/wmo/wmo_root.hpp"
#include "korvath/formats/wmo_shading/group_shading.hpp"
#include "models/file_bytes.hpp"

namespace korvath::formats {
namespace {

uint8_t blend_kind(uint32_t mode) {
    constexpr uint8_t kinds[6] = {0, 1, 2, 2, 3, 4};
    return mode < 6 ? kinds[mode] : 2;
}

std::array<float, 4> colour_of(uint32_t bgra) {
    return {static_cast<float>((bgra >> 16) & 0xFF) / 255.0f, static_cast<float>((bgra >> 8) & 0xFF) / 255.0f,
            static_cast<float>(bgra & 0xFF) / 255.0f, static_cast<float>(bgra >> 24) / 255.0f};
}

}  // namespace

WmoRenderBatch wmo_batch_mesh_build(std::span<const uint32_t> indices, const WmoGroupStreams& group,
                                    std::optional<std::string> texture, uint8_t blend, bool two_sided,
                                    bool interior, bool unlit_exterior) {
    WmoRenderBatch b;
    b.texture = std::move(texture);
    b.blend = blend;
    b.two_sided = two_sided;
    b.interior = interior;
    b.unlit_exterior = unlit_exterior;
    std::unordered_map<uint32_t, uint32_t> local;
    b.indices.reserve(indices.size());
    for (uint32_t v : indices) {
        auto [it, added] = local.try_emplace(v, static_cast<uint32_t>(b.positions.size()));
        if (added) {
            b.positions.push_back(group.positions[v]);
            if (v < group.normals.size()) b.normals.push_back(group.normals[v]);
            if (v < group.uvs.size()) b.uvs.push_back(group.uvs[v]);
            if (v < group.colours.size()) b.colours.push_back(colour_of(group.colours[v]));
        }
        b.indices.push_back(it->second);
    }
    if (b.normals.size() != b.positions.size()) b.normals.clear();
    if (b.uvs.size() != b.positions.size()) b.uvs.clear();
    if (b.colours.size() != b.positions.size()) b.colours.clear();
    b.normal_count = static_cast<uint32_t>(b.normals.size());
    b.colour_count = static_cast<uint32_t>(b.colours.size());
    return b;
}

Result<std::vector<WmoRenderBatch>> wmo_group_batches(std::span<const uint8_t> group_bytes, const wmo::WmoFile& root_file) {
    std::vector<WmoRenderBatch> out;
    const auto parsed = wmo::wmo_parse(group_bytes);
    const auto* g = parsed ? std::get_if<wmo::WmoGroup>(&*parsed) : nullptr;
    if (!g) return out;
    const auto colours = wmo_group_colors_for_vertices(*g).value_or(std::vector<uint32_t>{});
    const auto* root = std::get_if<wmo::WmoRoot>(&root_file);
    if (!root) return fail(ErrorKind{wmo::kWmoError, static_cast<int>(wmo::WmoErrorCode::NotWmo)}, "WmoRoot is not a root");

    uint32_t transition = 0, interior_count = 0;
    if (const auto mogp = wmo::wmo_find_chunk(group_bytes, wmo_chunk_id("MOGP")); mogp && mogp->size() >= 44) {
        const detail::FileBytes m{*mogp};
        transition = m.u16(40);
        interior_count = m.u16(42);
    }
    const bool exterior = (g->flags & 0x48) != 0;
    const WmoGroupStreams streams{g->vertices, g->normals, g->uvs, colours};
    for (size_t i = 0; i < g->batches.size(); ++i) {
        const auto& batch = g->batches[i];
        const uint64_t end = uint64_t{batch.start_index} + batch.index_count;
        if (end > g->indices.size()) continue;
        std::vector<uint32_t> indices;
        indices.reserve(batch.index_count);
        for (uint64_t k = batch.start_index; k < end; ++k) {
            if (g->indices[k] < g->vertices.size()) indices.push_back(g->indices[k]);
        }
        if (indices.empty()) continue;

        const wmo::WmoMaterial* material = batch.material < root->materials.size() ? &root->materials[batch.material] : nullptr;
        std::optional<std::string> texture;
        uint8_t blend = 0;
        uint32_t flags = 0;
        if (material) {
            const auto index = wmo::wmo_texture_index(*root, material->texture_offset);
            if (index && *index < root->texture_names.size() && !root->texture_names[*index].empty()) {
                texture = root->texture_names[*index];
            }
            blend = blend_kind(material->blend_mode);
            flags = material->flags;
        }
        auto record = wmo_batch_mesh_build(indices, streams, std::move(texture), blend, (flags & 0x4) != 0, !exterior,
                                           exterior && (flags & 0x1));
        if (g->normals.size() != g->vertices.size()) {
            record.normals.clear();
            record.normal_count = 0;
        }
        if (colours.size() != g->vertices.size()) {
            record.colours.clear();
            record.colour_count = 0;
        }
        record.batch_class = i < transition ? 0 : i < uint64_t{transition} + interior_count ? 1 : 2;
        if (exterior || record.batch_class == 2) {
            for (auto& c : record.colours) c[3] = 1.0f;
        }
        if (material && (flags & 0x10)) {
            record.has_night_colour = true;
            record.night_colour = material->color1_rgb;
        }
        record.window = material && (flags & 0x20);
        out.push_back(std::move(record));
    }
    return out;
}

}  // namespace korvath::formats
