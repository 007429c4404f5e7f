#include "korvath/formats/models/m2_batches.hpp"
#include "models/batch_vertices.hpp"

namespace korvath::formats {

std::pair<ModelBatch, std::vector<uint32_t>> m2_batch_mesh(std::span<const uint32_t> triangle_indices,
                                                           const m2::M2File& model,
                                                           std::optional<std::string> texture,
                                                           BlendClass blend_class, bool two_sided,
                                                           bool interior, bool unlit) {
    return detail::batch_mesh_frame(
        triangle_indices, std::move(texture), blend_class, two_sided, interior, unlit,
        [&](uint32_t v) { return v < model.vertices.size(); },  // callers hand in resolved vertices only
        [&](ModelBatch& b, uint32_t v) {
            const m2::M2Vertex& mv = model.vertices[v];
            b.positions.push_back(mv.position);
            b.normals.push_back(mv.normal);
            b.uvs.push_back(mv.uv);
            b.colours.push_back({1, 1, 1, 1});
        });
}

}  // namespace korvath::formats
