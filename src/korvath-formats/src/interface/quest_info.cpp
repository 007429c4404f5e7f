#include "korvath/formats/interface/quest_info.hpp"

#include "tables/named_rows.hpp"

namespace korvath::formats {

Result<QuestTagNames> quest_tag_names_load(const GameData& data) {
    QuestTagNames names;
    KORVATH_TRY(detail::named_rows_load(
        data, "QuestInfo", [&](uint32_t id, std::string n) { names.insert_or_assign(id, std::move(n)); }));
    return names;
}

}  // namespace korvath::formats
