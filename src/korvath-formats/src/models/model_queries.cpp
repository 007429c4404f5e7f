#include "korvath/formats/models/model_queries.hpp"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "korvath/dbc/utf8.hpp"
#include "korvath/m2/header_arrays.hpp"

namespace korvath::formats {
namespace {

template <typename T, typename Copy>
Result<std::vector<T>> from_model(std::span<const uint8_t> file, Copy copy) {
    auto model = m2::m2_parse(file);
    if (!model) return fail(m2_parse_error_context(model.error()));
    return copy(*model);
}

uint32_t tag(const char* four) {
    uint32_t v;
    std::memcpy(&v, four, 4);
    return v;
}

template <typename Visit>
void for_each_event(std::span<const uint8_t> file, Visit visit) {
    for (uint64_t i = 0;; ++i) {
        const auto e = m2::m2_event(file, i);
        if (!e) return;
        const auto bone = static_cast<int16_t>(static_cast<uint16_t>(e->bone));
        if (!visit(e->id, ModelAnchor{bone, e->position})) return;
    }
}

std::array<float, 3> normalised(const std::array<float, 3>& v, float& length) {
    length = std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]);
    return {v[0] / length, v[1] / length, v[2] / length};
}

}  // namespace

Error m2_parse_error_context(const Error& e) {
    Error wrapped = e;
    wrapped.context(fmt::format("parsing M2: {}", e));
    return wrapped;
}

Result<std::vector<ModelBone>> model_bones_read(std::span<const uint8_t> file) {
    return from_model<ModelBone>(file, [](const m2::M2File& m) {
        std::vector<ModelBone> bones;
        bones.reserve(m.bones.size());
        for (const auto& b : m.bones) {
            const uint32_t f = b.flags;
            ModelBone out;
            out.pivot = b.pivot;
            out.parent = static_cast<int16_t>(b.parent);
            out.key_bone_id = static_cast<int16_t>(b.key_bone_id);
            out.billboard = (f & 0x8) ? 0 : (f & 0x10) ? 1 : (f & 0x20) ? 2 : (f & 0x40) ? 3 : 255;
            out.inherit_a = (f & 0x7) == 0 ? 2 : static_cast<uint8_t>(f & 0x1);
            out.inherit_b = static_cast<uint8_t>((f >> 1) & 3);
            bones.push_back(out);
        }
        return bones;
    });
}

Result<std::vector<ModelAttachmentPoint>> model_attachments_read(std::span<const uint8_t> file) {
    return from_model<ModelAttachmentPoint>(file, [](const m2::M2File& m) {
        std::vector<ModelAttachmentPoint> points;
        for (size_t slot = 0; slot < m.attachment_lookup.size(); ++slot) {
            const uint16_t entry = m.attachment_lookup[slot];
            if (entry == 0xFFFF || entry >= m.attachments.size()) continue;
            const auto& a = m.attachments[entry];
            points.push_back({a.position, static_cast<uint16_t>(slot), a.bone});
        }
        return points;
    });
}

Result<std::vector<ModelEvent>> model_events_read(std::span<const uint8_t> file) {
    return from_model<ModelEvent>(file, [](const m2::M2File& m) {
        std::vector<ModelEvent> events;
        for (const auto& e : m.events) events.push_back({e.id, e.position, e.bone});
        return events;
    });
}

Result<std::vector<uint16_t>> model_anim_lookup_read(std::span<const uint8_t> file) {
    return from_model<uint16_t>(file, [](const m2::M2File& m) { return m.sequence_lookup; });
}

Result<std::vector<std::pair<uint16_t, uint16_t>>> model_playable_lookup_read(std::span<const uint8_t> file) {
    return from_model<std::pair<uint16_t, uint16_t>>(file, [](const m2::M2File& m) { return m.playable_lookup; });
}

std::optional<ModelAnchor> model_event_anchor(std::span<const uint8_t> file) {
    std::optional<ModelAnchor> found;
    for_each_event(file, [&](uint32_t id, const ModelAnchor& a) {
        if (id != tag("$CCH")) return true;
        found = a;
        return false;
    });
    return found;
}

std::optional<std::pair<ModelAnchor, ModelAnchor>> model_trail_anchors(std::span<const uint8_t> file) {
    std::optional<ModelAnchor> bottom, top;
    for_each_event(file, [&](uint32_t id, const ModelAnchor& a) {
        if (id == tag("$WTB")) bottom = a;
        if (id == tag("$WTT")) top = a;
        return true;
    });
    if (!bottom || !top) return std::nullopt;
    return std::pair{*bottom, *top};
}

