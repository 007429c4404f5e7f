#include "korvath/ui/script/message_catalog.hpp"

#include "script/message_catalog_rows.hpp"

namespace korvath::ui {

static_assert(catalog::kRows.size() == kMessageCatalogRows);

std::optional<UiMessageRow> ui_error_key_lookup(std::string_view key) {
    for (size_t i = 0; i < catalog::kRows.size(); ++i) {
        const catalog::Row& row = catalog::kRows[i];
        if (row.key.size() != key.size() || row.key != key) continue;
        return UiMessageRow{
            .key = row.key,
            .sound = row.sound.empty() ? std::nullopt : std::optional(row.sound),
            .position = uint16_t(i),
            .sound_code = row.sound_code,
            .chat_type = row.chat_type,
            .surface = row.surface,
        };
    }
    return std::nullopt;
}

}  // namespace korvath::ui
