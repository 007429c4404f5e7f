#include <array>
#include <cmath>

#include "korvath/formats/models/m2_batches.hpp"
#include "korvath/formats/models/model_queries.hpp"
#include "korvath/m2/texture_transform_tracks.hpp"
#include "korvath/m2/header_arrays.hpp"
#include "game_data/ascii_case.hpp"

namespace korvath::formats {
namespace {

constexpr uint32_t kBillboardFlags = 0x78;

struct TextureSlot {
    std::optional<std::string> path;
    bool found = false;
    bool wrap_s = true, wrap_t = true;
    bool monster_skin = false;
    uint8_t monster_slot = 0;
    uint8_t component = 255;
    bool type_14 = false;
};

TextureSlot texture_slot(const m2::M2File& model, uint32_t combo, std::string_view folder,
                         ReplaceableNames names) {
    TextureSlot slot;
    if (combo >= model.texture_lookup.size()) return slot;
    const uint16_t index = model.texture_lookup[combo];
    if (index >= model.textures.size()) return slot;
    const m2::M2Texture& t = model.textures[index];
    const ResolvedTexture r = model_texture_resolve(folder, t, names);
    slot.found = true;
    if (!r.path.empty()) slot.path = r.path;
    slot.wrap_s = t.wrap_x;
    slot.wrap_t = t.wrap_y;
    slot.monster_skin = r.creature_skin_slot.has_value();
    slot.monster_slot = r.creature_skin_slot.value_or(0);
    slot.component = r.character_slot;
    slot.type_14 = r.special;
    return slot;
}

bool env_mapped(const m2::M2File& model, uint32_t combo) {
    return combo >= model.texture_unit_lookup.size() || model.texture_unit_lookup[combo] >= 3;
}

void set_material(ModelBatch& b, const m2::M2File& model, uint16_t material) {
    if (material >= model.render_flags.size()) return;
    static constexpr BlendClass kByMode[7] = {BlendClass::Opaque, BlendClass::AlphaKey, BlendClass::Blend,
                                              BlendClass::Blend,  BlendClass::Blend,    BlendClass::Mod,
                                              BlendClass::Mod2x};
    const uint16_t mode = model.render_flags[material].blend, flags = model.render_flags[material].flags;
    b.blend_class = mode < 7 ? kByMode[mode] : BlendClass::Blend;
    b.additive = mode == 3 || mode == 4;
    b.two_sided = flags & 0x04;
    b.unlit = flags & 0x01;
    b.no_depth_test = flags & 0x08;
    b.no_depth_write = flags & 0x10;
    if (flags & 0x02) b.fog_mode = FogMode::Unfogged;
    else if (b.additive) b.fog_mode = FogMode::Additive;
    else if (mode == 5) b.fog_mode = FogMode::Modulate;
    else if (mode == 6) b.fog_mode = FogMode::Modulate2x;
}

// A track's value and whether it changes: (1, false) without keys.
std::pair<float, bool> track_level(const m2::M2AnimTrack<float>* track) {
    if (!track || track->keys.empty()) return {1.0f, false};
    const float first = track->keys.front().value;
    for (const auto& k : track->keys) {
        if (!(k.value == first)) return {first, true};  // a NaN counts as a change
    }
    return {first, false};
}

bool has_keys(const m2::M2AnimTrack<float>* track) { return track && !track->keys.empty(); }

const m2::M2TextureTransform* texture_transform(const m2::M2File& model, uint16_t combo) {
    if (combo >= model.texture_transform_lookup.size()) return nullptr;
    const uint16_t index = model.texture_transform_lookup[combo];
    return index < model.texture_transforms.size() ? &model.texture_transforms[index] : nullptr;
}

template <typename V>
std::optional<m2::SequenceTracks<V>> if_any(m2::SequenceTracks<V> tracks) {
    for (const auto& t : tracks) {
        if (t) return tracks;
    }
    return std::nullopt;
}

BillboardKind billboard_kind(uint32_t flags) {
    if (flags & 0x08) return BillboardKind::Spherical;
    if (flags & 0x10) return BillboardKind::AroundX;
    if (flags & 0x20) return BillboardKind::AroundY;
    return BillboardKind::AroundZ;
}

struct TriangleGroup {
    bool billboard = false;
    uint8_t bone = 0;
    std::vector<uint32_t> indices;
};

// Triangles in order: those whose first vertex leans (slot 0) on a rigid billboarded bone go to
// that bone's group, the rest to the common group; groups in order of their first triangle.
std::vector<TriangleGroup> triangle_groups(std::span<const uint32_t> indices, const m2::M2File& model,
                                           std::span<const uint8_t> rigid) {
    std::vector<TriangleGroup> groups;
    std::array<int, 257> group_of;  // bone + 1, or 0 for the common group
    group_of.fill(-1);
    for (size_t t = 0; t + 2 < indices.size(); t += 3) {
        const uint8_t bone = model.vertices[indices[t]].bone_indices[0];
        const bool board = bone < model.bones.size() && (model.bones[bone].flags & kBillboardFlags) && rigid[bone] == 1;
        int& slot = group_of[board ? bone + 1 : 0];
        if (slot < 0) {
            slot = static_cast<int>(groups.size());
            groups.push_back({board, bone, {}});
        }
        auto& g = groups[static_cast<size_t>(slot)].indices;
        g.insert(g.end(), indices.begin() + static_cast<std::ptrdiff_t>(t),
                 indices.begin() + static_cast<std::ptrdiff_t>(t + 3));
    }
    return groups;
}

bool soft_billboarded(std::span<const uint32_t> source, const m2::M2File& model, std::span<const uint8_t> rigid) {
    for (uint32_t v : source) {
        const m2::M2Vertex& mv = model.vertices[v];
        for (int s = 0; s < 4; ++s) {
            const uint8_t bone = mv.bone_indices[s];
            if (mv.bone_weights[s] != 0 && bone < model.bones.size() &&
                (model.bones[bone].flags & kBillboardFlags) && rigid[bone] == 0) {
                return true;
            }
        }
    }
    return false;
}

bool ends_with_white1(const std::optional<std::string>& path) {
    if (!path || path->size() < 10) return false;
    static constexpr std::string_view kWhite = "white1.blp";
    return detail::equal_ignoring_ascii_case(std::string_view(*path).substr(path->size() - kWhite.size()), kWhite);
}

// A model flat in some axis whose every record is opaque, not additive and textured white1.blp
// draws nothing.
bool flat_white(const m2::M2File& model, std::span<const ModelBatch> batches) {
    bool flat = false;
    for (int a = 0; a < 3; ++a) flat = flat || std::abs(model.bounds_max[a] - model.bounds_min[a]) < 0.001f;
    if (!flat || batches.empty()) return false;
    for (const auto& b : batches) {
        if (b.blend_class != BlendClass::Opaque || b.additive || !ends_with_white1(b.texture)) return false;
    }
    return true;
}

}  // namespace

Result<std::vector<ModelBatch>> m2_build_batches(std::span<const uint8_t> file, std::string_view folder,
                                                 ReplaceableNames names) {
    auto parsed = m2::m2_parse(file);
    if (!parsed) return fail(parsed.error().kind(), "parsing M2: {}", parsed.error());
    const m2::M2File& model = *parsed;
    auto skin = m2::m2_read_view(model, file, 0);
    if (!skin) return fail(skin.error().kind(), "embedded skin: {}", skin.error());
    const std::vector<uint8_t> rigid = m2_rigid_bone_flags(model, *skin);

    const auto sequences = m2::m2_header_array(file, m2::M2Array::Sequences).value_or(m2::M2ArrayRef{});
    const auto spans = batch_sequence_windows(file, sequences.count, sequences.offset);
    std::vector<std::optional<m2::SequenceWindow>> windows;
    windows.reserve(spans.size());
    for (size_t i = 0; i < spans.size(); ++i) windows.push_back(m2::SequenceWindow{i, spans[i].start, spans[i].end, spans[i].loop == 1});
    const std::optional<m2::SequenceWindow> rest = windows.empty() ? std::nullopt : windows.front();

    std::vector<ModelBatch> out;
    for (const m2::M2Batch& unit : skin->batches) {
        // Triangles.
        if (unit.submesh >= skin->submeshes.size()) continue;
        const m2::M2Submesh& submesh = skin->submeshes[unit.submesh];
        std::span<const uint16_t> slice;
        if (uint64_t{submesh.index_start} + submesh.index_count <= skin->triangles.size()) {
            slice = std::span(skin->triangles).subspan(submesh.index_start, submesh.index_count);
        }
        const std::vector<uint32_t> indices = m2_map_skin_indices(slice, *skin, model);
        if (indices.empty()) continue;

        // Textures and material.
        ModelBatch look;
        const TextureSlot first = texture_slot(model, unit.texture_combo, folder, names);
        look.wrap_s = first.wrap_s;
        look.wrap_t = first.wrap_t;
        look.monster_skin = first.monster_skin;
        look.monster_slot = first.monster_slot;
        look.component = first.component;
        look.texture_type_14 = first.type_14;
        look.env_map = env_mapped(model, unit.texcoord_combo);
        look.combiner = m2::m2_stage_blend(model, unit, 0);
        if (unit.texture_count >= 2) {
            const TextureSlot second = texture_slot(model, uint32_t{unit.texture_combo} + 1, folder, names);
            look.second_texture = SecondTexture{second.path};
            look.second_wrap_s = second.wrap_s;
            look.second_wrap_t = second.wrap_t;
            look.second_env_map = env_mapped(model, uint32_t{unit.texcoord_combo} + 1);
            look.second_combiner = m2::m2_stage_blend(model, unit, 1);
        }
        set_material(look, model, unit.material);

        // Invisible units.
        const bool has_colour = unit.color < model.color_tracks.size() && unit.color < model.color_alpha_tracks.size();
        const m2::M2AnimTrack<float>* alpha = has_colour ? &model.color_alpha_tracks[unit.color] : nullptr;
        const auto [a, alpha_animated] = track_level(alpha);
        const m2::M2AnimTrack<float>* weight = nullptr;
        if (unit.texture_count == 0) {
            if (!alpha_animated && alpha && !alpha->keys.empty() && a <= 0) continue;
        } else {
            const uint16_t combo = unit.transparency_combo;
            if (combo < model.transparency_lookup.size() && model.transparency_lookup[combo] < model.transparency_tracks.size()) {
                weight = &model.transparency_tracks[model.transparency_lookup[combo]];
            }
            const auto [w, weight_animated] = track_level(weight);
            if (!alpha_animated && !weight_animated && a * w <= 0) continue;
        }

        // Opacity, texture and colour animation. Tracks without keys give no clips, so the
        // per-sequence lists are only built for tracks that have some.
        if (has_keys(alpha) || has_keys(weight)) {
            auto pairs = batch_alpha_track_pairs(alpha, weight, model.global_sequences, spans);
            for (const auto& p : pairs) {
                if (p.alpha || p.transparency) {
                    look.opacity_clips = std::move(pairs);
                    break;
                }
            }
        }
        if (const auto* t = texture_transform(model, unit.transform_combo);
            t && (!t->translation.keys.empty() || !t->rotation.keys.empty() || !t->scaling.keys.empty())) {
            look.rest_texture_translation = m2::texture_transform_translation_track(model, unit.transform_combo, rest);
            look.texture_translation_clips = m2::texture_transform_translation_tracks(model, unit.transform_combo, windows);
            look.texture_rotation_clips = m2::texture_transform_rotation_tracks(model, unit.transform_combo, windows);
            look.texture_scale_clips = m2::texture_transform_scale_tracks(model, unit.transform_combo, windows);
        }
        std::optional<m2::Vec3> static_colour;
        if (has_colour) {
            const auto& colour = model.color_tracks[unit.color];
            look.rest_colour = m2::key_track_build_vec3(colour, model.global_sequences, rest);
            if (!colour.keys.empty()) {
                look.colour_clips = if_any(batch_colour_tracks(colour, model.global_sequences, spans));
            }
            if (look.blend_class <= BlendClass::Blend && !look.rest_colour && !colour.keys.empty()) {
                static_colour = colour.keys.front().value;
            }
        }
        look.kind_marker = 1;
        look.skin_section = unit.submesh;
        look.submesh_id = submesh.id;

        // One record per triangle group.
        for (auto& group : triangle_groups(indices, model, rigid)) {
            auto [record, source] = m2_batch_mesh(group.indices, model, std::nullopt, look.blend_class,
                                                  look.two_sided, false, look.unlit);
            ModelBatch b = look;
            b.texture = first.path;
            b.positions = std::move(record.positions);
            b.normals = std::move(record.normals);
            b.uvs = std::move(record.uvs);
            b.indices = std::move(record.indices);
            if (group.billboard) {
                const m2::M2Bone& bone = model.bones[group.bone];
                b.billboard = BillboardInfo{group.bone, billboard_kind(bone.flags), bone.pivot,
                                            m2_bone_translation_clips(spans, file, group.bone),
                                            m2_bone_loop_scale(file, group.bone)};
            }
            b.soft_billboard = soft_billboarded(source, model, rigid);
            b.joint_indices = batch_vertex_bones(source, model.vertices);
            b.joint_weights = batch_vertex_weights(source, model.vertices);
            if (static_colour) {
                b.colours.assign(b.positions.size(), {(*static_colour)[0], (*static_colour)[1], (*static_colour)[2], 1.0f});
            }
            out.push_back(std::move(b));
        }
    }
    if (flat_white(model, out)) out.clear();
    return out;
}

}  // namespace korvath::formats