ResolvedTexture model_texture_resolve(std::string_view folder, const m2::M2Texture& texture,
                                      std::span<const std::optional<std::string>> skins) {
    ResolvedTexture r;
    r.path = dbc::utf8_lossy(texture.name);
    const auto kind = static_cast<uint32_t>(texture.kind);
    if (kind >= 1 && kind <= 3) {
        r.creature_skin_slot = static_cast<uint8_t>(kind - 1);
        if (skins.size() >= kind && skins[kind - 1]) r.path = fmt::format("{}\\{}.blp", folder, *skins[kind - 1]);
    } else if (texture.kind == m2::M2TextureKind::Other) {
        switch (texture.texture_type) {
            case 1: r.character_slot = 0; break;
            case 2: r.character_slot = 2; break;
            case 6: r.character_slot = 1; break;
            case 8: r.character_slot = 3; break;
            default: break;
        }
        r.special = texture.texture_type == 14;
    }
    return r;
}

std::optional<FlatQuad> flat_quad_detect(const ModelMeshView& mesh, float limit) {
    if (mesh.positions.size() != 4 || mesh.uvs.size() != 4 || mesh.bone_indices.size() != 4 ||
        mesh.bone_weights.size() != 4 || mesh.has_extra_vertex_list) {
        return std::nullopt;
    }
    float m = 0.0f;
    for (const auto& p : mesh.positions) m += p[2];
    m /= 4.0f;
    if (!(m >= -0.01f && m <= limit)) return std::nullopt;
    for (size_t i = 0; i < 4; ++i) {
        if (!(std::fabs(mesh.positions[i][2] - m) <= 0.01f)) return std::nullopt;
        if (!(mesh.bone_weights[i][0] >= 0.999f)) return std::nullopt;
        if (mesh.bone_indices[i][0] != mesh.bone_indices[0][0]) return std::nullopt;
    }
    float lo[2], hi[2], tol[2];
    for (int a = 0; a < 2; ++a) {
        lo[a] = hi[a] = mesh.positions[0][a];
        for (const auto& p : mesh.positions) {
            lo[a] = std::min(lo[a], p[a]);
            hi[a] = std::max(hi[a], p[a]);
        }
        tol[a] = 0.001f * (hi[a] - lo[a]) + 0.000001f;
        if (!(hi[a] - lo[a] > tol[a])) return std::nullopt;
    }
    FlatQuad q;
    bool taken[4] = {false, false, false, false};
    for (size_t i = 0; i < 4; ++i) {
        int cell[2];
        for (int a = 0; a < 2; ++a) {
            const float v = mesh.positions[i][a];
            if (std::fabs(v - lo[a]) <= tol[a]) cell[a] = 0;
            else if (std::fabs(v - hi[a]) <= tol[a]) cell[a] = 1;
            else return std::nullopt;
        }
        const int slot = cell[0] + 2 * cell[1];
        if (taken[slot]) return std::nullopt;
        taken[slot] = true;
        q.positions[slot] = mesh.positions[i];
        q.uvs[slot] = mesh.uvs[i];
    }
    if (!mesh.colours.empty()) q.colour = mesh.colours[0];
    q.bone = mesh.bone_indices[0][0];
    q.height = m;
    return q;
}

std::optional<FlatQuad> flat_quad_detect_default(const ModelMeshView& mesh) { return flat_quad_detect(mesh, 1.0f); }

bool mesh_flat_facing_negative_x(const ModelMeshView& mesh) {
    if (!mesh.has_extra_vertex_list || mesh.normals.empty()) return false;
    float length = 0.0f;
    const auto u = normalised(mesh.normals[0], length);
    if (!(length > 0.000001f)) return false;
    for (const auto& n : mesh.normals) {
        const auto v = normalised(n, length);
        if (!(length > 0.000001f)) return false;
        if (!(u[0] * v[0] + u[1] * v[1] + u[2] * v[2] > 0.999f)) return false;
    }
    return u[0] < -0.001f;
}

float batches_farthest_centre(std::span<const ModelBatch> batches) {
    float best = 0.0f;
    for (const auto& b : batches) {
        if (!(b.additive || b.blend_class >= BlendClass::Blend) || b.positions.empty()) continue;
        auto lo = b.positions[0], hi = b.positions[0];
        for (const auto& p : b.positions) {
            for (int a = 0; a < 3; ++a) {
                lo[a] = std::min(lo[a], p[a]);
                hi[a] = std::max(hi[a], p[a]);
            }
        }
        float sum = 0.0f;
        for (int a = 0; a < 3; ++a) {
            const float c = (lo[a] + hi[a]) / 2.0f;
            sum += c * c;
        }
        const float d = std::sqrt(sum);
        if (d > best) best = d;
    }
    return best;
}

const m2::KeyTrackPair& key_track_pair_pick(const std::vector<m2::KeyTrackPair>& pairs, bool use_index,
                                            size_t index) {
    static const m2::KeyTrackPair kEmpty{};
    if (use_index && index < pairs.size()) return pairs[index];
    if (!pairs.empty()) return pairs.front();
    return kEmpty;
}

}  // namespace korvath::formats
