#include <algorithm>
#include <array>

#include "game_data/ascii_case.hpp"
#include "korvath/core/log.hpp"
#include "korvath/dbc/utf8.hpp"
#include "korvath/formats/game_data/game_data.hpp"
#include "korvath/formats/game_data/install_ini.hpp"

namespace korvath::formats {

namespace fs = std::filesystem;
using detail::ascii_lower;
using detail::equal_ignoring_ascii_case;

namespace {

constexpr std::array<std::string_view, 10> kBaseArchives = {
    "dbc.MPQ",  "speech.MPQ", "fonts.MPQ",   "interface.MPQ", "misc.MPQ",
    "sound.MPQ", "wmo.MPQ",   "terrain.MPQ", "texture.MPQ",   "model.MPQ",
};

// The archive files of a folder in priority order, lowest first.
Result<std::vector<std::string>> choose_archives(const fs::path& folder) {
    std::error_code ec;
    fs::directory_iterator it(folder, ec);
    if (ec)
        return std::unexpected(Error(ec.message(), game_data_error_kind(GameDataErrorCode::Listing))
                                   .context(fmt::format("listing {}", folder.string())));
    std::vector<std::string> names;
    for (; it != fs::directory_iterator(); it.increment(ec)) {
        if (ec) break;
        std::error_code kind_ec;
        if (!fs::is_regular_file(it->path(), kind_ec)) continue;
        if (auto name = data_dir_entry_name(*it)) names.push_back(std::move(*name));
    }
    std::sort(names.begin(), names.end());

    std::vector<std::string> chosen;
    auto first_named = [&](std::string_view wanted) {
        for (const auto& n : names)
            if (equal_ignoring_ascii_case(n, wanted)) {
                chosen.push_back(n);
                return;
            }
    };
    for (auto base : kBaseArchives) first_named(base);
    first_named("patch.mpq");
    std::vector<std::string> patches;
    for (const auto& n : names)
        if (is_patch_archive_name(n)) patches.push_back(n);
    std::stable_sort(patches.begin(), patches.end(), name_less_ignoring_case);
    chosen.insert(chosen.end(), patches.begin(), patches.end());
    first_named("speech2.mpq");
    return chosen;
}

void read_locale(GameData& data) {
    auto ini = game_data_read_file(data, "Zat.ini");
    if (!ini) return;
    std::string_view text(reinterpret_cast<const char*>(ini->data()), ini->size());
    auto language = install_ini_value(text, "Language");
    auto country = install_ini_value(text, "Country");
    if (!language || !country) return;
    std::tie(data.locale_code, data.locale_index) = locale_from_language_country(*language, *country);
}

}  // namespace

bool is_patch_archive_name(std::string_view name) {
    const std::string lower = ascii_lower(name);
    if (lower.size() < 10 || !lower.starts_with("patch-") || !lower.ends_with(".mpq")) return false;
    std::string_view middle = std::string_view(lower).substr(6, lower.size() - 10);
    if (middle.empty() || middle.size() > 4 || !dbc::utf8_valid(middle)) return false;
    const auto lead = static_cast<uint8_t>(middle[0]);
    const size_t width = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    return middle.size() == width;
}

std::optional<std::string> data_dir_entry_name(const fs::directory_entry& entry) {
    std::string name = entry.path().filename().string();
    if (!dbc::utf8_valid(name)) return std::nullopt;
    return name;
}

bool name_less_ignoring_case(std::string_view a, std::string_view b) {
    return std::lexicographical_compare(
        a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
            return static_cast<uint8_t>(detail::ascii_lower_char(x)) <
                   static_cast<uint8_t>(detail::ascii_lower_char(y));
        });
}

Result<GameData> game_data_open(const fs::path& path) {
    static auto& log = log::logger("korvath_formats::game_data");
    GameData data;
    std::error_code ec;
    if (!fs::is_directory(path, ec)) {
        auto archive = mpq::mpq_archive_open(path);
        if (!archive)
            return std::unexpected(
                std::move(archive).error().context(fmt::format("opening MPQ {}", path.string())));
        data.archives.push_back(std::move(*archive));
    } else {
        auto chosen = KORVATH_TRY(choose_archives(path));
        if (chosen.empty())
            return fail(game_data_error_kind(GameDataErrorCode::NoArchives),
                        "no known ostvale MPQs found in {}", path.string());
        for (const auto& name : chosen) {
            const fs::path file = path / name;
            auto archive = mpq::mpq_archive_open(file);
            if (!archive)
                return std::unexpected(
                    std::move(archive).error().context(fmt::format("opening {}", file.string())));
            data.archives.push_back(std::move(*archive));
        }
    }
    read_locale(data);
    log.info("opened {} archives from {} (locale index {})", data.archives.size(), path.string(),
             data.locale_index);
    return data;
}

std::pair<uint32_t, uint8_t> locale_from_language_country(std::string_view language,
                                                          std::string_view country) {
    std::string joined = std::string(language) + std::string(country);
    if (joined.size() > 4) joined.resize(4);
    uint32_t code = 0;
    for (char c : joined) code = code << 8 | static_cast<uint8_t>(c);
    uint8_t index = 0;
    if (joined.size() == 4) {
        static constexpr std::array<std::string_view, 8> kLocales = {
            "enUS", "koKR", "frFR", "deDE", "zhCN", "zhTW", "esES", "xxYY"};
        for (size_t i = 0; i < kLocales.size(); ++i)
            if (equal_ignoring_ascii_case(joined, kLocales[i])) index = static_cast<uint8_t>(i);
    }
    return {code, index};
}

}  // namespace korvath::formats
