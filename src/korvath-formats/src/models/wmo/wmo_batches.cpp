#include "korvath/formats/models/wmo/wmo_batches.hpp"

#include "korvath/formats/models/wmo/wmo_root.hpp"
#include "korvath/formats/models/wmo/group_shading.hpp"
#include "models/batch_vertices.hpp"
#include "models/file_bytes.hpp"

namespace korvath::formats {
namespace {

BlendClass blend_class_of(uint32_t mode) {
    constexpr BlendClass kByMode[6] = {BlendClass::Opaque, BlendClass::AlphaKey, BlendClass::Blend,
                                       BlendClass::Blend,  BlendClass::Mod,      BlendClass::Mod2x};
    return mode < 6 ? kByMode[mode] : BlendClass::Blend;
}

std::array<float, 4> colour_of(uint32_t bgra) {
    return {static_cast<float>((bgra >> 16) & 0xFF) / 255.0f, static_cast<float>((bgra >> 8) & 0xFF) / 255.0f,
            static_cast<float>(bgra & 0xFF) / 255.0f, static_cast<float>(bgra >> 24) / 255.0f};
}

}  // namespace

std::pair<ModelBatch, std::vector<uint32_t>> wmo_batch_mesh(std::span<const uint32_t> indices,
                                                            const WmoGroupStreams& group,
                                                            std::optional<std::string> texture,
                                                            BlendClass blend_class, bool two_sided,
                                                            bool interior, bool unlit) {
    return detail::batch_mesh_frame(
        indices, std::move(texture), blend_class, two_sided, interior, unlit,
        [&](uint32_t v) { return v < group.positions.size(); },
        [&](ModelBatch& b, uint32_t v) {
            b.positions.push_back(group.positions[v]);
            b.normals.push_back(v < group.normals.size() ? group.normals[v] : m2::Vec3{0, 1, 0});
            b.uvs.push_back(v < group.uvs.size() ? group.uvs[v] : m2::Vec2{0, 0});
            b.colours.push_back(v < group.colours.size() ? colour_of(group.colours[v]) : std::array<float, 4>{1, 1, 1, 1});
        });
}

Result<std::vector<ModelBatch>> wmo_group_batches(std::span<const uint8_t> group_bytes, const wmo::WmoFile& root_file) {
    return wmo_group_batches(group_bytes, root_file, WmoRootPortals{});
}

Result<std::vector<ModelBatch>> wmo_group_batches(std::span<const uint8_t> group_bytes, const wmo::WmoFile& root_file,
                                                  const WmoRootPortals& portals) {
    std::vector<ModelBatch> out;
    const auto parsed = wmo::wmo_parse(group_bytes);
    const auto* g = parsed ? std::get_if<wmo::WmoGroup>(&*parsed) : nullptr;
    if (!g) return out;
    const auto colours = wmo_group_portal_shading(group_bytes, *g, portals).value_or(std::vector<uint32_t>{});
    const auto* root = std::get_if<wmo::WmoRoot>(&root_file);
    if (!root) return fail(ErrorKind{wmo::kWmoError, static_cast<int>(wmo::WmoErrorCode::NotWmo)}, "WmoRoot is not a root");

    uint32_t transition = 0, interior_count = 0;
    if (const auto mogp = wmo::wmo_find_chunk(group_bytes, wmo_chunk_id("MOGP")); mogp && mogp->size() >= 44) {
        const detail::FileBytes m{*mogp};
        transition = m.u16(40);
        interior_count = m.u16(42);
    }
    const bool exterior = (g->flags & 0x48) != 0;
    const bool keep_normals = g->normals.size() == g->vertices.size();
    const bool keep_colours = colours.size() == g->vertices.size();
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
        BlendClass blend = BlendClass::Opaque;
        uint32_t flags = 0;
        if (material) {
            const auto index = wmo::wmo_texture_index(*root, material->texture_offset);
            if (index && *index < root->texture_names.size() && !root->texture_names[*index].empty()) {
                texture = root->texture_names[*index];
            }
            blend = blend_class_of(material->blend_mode);
            flags = material->flags;
        }
        auto record = wmo_batch_mesh(indices, streams, std::move(texture), blend, (flags & 0x4) != 0, !exterior,
                                     exterior && (flags & 0x1)).first;
        if (!keep_normals) record.normals.clear();
        if (!keep_colours) record.colours.clear();
        record.wmo_batch_class = i < transition ? 0 : i < uint64_t{transition} + interior_count ? 1 : 2;
        if (exterior || record.wmo_batch_class == 2) {
            for (auto& c : record.colours) c[3] = 1.0f;
        }
        if (material && (flags & 0x10)) {
            record.self_illuminated = true;
            record.self_illumination_colour = material->color1_rgb;
        }
        record.window = material && (flags & 0x20);
        out.push_back(std::move(record));
    }
    return out;
}

}  // namespace korvath::formats
