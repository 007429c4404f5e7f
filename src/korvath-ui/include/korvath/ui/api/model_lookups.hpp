#pragma once
// Lookups of the script API into model records: a quest's item list by its type name and a
// region's paint record, made on first use.

#include <string_view>
#include <vector>

namespace korvath::ui {

// The three item lists of a quest window.
template <typename Item>
struct QuestItemLists {
    std::vector<Item> required;
    std::vector<Item> choice;
    std::vector<Item> reward;
};

// "required", "choice" or "reward" (exact, case matters); null for any other type, after
// which the caller fails with invalid_quest_item_error().
template <typename Item>
const std::vector<Item>* quest_item_list_for_type(const QuestItemLists<Item>& quest, std::string_view type) {
    if (type == "required") return &quest.required;
    if (type == "choice") return &quest.choice;
    if (type == "reward") return &quest.reward;
    return nullptr;
}

// The paint record of a region: the stored one, or a default record stored under the key.
template <typename Map>
typename Map::mapped_type& region_map_insert_default(Map& map, const typename Map::key_type& key) {
    return map.try_emplace(key).first->second;
}

}  // namespace korvath::ui
