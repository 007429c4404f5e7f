#include "korvath/formats/models/wmo/wmo_root.hpp"

#include "korvath/dbc/utf8.hpp"
#include "models/file_bytes.hpp"

namespace korvath::formats {
namespace {

using detail::FileBytes;

std::span<const uint8_t> chunk_or_empty(std::span<const uint8_t> bytes, uint32_t id) {
    return wmo::wmo_find_chunk(bytes, id).value_or(std::span<const uint8_t>{});
}

template <typename T, typename Read>
std::vector<T> entries(std::span<const uint8_t> data, uint64_t size, Read read) {
    const FileBytes b{data};
    std::vector<T> out;
    out.reserve(data.size() / size);
    for (uint64_t at = 0; at + size <= data.size(); at += size) out.push_back(read(b, at));
    return out;
}

std::string name_at(std::span<const uint8_t> names, uint32_t offset) {
    if (offset >= names.size()) return {};
    uint64_t end = offset;
    while (end < names.size() && names[end] != 0) ++end;
    return dbc::utf8_lossy(names.subspan(offset, end - offset));
}

bool is_unicode_space(uint32_t c) {
    return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 ||
           (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F ||
           c == 0x205F || c == 0x3000;
}

// Trims Unicode white space from valid UTF-8.
std::string trim_unicode(std::string_view s) {
    auto decode_at = [&](size_t i, size_t& len) -> uint32_t {
        const auto c = static_cast<unsigned char>(s[i]);
        len = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
        uint32_t v = len == 1 ? c : c & (0xFF >> (len + 1));
        for (size_t k = 1; k < len; ++k) v = (v << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
        return v;
    };
    size_t start = 0, end = s.size(), len = 0;
    while (start < end && is_unicode_space(decode_at(start, len))) start += len;
    size_t keep_end = start;
    for (size_t i = start; i < end; i += len) {
        if (!is_unicode_space(decode_at(i, len))) keep_end = i + len;
    }
    return std::string(s.substr(start, keep_end - start));
}

std::optional<std::string> skybox_of(std::span<const uint8_t> data) {
    uint64_t end = 0;
    while (end < data.size() && data[end] != 0) ++end;
    const std::string_view raw(reinterpret_cast<const char*>(data.data()), end);
    if (!dbc::utf8_valid(raw)) return std::nullopt;
    std::string trimmed = trim_unicode(raw);
    if (trimmed.empty()) return std::nullopt;
    return trimmed;
}

}  // namespace

WmoPortals wmo_root_portals(std::span<const uint8_t> bytes) {
    WmoPortals p;
    p.portal_vertices = entries<std::array<float, 3>>(chunk_or_empty(bytes, wmo_chunk_id("MOPV")), 12,
                                                      [](const FileBytes& b, uint64_t at) { return b.vec3(at); });
    p.portals = entries<WmoPortal>(chunk_or_empty(bytes, wmo_chunk_id("MOPT")), 20, [](const FileBytes& b, uint64_t at) {
        return WmoPortal{b.vec3(at + 4), b.f32(at + 16), b.u16(at), b.u16(at + 2)};
    });
    p.portal_refs = entries<WmoPortalRef>(chunk_or_empty(bytes, wmo_chunk_id("MOPR")), 8, [](const FileBytes& b, uint64_t at) {
        return WmoPortalRef{b.u16(at), b.u16(at + 2), b.u16(at + 4)};
    });
    return p;
}

Result<WmoRootData> wmo_root_load(std::span<const uint8_t> bytes) {
    auto parsed = wmo::wmo_parse(bytes);
    if (!parsed) return fail(Error(fmt::format("parsing WMO root: {}", parsed.error()), parsed.error().kind()));
    auto* root = std::get_if<wmo::WmoRoot>(&*parsed);
    if (!root) return fail(ErrorKind{wmo::kWmoError, static_cast<int>(wmo::WmoErrorCode::NotWmo)}, "not a WMO root file");

    WmoRootData r;
    const auto names = chunk_or_empty(bytes, wmo_chunk_id("MODN"));
    r.doodad_defs = entries<WmoDoodadDef>(chunk_or_empty(bytes, wmo_chunk_id("MODD")), 40,
                                          [&](const FileBytes& b, uint64_t at) {
        WmoDoodadDef d;
        d.name = name_at(names, b.u32(at) & 0xFFFFFF);
        d.position = b.vec3(at + 4);
        d.rotation = b.quat(at + 16);
        d.scale = b.f32(at + 32);
        d.colour = {b.u8(at + 38), b.u8(at + 37), b.u8(at + 36), b.u8(at + 39)};
        return d;
    });
    r.doodad_sets = entries<std::pair<uint32_t, uint32_t>>(chunk_or_empty(bytes, wmo_chunk_id("MODS")), 32,
                                                            [](const FileBytes& b, uint64_t at) {
        return std::pair{b.u32(at + 20), b.u32(at + 24)};
    });
    r.group_infos = entries<WmoGroupInfo>(chunk_or_empty(bytes, wmo_chunk_id("MOGI")), 32, [](const FileBytes& b, uint64_t at) {
        const uint32_t flags = b.u32(at);
        return WmoGroupInfo{b.vec3(at + 4), b.vec3(at + 16), (flags & 0x48) == 0, (flags & 0x40000) != 0};
    });
    auto portals = wmo_root_portals(bytes);
    r.portal_vertices = std::move(portals.portal_vertices);
    r.portals = std::move(portals.portals);
    r.portal_refs = std::move(portals.portal_refs);
    r.fogs = entries<std::array<uint32_t, 12>>(chunk_or_empty(bytes, wmo_chunk_id("MFOG")), 48, [](const FileBytes& b, uint64_t at) {
        std::array<uint32_t, 12> words{};
        for (uint64_t i = 0; i < 12; ++i) words[i] = b.u32(at + 4 * i);
        return words;
    });
    r.root = std::move(*root);
    if (auto sky = wmo::wmo_find_chunk(bytes, wmo_chunk_id("MOSB"))) r.skybox = skybox_of(*sky);
    return r;
}

std::vector<std::array<float, 3>> wmo_root_material_colours(const wmo::WmoFile& file) {
    std::vector<std::array<float, 3>> out;
    if (const auto* root = std::get_if<wmo::WmoRoot>(&file)) {
        for (const auto& m : root->materials) {
            out.push_back({m.color2_rgb[0] / 255.0f, m.color2_rgb[1] / 255.0f, m.color2_rgb[2] / 255.0f});
        }
    }
    return out;
}

std::vector<uint32_t> wmo_root_material_words(const wmo::WmoFile& file) {
    std::vector<uint32_t> out;
    if (const auto* root = std::get_if<wmo::WmoRoot>(&file)) {
        for (const auto& m : root->materials) out.push_back(m.extra_32);
    }
    return out;
}

}  // namespace korvath::formats
