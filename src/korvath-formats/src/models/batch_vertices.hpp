#pragma once
// The mesh frame shared by the M2 and WMO batch builders: a record with the passed material
// settings, and each source vertex taken once per batch in first-use order.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "korvath/formats/models/model_batch.hpp"

namespace korvath::formats::detail {

// `append(v)` adds source vertex v to the record's arrays the first time v is met; `usable(v)`
// says whether an index may be used at all. Returns the record and the source vertex list.
template <typename Usable, typename Append>
std::pair<ModelBatch, std::vector<uint32_t>> batch_mesh_frame(std::span<const uint32_t> indices,
                                                              std::optional<std::string> texture,
                                                              BlendClass blend_class, bool two_sided,
                                                              bool interior, bool unlit, Usable usable,
                                                              Append append) {
    ModelBatch b;
    b.texture = std::move(texture);
    b.blend_class = blend_class;
    b.two_sided = two_sided;
    b.interior = interior;
    b.unlit = unlit;
    std::vector<uint32_t> source;
    std::unordered_map<uint32_t, uint32_t> batch_vertex;
    b.indices.reserve(indices.size());
    for (uint32_t v : indices) {
        if (!usable(v)) continue;
        auto [it, added] = batch_vertex.try_emplace(v, static_cast<uint32_t>(source.size()));
        if (added) {
            append(b, v);
            source.push_back(v);
        }
        b.indices.push_back(it->second);
    }
    return {std::move(b), std::move(source)};
}

}  // namespace korvath::formats::detail
