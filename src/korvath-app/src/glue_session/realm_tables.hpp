#pragma once
// The realm list's tables, loaded once at start-up from the install: the realm types of
// Cfg_Configs.dbc and the categories (tabs) of the install's region from Cfg_Categories.dbc.

#include <optional>
#include <vector>

#include "korvath/formats/interface/realm_list.hpp"
#include "korvath/platform/system_param.hpp"
#include "lib/game_archives.hpp"

namespace korvath::app::glue_session {

struct RealmTables {
    std::vector<formats::RealmConfigRecord> configs;  // empty until a load succeeds
    // Absent: the table could not be read; present and empty: no row of the region.
    std::optional<std::vector<formats::RealmCategoryRecord>> categories;
};

// Startup, after Open. Without an opened install both do nothing.
void realm_categories_load(platform::ResMut<RealmTables> tables,
                           std::optional<platform::Res<lib::GameArchives>> archives);
void realm_configs_load(platform::ResMut<RealmTables> tables,
                        std::optional<platform::Res<lib::GameArchives>> archives);

}  // namespace korvath::app::glue_session
