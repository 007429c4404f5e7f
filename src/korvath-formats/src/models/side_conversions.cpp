#include "korvath/formats/models/side_conversions.hpp"

#include <algorithm>

#include "korvath/blp/blp.hpp"
#include "korvath/dbc/utf8.hpp"
#include "game_data/ascii_case.hpp"

namespace korvath::formats {
namespace {

template <typename Keep>
std::vector<std::string> list_dir(const std::filesystem::path& dir, Keep keep) {
    std::vector<std::string> names;
    std::error_code ec;
    std::filesystem::directory_iterator it(dir, ec);
    if (ec) return names;
    for (; it != std::filesystem::directory_iterator(); it.increment(ec)) {
        if (ec) break;
        std::string name = it->path().filename().string();
        if (!dbc::utf8_valid(name) || !keep(*it, name)) continue;
        names.push_back(std::move(name));
    }
    return names;
}

}  // namespace

std::vector<bool> wdt_tile_presence(std::span<const uint8_t> bytes, size_t start, size_t end) {
    std::vector<bool> present;
    if (end <= start) return present;
    present.reserve(end - start);
    for (size_t i = start; i < end; ++i) {
        const uint64_t at = uint64_t{i} * 8;
        present.push_back(at + 8 <= bytes.size() && (bytes[at] & 0x1));
    }
    return present;
}

std::vector<std::string> dir_archive_names(const std::filesystem::path& dir) {
    return list_dir(dir, [](const std::filesystem::directory_entry& e, const std::string&) {
        std::error_code ec;
        return e.is_regular_file(ec);
    });
}

std::vector<std::string> dir_utf8_names(const std::filesystem::path& dir) {
    return list_dir(dir, [](const auto&, const std::string&) { return true; });
}

std::vector<std::string> dir_child_names(const std::filesystem::path& dir) {
    return list_dir(dir, [](const auto&, const std::string& name) {
        return name != "." && name != "..";
    });
}

std::vector<LooseFileEntry> loose_file_entries(std::span<const std::string> relative_paths) {
    std::vector<LooseFileEntry> entries;
    entries.reserve(relative_paths.size());
    for (const auto& path : relative_paths) {
        LooseFileEntry e{path, detail::ascii_lower(path)};
        entries.push_back(std::move(e));
    }
    return entries;
}

std::vector<std::string> icon_paths(std::span<const std::string> names) {
    std::vector<std::string> paths;
    paths.reserve(names.size());
    for (const auto& name : names) paths.push_back("Interface\\Icons\\" + name);
    return paths;
}

uint8_t step_table_lookup(const StepTable& table, uint16_t key, float x) {
    if (table.empty()) return 1;
    auto it = table.find(key);
    if (it == table.end()) it = table.find(0);
    if (it == table.end()) return 1;
    const auto& steps = it->second;
    if (steps.empty()) return 0;
    size_t i = 0;
    if (!(x < steps[0].threshold)) {
        while (i + 1 < steps.size() && steps[i + 1].threshold <= x) ++i;
    }
    return steps[i].value;
}

std::vector<DecodedMip> blp_mip_levels(uint32_t first_level, uint32_t width, uint32_t height,
                                       uint8_t pixel_format,
                                       std::span<const std::vector<uint8_t>> mips) {
    std::vector<DecodedMip> out;
    out.reserve(mips.size());
    for (size_t i = 0; i < mips.size(); ++i) {
        const uint32_t level = static_cast<uint32_t>((first_level + i) % 32);
        const uint32_t w = std::max<uint32_t>(width >> level, 1);
        const uint32_t h = std::max<uint32_t>(height >> level, 1);
        out.push_back({blp::blp_level_to_rgba(static_cast<blp::BlpFormat>(pixel_format), w, h, mips[i]), w, h});
    }
    return out;
}

std::pair<bool, uint32_t> slot_value(const std::array<uint32_t, 6>& table, uint32_t slot,
                                     uint32_t fallback) {
    const uint32_t index = slot & 0xFF;
    if (index > 5) return {false, fallback};
    const uint32_t value = table[index];
    return {value != 0, value};
}

}  // namespace korvath::formats
