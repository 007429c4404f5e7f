#include "korvath/formats/world/ground_effects.hpp"

#include <bit>
#include <cmath>
#include <numbers>

#include "tables/table_columns.hpp"

namespace korvath::formats {
namespace {

using detail::column;

// A texture's doodad slot that holds no doodad.
constexpr uint32_t kEmptyDoodadSlot = 0xFFFFFFFFu;

struct DoodadRow {
    std::array<uint32_t, 2> keys{};  // ID, InternalId
    std::string model_path;
};
constexpr detail::TableColumns kDoodadColumns{
    "GroundEffectDoodad", 3,
    column<&DoodadRow::keys>(0), column<&DoodadRow::model_path>(2),
};

struct TextureRow {
    uint32_t id = 0;
    std::array<uint32_t, 4> doodads{};
    uint32_t density = 0;
};
constexpr detail::TableColumns kTextureColumns{
    "GroundEffectTexture", 7,
    column<&TextureRow::id>(0), column<&TextureRow::doodads>(1), column<&TextureRow::density>(5),
};

constexpr std::array<uint32_t, 61> kWords = {
    0x9927148E, 0x08C7AAFD, 0x1F3EE6D5, 0xDA55BBF6, 0x6A4AA075, 0xFF97BDE8, 0x9FBC9BDE, 0x46A18A81,
    0x63E30B6E, 0x5D6C7A76, 0xCA69D388, 0x25B947C3, 0x3FA2AB83, 0xBA7C41A6, 0x0195ACE5, 0xC109CF7E,
    0x717062D9, 0x0205DB8D, 0x54EF8724, 0x3037D4C6, 0x7BCB1BD0, 0xECD8E4B8, 0xDCADCE49, 0xC494A913,
    0x0DAE398F, 0x0EDD5218, 0x85F5FA78, 0x6DAFD258, 0x3B53B2A4, 0xBE50A551, 0x11F42DFC, 0xF1169848,
    0x663DDF86, 0x2F2E445E, 0x176B0736, 0xB64C298B, 0xE75F89E2, 0xE121A7CD, 0xED65C94D, 0x239CEEFE,
    0x04B77D33, 0x402A9A9E, 0xF35B10B3, 0x921C7782, 0x571E4E20, 0x8C067222, 0xFB732C67, 0xBF0AC259,
    0x0CF95C79, 0x68121A28, 0x42193474, 0xF884C0B1, 0x9D15F038, 0x6F3AF260, 0x91EB90B4, 0x61357F1D,
    0x5603325A, 0x932BC5A3, 0x434B0F80, 0x3CE0A8F7, 0x2664D196,
};

uint32_t step_back(uint32_t i, uint32_t by, uint32_t n) { return (i + n - by) % n; }

float signed_unit(uint32_t r) {
    const float m = std::bit_cast<float>(0x3F800000u | (r & 0x7FFFFF));
    return (r & 0x80000000u) ? 2.0f - m : m - 2.0f;
}

std::string doodad_model(std::string_view path) {
    const size_t slash = path.find_last_of("\\/");
    std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
    name = name.substr(0, name.find('.'));
    return fmt::format("{}{}.m2", "World\\NoDXT\\Detail\\", name);
}

std::array<float, 3> mix(std::initializer_list<std::pair<float, const std::array<float, 3>*>> parts) {
    std::array<float, 3> out{};
    for (const auto& [w, p] : parts) {
        for (int i = 0; i < 3; ++i) out[i] += w * (*p)[i];
    }
    return out;
}

}  // namespace

GroundEffectRng GroundEffectRng::seeded(uint32_t key) { return {key, key % 61, key % 59, key % 53, key % 47}; }

uint32_t ground_effect_rng_next(GroundEffectRng& s) {
    s.i0 = step_back(s.i0, 7, 61);
    s.i1 = step_back(s.i1, 6, 59);
    s.i2 = step_back(s.i2, 3, 53);
    s.i3 = step_back(s.i3, 1, 47);
    s.sum += kWords[s.i0] ^ std::rotl(kWords[s.i3], 1) ^ std::rotl(kWords[s.i2], 2) ^ std::rotl(kWords[s.i1], 3);
    return s.sum;
}

Result<GroundEffectCatalog> ground_effect_catalog_load(const GameData& data, uint32_t key_column) {
    using detail::ReadContext;
    auto doodads = KORVATH_TRY(detail::load_table(data, kDoodadColumns, ReadContext::FullPath));
    std::unordered_map<uint32_t, std::string> models;
    // Keyed by ID (0) or InternalId (1); any other column keys no model.
    if (key_column < std::tuple_size_v<decltype(DoodadRow::keys)>) {
        for (const auto& row : doodads) {
            const DoodadRow r = detail::read_record(kDoodadColumns, doodads, row);
            if (!r.model_path.empty()) models.insert_or_assign(r.keys[key_column], doodad_model(r.model_path));
        }
    }
    auto textures = KORVATH_TRY(detail::load_table(data, kTextureColumns, ReadContext::FullPath));
    GroundEffectCatalog catalog;
    if (models.empty()) return catalog;
    for (const auto& row : textures) {
        const TextureRow r = detail::read_record(kTextureColumns, textures, row);
        GroundEffectRecord rec;
        bool any = false;
        for (size_t k = 0; k < r.doodads.size(); ++k) {
            if (r.doodads[k] == kEmptyDoodadSlot) continue;
            if (const auto* model = detail::find_or_null(models, r.doodads[k])) {
                rec.doodads[k] = *model;
                any = true;
            }
        }
        if (!any) continue;
        rec.density = r.density;
        catalog.insert_or_assign(r.id, std::move(rec));
    }
    return catalog;
}

std::vector<GroundEffectPlacement> ground_effect_place(const TerrainChunkMesh& chunk, const GroundEffectCatalog& catalog,
                                                       uint32_t tile_x, uint32_t tile_y, float factor) {
    std::vector<GroundEffectPlacement> out;
    if (!(factor > 0.0f) || chunk.positions.size() < 145) return out;
    const float rounded = std::round(factor * 16.0f);
    if (!(rounded > 0.0f)) return out;
    const uint32_t cells = rounded >= 256.0f ? 256 : static_cast<uint32_t>(rounded);

    const uint32_t gx = tile_x * 16 + chunk.index_x, gy = tile_y * 16 + chunk.index_y;
    auto rng = GroundEffectRng::seeded((gx & 0xFFFF) | (gy << 16));
    std::vector<std::pair<uint32_t, uint32_t>> drawn;  // (row, column)
    drawn.reserve(cells);
    for (uint32_t i = 0; i < cells; ++i) {
        const uint32_t a = ground_effect_rng_next(rng), b = ground_effect_rng_next(rng);
        drawn.emplace_back(b & 7, a & 7);
    }
    if (catalog.empty()) return out;

    const size_t layers = std::min(chunk.layer_textures.size(), chunk.layer_effects.size());
    uint32_t c = 0;
    for (const auto& [row, column] : drawn) {
        const uint32_t counter = c++;
        const uint32_t cell = row * 8 + column;
        if (chunk.doodad_mask[cell] != 0) continue;
        if (chunk.holes & (1u << ((column / 2) + 4 * (row / 2)))) continue;
        const uint8_t layer = chunk.detail_layers[cell];
        if (layer >= layers) continue;
        const auto* effect = detail::find_or_null(catalog, chunk.layer_effects[layer]);
        if (!effect) continue;
        const uint32_t attempts = effect->density == 0 ? 8 : effect->density;
        const uint32_t v0 = row * 17 + column;
        const auto& p0 = chunk.positions[v0];
        const auto& p1 = chunk.positions[v0 + 1];
        const auto& p2 = chunk.positions[v0 + 17];
        const auto& p3 = chunk.positions[v0 + 18];
        const auto& pc = chunk.positions[v0 + 9];
        for (uint32_t k = 0; k < attempts; ++k) {
            const uint32_t r1 = ground_effect_rng_next(rng), r2 = ground_effect_rng_next(rng);
            const auto& model = effect->doodads[(counter + k) % 4];
            if (model.empty()) continue;
            const uint32_t r3 = ground_effect_rng_next(rng), r4 = ground_effect_rng_next(rng);
            const float u = (signed_unit(r1) + 1.0f) * 0.5f, v = (signed_unit(r2) + 1.0f) * 0.5f;
            std::array<float, 3> pos;
            if (u + v <= 1.0f) {
                pos = v <= u ? mix({{1 - u - v, &p0}, {u - v, &p1}, {2 * v, &pc}})
                             : mix({{v - u, &p2}, {1 - u - v, &p0}, {2 * u, &pc}});
            } else {
                pos = u <= v ? mix({{u + v - 1, &p3}, {v - u, &p2}, {2 * (1 - v), &pc}})
                             : mix({{u - v, &p1}, {u + v - 1, &p3}, {2 * (1 - u), &pc}});
            }
            out.push_back({model, pos, std::numbers::pi_v<float> * signed_unit(r4), 1.0f + 0.1f * signed_unit(r3)});
        }
    }
    return out;
}

}  // namespace korvath::formats
