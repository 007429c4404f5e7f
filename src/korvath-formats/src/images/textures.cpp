#include "korvath/formats/images/textures.hpp"

#include <algorithm>

#include "korvath/blp/blp.hpp"

namespace korvath::formats {
namespace {

std::string backslashed(std::string_view path) {
    std::string out(path);
    std::replace(out.begin(), out.end(), '/', '\\');
    return out;
}

template <typename Image>
MipChain chain_of(Image&& image, uint8_t format) {
    MipChain chain;
    chain.width = image.width;
    chain.height = image.height;
    chain.format = format;
    const size_t keep = std::max<size_t>(image.max_level, 1);
    for (size_t i = 0; i < image.levels.size() && i < keep; ++i) chain.levels.push_back(std::move(image.levels[i].data));
    return chain;
}

Error decode_error(const Error& e) { return Error(fmt::format("decoding BLP: {}", e), e.kind()); }

template <typename Decode>
Result<MipChain> read_texture(const GameData& data, std::string_view path, Decode decode) {
    const std::string name = backslashed(path);
    auto bytes = KORVATH_TRY_CTX(game_data_read_file(data, name), fmt::format("reading texture '{}'", name));
    return KORVATH_TRY_CTX(decode(bytes), fmt::format("decoding texture '{}'", name));
}

}  // namespace

Result<RgbaImage> blp_level0_rgba(std::span<const uint8_t> bytes) {
    auto image = blp::blp_decode_rgba(bytes);
    if (!image) return fail(decode_error(image.error()));
    if (image->levels.empty()) return fail(ErrorKind{blp::kBlpError, 0}, "BLP has no level 0");
    auto& level = image->levels.front();
    return RgbaImage{std::move(level.data), level.width, level.height};
}

Result<MipChain> blp_decode_mips_rgba(std::span<const uint8_t> bytes) {
    auto image = blp::blp_decode_rgba(bytes);
    if (!image) return fail(decode_error(image.error()));
    return chain_of(std::move(*image), 0);
}

Result<MipChain> blp_decode_mips_native(std::span<const uint8_t> bytes) {
    auto texture = blp::blp_decode_keep_blocks(bytes);
    if (!texture) return fail(decode_error(texture.error()));
    const auto format = static_cast<uint8_t>(texture->format);
    return chain_of(std::move(*texture), format);
}

Result<MipChain> texture_read_mips_rgba(const GameData& data, std::string_view path) {
    return read_texture(data, path, blp_decode_mips_rgba);
}

Result<MipChain> texture_read_mips_native(const GameData& data, std::string_view path) {
    return read_texture(data, path, blp_decode_mips_native);
}

std::pair<uint32_t, uint32_t> mip_level_size(const MipChain& chain, uint32_t level) {
    const uint32_t shift = level % 32;
    return {std::max<uint32_t>(chain.width >> shift, 1), std::max<uint32_t>(chain.height >> shift, 1)};
}

MipChain mip_chain_to_rgba(MipChain chain) {
    if (chain.format == 0) return chain;
    for (size_t i = 0; i < chain.levels.size(); ++i) {
        const auto [w, h] = mip_level_size(chain, static_cast<uint32_t>(i));
        chain.levels[i] = blp::blp_level_to_rgba(static_cast<blp::BlpFormat>(chain.format), w, h, chain.levels[i]);
    }
    chain.format = 0;
    return chain;
}

}  // namespace korvath::formats
