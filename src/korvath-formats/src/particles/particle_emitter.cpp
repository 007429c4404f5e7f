#include "korvath/formats/particles/particle_emitter.hpp"

#include <bit>

#include "korvath/dbc/utf8.hpp"
#include "korvath/formats/particles/emitter_tracks.hpp"
#include "korvath/m2/first_sequence.hpp"
#include "korvath/m2/header_arrays.hpp"
#include "models/file_bytes.hpp"

namespace korvath::formats {
namespace {

using detail::FileBytes;

constexpr uint64_t kEmitterSize = m2::m2_record_size(m2::M2Array::ParticleEmitters);
constexpr uint32_t kMaxEmitters = 256;

constexpr uint32_t kScalarTrackOffsets[9] = {0x34, 0x50, 0x6C, 0x88, 0xA4,
                                             0xC0, 0xF8, 0x114, 0x130};

std::optional<std::string> trimmed_name(std::string_view bytes) {
    std::string s = dbc::utf8_lossy(bytes);
    while (!s.empty() && s.back() == '\0') s.pop_back();
    if (s.empty()) return std::nullopt;
    return s;
}

// Reads a track header and its ranges; keys by `read_value` at value offset + stride * i.
template <typename ReadValue>
m2::M2AnimTrack<float> read_track(const FileBytes& b, uint64_t at, uint64_t stride,
                                  ReadValue read_value) {
    m2::M2AnimTrack<float> track;
    track.global_sequence = m2::kNoGlobalSequence;
    if (!b.fits(at, 28)) return track;
    track.interpolation = b.u16(at);
    track.global_sequence = b.u16(at + 2);
    const uint32_t range_count = b.u32(at + 4), range_offset = b.u32(at + 8);
    const uint32_t time_count = b.u32(at + 12), time_offset = b.u32(at + 16);
    const uint32_t value_count = b.u32(at + 20), value_offset = b.u32(at + 24);
    if (b.fits_array(range_offset, range_count, 8)) {
        track.ranges.reserve(range_count);
        for (uint64_t i = 0; i < range_count; ++i) {
            track.ranges.emplace_back(b.u32(range_offset + 8 * i), b.u32(range_offset + 8 * i + 4));
        }
    }
    const uint32_t k = std::min(time_count, value_count);
    if (k > 0 && b.fits_array(time_offset, k, 4) && b.fits_array(value_offset, k, stride)) {
        track.keys.reserve(k);
        for (uint64_t i = 0; i < k; ++i) {
            track.keys.push_back({b.u32(time_offset + 4 * i), read_value(value_offset + stride * i)});
        }
    }
    return track;
}

m2::M2AnimTrack<float> read_on_off_track(const FileBytes& b, uint64_t at) {
    return read_track(b, at, 1, [&](uint64_t v) { return b.u8(v) != 0 ? 1.0f : 0.0f; });
}

ParticleBlendClass blend_class_of(uint8_t blend) {
    switch (blend) {
        case 1: return ParticleBlendClass::AlphaKey;
        case 2: case 5: case 6: return ParticleBlendClass::Additive;
        case 3: case 4: return ParticleBlendClass::Opaque;
        default: return ParticleBlendClass::Blend;
    }
}

std::array<float, 4> colour_at(const FileBytes& b, uint64_t at) {
    // Stored blue, green, red, alpha.
    return {b.u8(at + 2) / 255.0f, b.u8(at + 1) / 255.0f, b.u8(at) / 255.0f, b.u8(at + 3) / 255.0f};
}

std::optional<ParticleSpline> read_spline(const FileBytes& b, uint64_t e) {
    const uint32_t count = b.u32(e + 0x1D4);
    const uint32_t offset = b.u32(e + 0x1D8);
    if (count < 3) return std::nullopt;
    const uint64_t n = 3 * (uint64_t{count} / 3) + 1;
    if (!b.fits_array(offset, n, 12)) return std::nullopt;
    std::vector<Vec3f> points;
    points.reserve(n);
    for (uint64_t i = 0; i < n; ++i) points.push_back(b.vec3(offset + 12 * i));
    return particle_spline_build(points);
}

ParticleEmitterRecord read_emitter(const FileBytes& b, uint64_t e,
                                   const std::vector<std::optional<std::string>>& textures,
                                   std::span<const std::optional<m2::SequenceWindow>> windows,
                                   std::span<const uint32_t> globals) {
    ParticleEmitterRecord r;
    const uint16_t texture_index = b.u16(e + 0x16);
    if (texture_index < textures.size()) r.texture = textures[texture_index];
    const uint16_t emitter_type = b.u16(e + 0x2A);
    r.shape = emitter_type == 2   ? EmitterShape::Sphere
              : emitter_type == 3 ? EmitterShape::Spline
                                  : EmitterShape::Plane;
    r.geometry_model = read_m2_string(b.d, e + 0x18);
    r.recursion_model = read_m2_string(b.d, e + 0x20);
    if (emitter_type == 3) r.spline = read_spline(b, e);

    const uint16_t rows = b.u16(e + 0x30), cols = b.u16(e + 0x32);
    if (std::has_single_bit(rows) && std::has_single_bit(cols)) {
        r.tile_rows = rows;
        r.tile_cols = cols;
    }
    auto& k = r.keys;
    for (int i = 0; i < 3; ++i) {
        k.colours[i] = colour_at(b, e + 0x150 + 4 * i);
        k.sizes[i] = b.f32(e + 0x15C + 4 * i);
    }
    k.head_lifespan_cells = CellRange::from_cells(b.u16(e + 0x168), b.u16(e + 0x16A));
    k.lifespan_repeat = static_cast<float>(b.u16(e + 0x16C));
    k.head_decay_cells = CellRange::from_cells(b.u16(e + 0x16E), b.u16(e + 0x170));
    k.decay_repeat = static_cast<float>(b.u16(e + 0x172));
    k.tail_lifespan_cells = CellRange::from_cells(b.u16(e + 0x174), b.u16(e + 0x176));
    k.tail_decay_cells = CellRange::from_cells(b.u16(e + 0x178), b.u16(e + 0x17A));
    k.middle_time = b.f32(e + 0x14C);

    r.flags = b.u32(e + 0x04);
    r.position = b.vec3(e + 0x08);
    r.bone = b.u16(e + 0x14);
    const uint8_t blend = b.u8(e + 0x28);
    r.blend_class = blend_class_of(blend);
    r.unlit = (r.flags & 0x1) == 0 && blend != 5 && blend != 6 ? 1 : 0;
    r.particle_type = b.u8(e + 0x2C);

    auto rates = emitter_rate_tracks_build(read_particle_track(b.d, e + 0xDC),
                                           read_on_off_track(b, e + 0x1DC), windows, globals);
    r.emission_rate = std::move(rates.emission_rate);
    r.enabled = std::move(rates.enabled);
    r.window_loops = std::move(rates.window_loops);

    ScalarTracks* scalars[9] = {&r.emission_speed, &r.speed_variation, &r.vertical_range,
                                &r.horizontal_range, &r.gravity, &r.lifespan,
                                &r.area_length, &r.area_width, &r.z_source};
    for (int i = 0; i < 9; ++i) {
        *scalars[i] = scalar_sequence_tracks(read_particle_track(b.d, e + kScalarTrackOffsets[i]),
                                             windows, globals);
    }

    r.tail_length = b.f32(e + 0x17C);
    r.twinkle_speed = b.f32(e + 0x180);
    r.twinkle_percent = b.f32(e + 0x184);
    r.twinkle_scale_min = b.f32(e + 0x188);
    r.twinkle_scale_max = b.f32(e + 0x18C);
    r.burst_multiplier = b.f32(e + 0x190);
    r.drag = b.f32(e + 0x194);
    r.spin = b.f32(e + 0x198);
    r.tumble_min = b.vec3(e + 0x19C);
    r.tumble_max = b.vec3(e + 0x1A8);
    r.follow_speed_1 = b.f32(e + 0x1C4);
    r.follow_scale_1 = b.f32(e + 0x1C8);
    r.follow_speed_2 = b.f32(e + 0x1CC);
    r.follow_scale_2 = b.f32(e + 0x1D0);
    return r;
}

}  // namespace

m2::M2AnimTrack<float> read_particle_track(std::span<const uint8_t> file, uint64_t header_offset) {
    const FileBytes b{file};
    return read_track(b, header_offset, 4, [&](uint64_t v) { return b.f32(v); });
}

std::optional<std::string> read_m2_string(std::span<const uint8_t> file, uint64_t offset) {
    const FileBytes b{file};
    if (!b.fits(offset, 8)) return std::nullopt;
    const uint32_t n = b.u32(offset), o = b.u32(offset + 4);
    if (n < 2 || !b.fits(o, n)) return std::nullopt;
    return trimmed_name(std::string_view(reinterpret_cast<const char*>(file.data() + o), n));
}

std::array<float, 3> read_vec3_at(std::span<const uint8_t> file, uint64_t offset) {
    const FileBytes b{file};
    return b.fits(offset, 12) ? b.vec3(offset) : std::array<float, 3>{};
}

std::vector<uint32_t> read_global_sequence_lengths(std::span<const uint8_t> file) {
    std::vector<uint32_t> lengths;
    while (const auto length = m2::m2_global_sequence(file, lengths.size())) lengths.push_back(*length);
    return lengths;
}

std::optional<m2::SequenceWindow> sequence_window_next(std::span<const uint8_t> file,
                                                       uint32_t count, uint32_t offset,
                                                       uint32_t position) {
    const auto s = m2::m2_sequence(file, m2::M2ArrayRef{count, offset}, position);
    if (!s) return std::nullopt;
    return m2::SequenceWindow{position, s->start, s->end, (s->flags & 0x1) == 0};
}

std::vector<m2::SequenceWindow> read_sequence_windows(std::span<const uint8_t> file) {
    std::vector<m2::SequenceWindow> windows;
    if (const auto list = m2::m2_header_array(file, m2::M2Array::Sequences)) {
        for (uint32_t i = 0;; ++i) {
            auto w = sequence_window_next(file, list->count, list->offset, i);
            if (!w) break;
            windows.push_back(*w);
        }
    }
    if (windows.empty()) windows.push_back({0, 0, 0xFFFFFFFFu, true});
    return windows;
}

std::vector<ParticleEmitterRecord> read_particle_emitters(std::span<const uint8_t> file) {
    std::vector<std::optional<std::string>> textures;
    if (auto model = m2::m2_parse(file)) textures = m2::m2_texture_names(model->textures);

    const FileBytes b{file};
    std::vector<ParticleEmitterRecord> emitters;
    // A file that holds the emitters' pair holds the magic too.
    const auto list = m2::m2_header_array(file, m2::M2Array::ParticleEmitters);
    if (!list || std::memcmp(file.data(), "MD20", 4) != 0) return emitters;
    const uint32_t count = list->count, offset = list->offset;
    if (count == 0 || count > kMaxEmitters || !b.fits_array(offset, count, kEmitterSize)) {
        return emitters;
    }
    const auto window_list = read_sequence_windows(file);
    const std::vector<std::optional<m2::SequenceWindow>> windows(window_list.begin(),
                                                                 window_list.end());
    const auto globals = read_global_sequence_lengths(file);
    emitters.reserve(count);
    for (uint64_t i = 0; i < count; ++i) {
        emitters.push_back(read_emitter(b, offset + kEmitterSize * i, textures, windows, globals));
    }
    return emitters;
}

}  // namespace korvath::formats
