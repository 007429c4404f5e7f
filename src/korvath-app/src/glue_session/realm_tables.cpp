#include "glue_session/realm_tables.hpp"

#include <string>

#include <fmt/format.h>

#include "korvath/core/log.hpp"
#include "korvath/formats/game_data/install_ini.hpp"

namespace korvath::app::glue_session {

namespace {

spdlog::logger& realm_log() {
    static auto& log = korvath::log::logger("korvath_app::glue_session::realm");
    return log;
}

std::string categories_text(const std::vector<formats::RealmCategoryRecord>& rows) {
    std::string out = "[";
    for (size_t i = 0; i < rows.size(); ++i) {
        if (i) out += ", ";
        out += fmt::format("({}, \"{}\")", rows[i].id, rows[i].name);
    }
    return out + "]";
}

}  // namespace

void realm_categories_load(platform::ResMut<RealmTables> tables,
                           std::optional<platform::Res<lib::GameArchives>> archives) {
    if (!archives || !(*archives)->data) return;
    const auto& data = *(*archives)->data;
    const uint32_t region = formats::install_region(data);
    auto rows = formats::realm_categories_load(data, region);
    if (!rows) {
        realm_log().warn(
            "realm list: Cfg_Categories.dbc failed to load, so every realm lists on one untabbed "
            "page: {:#}",
            rows.error());
        return;
    }
    realm_log().info("realm list: Region {}, categories {}", region, categories_text(*rows));
    if (rows->empty())
        realm_log().warn(
            "realm list: Region {} names no Cfg_Categories.dbc row, so every realm lists on one "
            "untabbed page (the reference's Region is Zat.ini's [ZaT Config] Region)",
            region);
    tables->categories = std::move(*rows);
}

void realm_configs_load(platform::ResMut<RealmTables> tables,
                        std::optional<platform::Res<lib::GameArchives>> archives) {
    if (!archives || !(*archives)->data) return;
    auto rows = formats::realm_configs_load(*(*archives)->data);
    if (!rows) {
        realm_log().warn(
            "realm list: Cfg_Configs.dbc failed to load, so every realm reads Normal and no realm "
            "is PvP: {:#}",
            rows.error());
        return;
    }
    realm_log().info("realm list: {} Cfg_Configs.dbc realm types", rows->size());
    tables->configs = std::move(*rows);
}

}  // namespace korvath::app::glue_session
