#include "korvath/formats/characters/char_skin.hpp"

#include <algorithm>

namespace korvath::formats {

namespace {

constexpr uint32_t kItemDisplayShowsEmblem = 0x1;  // a tabard that shows the guild's emblem
constexpr uint32_t kNoTabardDesign = 0xFFFFFFFF;   // a design value that is not set

// Layer of each slot in each region; -1: the slot does not paint the region.
constexpr int8_t kLayers[8][8] = {
    {0, 0, -1, 0, 0, -1, -1, -1},    // shirt
    {1, 1, -1, 1, 1, 1, 1, -1},      // chest
    {-1, -1, -1, -1, -1, 2, -1, -1}, // waist
    {-1, -1, -1, -1, -1, 0, 0, -1},  // legs
    {-1, -1, -1, -1, -1, -1, 2, 0},  // feet
    {-1, 2, -1, -1, -1, -1, -1, -1}, // wrists
    {-1, 3, 0, -1, -1, -1, -1, -1},  // hands
    {-1, -1, -1, 4, 4, -1, -1, -1},  // tabard
};

int layer_of(const CharItemSlots& items, size_t slot, size_t region) {
    int layer = kLayers[slot][region];
    const auto& item = *items[slot];
    const auto& g = item.geoset_groups;
    if (slot == kChest && region == 1 && g[0] != 0) layer = 5;
    if (slot == kChest && region == 6 && g[2] != 0) layer = 4;
    if (slot == kLegs && region == 6 && g[2] != 0)
        layer = (items[kChest] && items[kChest]->geoset_groups[2] != 0) ? 3 : 4;
    if (slot == kFeet && region == 6 && g[0] != 0) layer = 3;
    if (slot == kHands && region == 1 && g[0] != 0) layer = 6;
    return layer;
}

}  // namespace

const std::array<SkinRect, 8>& char_region_rects() {
    static const std::array<SkinRect, 8> rects = {{{0, 0, 128, 64},
                                                   {0, 64, 128, 64},
                                                   {0, 128, 128, 32},
                                                   {128, 0, 128, 64},
                                                   {128, 64, 128, 32},
                                                   {128, 96, 128, 64},
                                                   {128, 160, 128, 64},
                                                   {128, 224, 128, 32}}};
    return rects;
}

const std::array<std::string_view, 8>& char_region_folders() {
    static const std::array<std::string_view, 8> folders = {
        "ArmUpperTexture", "ArmLowerTexture", "HandTexture",     "TorsoUpperTexture",
        "TorsoLowerTexture", "LegUpperTexture", "LegLowerTexture", "FootTexture"};
    return folders;
}

CharItemSlots char_item_slots(const std::array<const ItemDisplayInfoRecord*, 8>& records) {
    CharItemSlots slots;
    for (size_t s = 0; s < 8; ++s) {
        if (!records[s]) continue;
        CharItemDisplay d;
        for (size_t r = 0; r < 8; ++r) d.region_textures[r] = records[s]->body_textures[r].value_or("");
        d.geoset_groups = records[s]->geoset_groups;
        d.flags = records[s]->flags;
        slots[s] = std::move(d);
    }
    return slots;
}

bool guild_tabard_design_valid(const std::array<uint32_t, 5>& values) {
    return std::none_of(values.begin(), values.end(), [](uint32_t v) { return v == kNoTabardDesign; });
}

std::vector<EquipmentPiece> char_equipment_pieces(const CharItemSlots& items, const GuildTabardDesign& design,
                                                  bool force_emblem) {
    const bool emblem = design.present == 1 &&
                        (force_emblem || (items[kTabard] && (items[kTabard]->flags & kItemDisplayShowsEmblem)));
    std::vector<EquipmentPiece> out;
    for (uint8_t r = 0; r < 8; ++r) {
        std::array<std::optional<EquipmentPiece>, 8> places;
        for (uint8_t s = 0; s < 8; ++s) {
            if (!items[s]) continue;
            const int layer = layer_of(items, s, r);
            const std::string& texture = items[s]->region_textures[r];
            if (layer < 0 || texture.empty()) continue;
            EquipmentPiece p;
            p.kind = EquipmentPiece::Kind::Item;
            p.slot = s;
            p.texture = texture;
            p.region = r;
            p.layer = static_cast<uint8_t>(layer);
            places[layer] = std::move(p);
        }
        if (emblem && (r == 3 || r == 4)) {
            for (uint8_t part = 0; part < 3; ++part) {
                EquipmentPiece p;
                p.kind = EquipmentPiece::Kind::Guild;
                p.guild_part = part;
                p.design = design.values;
                p.region = r;
                p.layer = static_cast<uint8_t>(2 + part);
                places[p.layer] = std::move(p);
            }
        }
        for (auto& p : places)
            if (p) out.push_back(std::move(*p));
    }
    return out;
}

bool char_lower_arm_covered(const CharItemSlots& items) {
    for (const auto& p : char_equipment_pieces(items, {}, false))
        if (p.region == 1 && p.layer >= 1 && p.layer <= 6) return true;
    return false;
}

std::vector<std::string> char_piece_textures(const EquipmentPiece& piece, uint8_t sex) {
    if (piece.kind == EquipmentPiece::Kind::Item) {
        const std::string_view folder = char_region_folders()[piece.region];
        const char gendered = sex == 1 ? 'F' : 'M';
        return {fmt::format("Item\\TextureComponents\\{}\\{}_{}.blp", folder, piece.texture, 'U'),
                fmt::format("Item\\TextureComponents\\{}\\{}_{}.blp", folder, piece.texture, gendered)};
    }
    const char* suffix = piece.region == 3 ? "TU" : piece.region == 4 ? "TL" : nullptr;
    if (!suffix) return {};
    constexpr std::string_view kFolder = "Textures\\GuildEmblems";
    const auto& d = piece.design;  // emblem style, emblem colour, border style, border colour, background
    switch (piece.guild_part) {
        case 0: return {fmt::format("{}\\Background_{:02}_{}_U.blp", kFolder, d[4], suffix)};
        case 1: return {fmt::format("{}\\Border_{:02}_{:02}_{}_U.blp", kFolder, d[2], d[3], suffix)};
        default: return {fmt::format("{}\\Emblem_{:02}_{:02}_{}_U.blp", kFolder, d[0], d[1], suffix)};
    }
}

std::optional<CharSkinLayers> char_skin_layers(const CharSectionTable& table, uint8_t race, uint8_t sex,
                                               uint8_t skin_color, uint8_t face, uint8_t facial_hair_style,
                                               uint8_t hair_style, uint8_t hair_color, const CharItemSlots& items,
                                               const GuildTabardDesign& design, bool force_emblem) {
    auto base = char_section_texture(table, race, sex, kSectionSkin, 0, skin_color, 0);
    if (!base) return std::nullopt;
    CharSkinLayers out;
    out.base = std::move(*base);
    auto add = [&](uint8_t section, uint8_t variation, uint8_t color, size_t index, SkinRect rect) {
        if (auto t = char_section_texture(table, race, sex, section, variation, color, index))
            out.layers.push_back({{std::move(*t)}, rect});
    };
    add(kSectionFace, face, skin_color, 0, kLowerFaceRect);
    add(kSectionFace, face, skin_color, 1, kUpperFaceRect);
    add(kSectionFacialHair, facial_hair_style, hair_color, 0, kLowerFaceRect);
    add(kSectionFacialHair, facial_hair_style, hair_color, 1, kUpperFaceRect);
    add(kSectionHair, hair_style, hair_color, 1, kLowerFaceRect);
    add(kSectionHair, hair_style, hair_color, 2, kUpperFaceRect);

    const auto pieces = char_equipment_pieces(items, design, force_emblem);
    struct Underwear {
        size_t index;
        uint8_t region;
        uint8_t threshold;
    };
    for (const Underwear u : {Underwear{0, 5, 2}, Underwear{1, 3, 3}}) {
        const bool covered = std::any_of(pieces.begin(), pieces.end(), [&](const EquipmentPiece& p) {
            return p.region == u.region && p.layer < u.threshold;
        });
        if (!covered) add(kSectionUnderwear, 0, skin_color, u.index, char_region_rects()[u.region]);
    }
    for (const auto& p : pieces) out.layers.push_back({char_piece_textures(p, sex), char_region_rects()[p.region]});
    return out;
}

void char_texture_blit(CharImage& dest, const CharImage& source, const SkinRect& rect) {
    const size_t levels = std::min(dest.levels.size(), source.levels.size());
    for (size_t i = 0; i < levels; ++i) {
        const auto shift = static_cast<uint32_t>(std::min<size_t>(i, 31));
        auto at_least_1 = [](uint32_t v) { return v == 0 ? 1u : v; };
        const uint32_t x = rect.x >> shift, y = rect.y >> shift;
        const uint32_t dw = at_least_1(dest.width >> shift), dh = at_least_1(dest.height >> shift);
        const uint32_t sw = at_least_1(source.width >> shift), sh = at_least_1(source.height >> shift);
        const uint32_t rw = at_least_1(rect.width >> shift), rh = at_least_1(rect.height >> shift);
        if (x >= dw || y >= dh) continue;
        const uint32_t rows = std::max(1u, std::min({sh, rh, dh - y}));
        const uint32_t cols = std::max(1u, std::min({sw, rw, dw - x}));
        auto& dl = dest.levels[i];
        const auto& sl = source.levels[i];
        for (uint32_t r = 0; r < rows; ++r) {
            for (uint32_t c = 0; c < cols; ++c) {
                const size_t s = (size_t{r} * sw + c) * 4;
                const size_t d = ((size_t{y} + r) * dw + x + c) * 4;
                if (s + 4 > sl.size() || d + 4 > dl.size()) continue;
                const uint32_t a = sl[s + 3];
                if (a == 0) continue;
                if (a == 255) {
                    std::copy_n(sl.begin() + s, 4, dl.begin() + d);
                    continue;
                }
                for (int k = 0; k < 3; ++k)
                    dl[d + k] = static_cast<uint8_t>((sl[s + k] * a + dl[d + k] * (255 - a) + 127) / 255);
                dl[d + 3] = static_cast<uint8_t>(std::min<uint32_t>(255, a + (dl[d + 3] * (255 - a) + 127) / 255));
            }
        }
    }
}

}  // namespace korvath::formats
