#pragma once
// Builds ADT terrain tiles (and the chunk framing shared by WDT, WDL and WMO files) for tests.

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace korvath::testing {

// One chunk: the name's letters reversed, a u32 size, the data. `size` overrides the size field.
std::vector<uint8_t> chunk(std::string_view name, std::span<const uint8_t> data,
                           std::optional<uint32_t> size = std::nullopt);

struct McnkLayerSpec {
    uint32_t texture = 0;
    uint32_t flags = 0;
    uint32_t alpha_offset = 0;
    uint32_t ground_effect = 0;
};

// One terrain chunk. Each optional sub-chunk present is written behind the 128-byte header and
// its header offset set: counted from the MCNK chunk header (the usual form) or, with
// `offsets_from_data`, from the MCNK data.
struct McnkSpec {
    uint32_t flags = 0;
    uint32_t index_x = 0;
    uint32_t index_y = 0;
    uint32_t area_id = 0;
    uint16_t holes = 0;
    std::array<uint8_t, 16> detail_layers{};
    std::array<uint8_t, 8> doodad_mask{};
    std::array<float, 3> position{};
    std::optional<std::vector<float>> heights;
    std::optional<std::vector<std::array<int8_t, 3>>> normals;
    std::optional<std::vector<McnkLayerSpec>> layers;
    std::optional<std::vector<uint8_t>> alpha;
    std::optional<std::vector<uint8_t>> shadow;
    std::optional<std::vector<uint8_t>> liquid;  // raw MCLQ data (layers of 804 bytes)
    bool offsets_from_data = false;
};

// The MCNK chunk, framed.
std::vector<uint8_t> mcnk(const McnkSpec& spec);

// One 804-byte MCLQ layer: 81 vertices (first byte, second byte, u16, height), 64 tile flags.
struct LiquidVertexSpec {
    uint8_t b0 = 0;
    uint8_t b1 = 0;
    uint16_t t = 0;
    float height = 0;
};
std::vector<uint8_t> mclq_layer(float height_min, float height_max,
                                const std::array<LiquidVertexSpec, 81>& vertices,
                                const std::array<uint8_t, 64>& tile_flags);

// A NUL-separated name block and the offsets of its names.
struct NameBlock {
    std::vector<uint8_t> block;
    std::vector<uint32_t> offsets;
};
NameBlock name_block(const std::vector<std::string_view>& names);

// n × n flat terrain chunks at `height`, framed one after another: chunk (i, j) has its corner
// at (x_max, y_max) minus i chunk sizes along x and j along y (a chunk is 533.33333 / 16).
std::vector<uint8_t> flat_chunks(float x_max, float y_max, uint32_t n, float height);

}  // namespace korvath::testing
