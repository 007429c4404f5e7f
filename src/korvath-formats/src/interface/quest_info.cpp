#include "korvath/formats/interface/quest_info.hpp"

#include "korvath/formats/tables/typed_table.hpp"

namespace korvath::formats {

Result<QuestTagNames> quest_tag_names_load(const GameData& data) {
    return read_id_name_table(data, "DBFilesClient\\QuestInfo.dbc", 1, 10, "QuestInfo");
}

}  // namespace korvath::formats
