#pragma once
// The game data set: the install's MPQ archives in priority order (lowest first; the last
// archive that holds a name answers for it) and the locale from the archived "Zat.ini".
// Read-only once opened; share it between threads freely (each read opens its own handle).

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "korvath/formats/format_error.hpp"
#include "korvath/mpq/archive.hpp"

namespace korvath::formats {

struct GameData {
    std::vector<mpq::MpqArchivePtr> archives;  // lowest priority first
    uint32_t locale_code = 0;                  // four characters, the first most significant
    uint8_t locale_index = 0;                  // column of the locale in a localized text (0-7)
};

// A folder: its fixed archives in priority order ("no known ostvale MPQs found in {}" when
// none); any other path: that one archive. Then the locale from "Zat.ini".
Result<GameData> game_data_open(const std::filesystem::path& path);

// The override table first, then the answering archive ("file not in patch chain: {}",
// "file deleted from patch chain: {} (tombstoned by {})", "reading {} from {}").
Result<std::vector<uint8_t>> game_data_read_file(const GameData& data, std::string_view name);

// The highest archive holding the name has a real entry for it. Overrides are not consulted.
bool game_data_has_file(const GameData& data, std::string_view name);

// The archive that answers for the name (traced when ZAT_READ_TRACE is on).
Result<mpq::MpqArchivePtr> game_data_find_archive(const GameData& data, std::string_view name);

struct GameDataListEntry {
    std::string name;  // as written in the listfile
    uint32_t size = 0;
};
// Every file named by the archives' listfiles, once, in the order first met.
std::vector<GameDataListEntry> game_data_list_files(const GameData& data);

// The locale from the settings file's Language and Country values: (code, index).
std::pair<uint32_t, uint8_t> locale_from_language_country(std::string_view language,
                                                          std::string_view country);

// Names of the stock interface folders present loose beside the archives, of
// "Interface\RaruZUZ" and "Interface\ZevirIRO" in that order.
std::vector<std::string> loose_interface_folders();

// The first entry of `folder` (listing order) whose name equals `name` ignoring ASCII case and
// that is a folder.
std::optional<std::filesystem::path> find_child_dir_ci(const std::filesystem::path& folder,
                                                       std::string_view name);

// "patch-" + exactly one character + ".mpq", ignoring ASCII case (patch-2.MPQ, Patch-\u00e9.mpq).
bool is_patch_archive_name(std::string_view name);

// A directory entry's file name when it is valid UTF-8 (other entries are left out).
std::optional<std::string> data_dir_entry_name(const std::filesystem::directory_entry& entry);

// The library's one case-insensitive name order: ASCII-lower-cased bytes, a prefix first.
bool name_less_ignoring_case(std::string_view a, std::string_view b);

}  // namespace korvath::formats
