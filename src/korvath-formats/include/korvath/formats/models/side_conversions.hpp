#pragma once
// Small element-wise conversions the file and model readers apply while building records.

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace korvath::formats {

// One presence bool per 8-byte WDT tile entry from start to end - 1 (bit 0x1 of the entry's
// first byte); an entry past the bytes reads as absent.
std::vector<bool> wdt_tile_presence(std::span<const uint8_t> bytes, size_t start, size_t end);

// Directory listings in the order the system gives them; entries failing the test are skipped,
// as is a directory that cannot be read.
// Regular files (links followed) with UTF-8 names.
std::vector<std::string> dir_archive_names(const std::filesystem::path& dir);
// Every entry with a UTF-8 name.
std::vector<std::string> dir_utf8_names(const std::filesystem::path& dir);
// As dir_utf8_names, without "." and "..".
std::vector<std::string> dir_child_names(const std::filesystem::path& dir);

struct LooseFileEntry {
    std::string path;  // as passed
    std::string key;   // A-Z lower-cased, other bytes unchanged
    uint8_t kind = 3;
    uint8_t source_kind = 3;
};
std::vector<LooseFileEntry> loose_file_entries(std::span<const std::string> relative_paths);

// "Interface\Icons\" + name, per name.
std::vector<std::string> icon_paths(std::span<const std::string> names);

struct StepEntry {
    float threshold = 0.0f;
    uint8_t value = 0;
};
using StepTable = std::unordered_map<uint16_t, std::vector<StepEntry>>;

// The byte of the last step at or below x (the first step below its threshold); key 0 stands
// in for an unknown key; 1 for an empty table or no list, 0 for an empty list.
uint8_t step_table_lookup(const StepTable& table, uint16_t key, float x);

struct DecodedMip {
    std::vector<uint8_t> rgba;
    uint32_t width = 1;
    uint32_t height = 1;
};
// Mip i of the list decoded at level (first_level + i) mod 32 of a width x height image.
std::vector<DecodedMip> blp_mip_levels(uint32_t first_level, uint32_t width, uint32_t height,
                                       uint8_t pixel_format,
                                       std::span<const std::vector<uint8_t>> mips);

// (value != 0, value) of a slot 0..5 (by its low 8 bits), (false, fallback) beyond.
std::pair<bool, uint32_t> slot_value(const std::array<uint32_t, 6>& table, uint32_t slot,
                                     uint32_t fallback);

}  // namespace korvath::formats
