#pragma once
// The talent tables: TalentTab (the trees) and Talent (their talents), with SpellIcon paths.

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "korvath/formats/game_data/game_data.hpp"

namespace korvath::formats {

struct TalentTabRecord {
    std::string name;
    std::string background;
    std::optional<std::string> icon;
    uint32_t id = 0;
    uint32_t race_mask = 0;
    uint32_t class_mask = 0;
};

struct TalentRecord {
    uint32_t id = 0, tab = 0, tier = 0, column = 0;
    std::array<uint32_t, 5> rank_spells{};
    uint32_t prereq_talent = 0, prereq_rank = 0, required_spell = 0;
    bool flag = false;
};

struct TalentCatalog {
    std::vector<TalentTabRecord> tabs;  // file order
    std::unordered_map<uint32_t, std::vector<TalentRecord>> talents;  // by tab, file order
};

Result<TalentCatalog> talent_catalog_load(const GameData& data);

std::vector<const TalentTabRecord*> talent_tabs_for(const TalentCatalog& c, uint8_t race, uint8_t cls);
std::span<const TalentRecord> talent_tab_talents(const TalentCatalog& c, uint32_t tab);
size_t talent_count(const TalentCatalog& c);
const TalentRecord* talent_find(const TalentCatalog& c, uint32_t tab, uint32_t talent);

// Ranks with a spell before the first gap (0 to 5).
uint32_t talent_rank_count(const TalentRecord& talent);

}  // namespace korvath::formats
