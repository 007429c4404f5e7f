#include "korvath/ui/api/pair_cursors.hpp"

#include "korvath/ui/text_readings.hpp"

namespace korvath::ui {

std::optional<std::string> binding_keys_next(std::span<const TextPair>& cursor, std::string_view command) {
    while (!cursor.empty()) {
        const TextPair& pair = cursor.front();
        cursor = cursor.subspan(1);
        if (equal_ignoring_ascii_case(pair.second, command)) return pair.first;
    }
    return std::nullopt;
}

std::optional<TextPair> inherited_attributes_next(std::span<const TextPair>& cursor) {
    while (!cursor.empty()) {
        const TextPair& pair = cursor.front();
        cursor = cursor.subspan(1);
        if (equal_ignoring_ascii_case(pair.first, "id") || equal_ignoring_ascii_case(pair.first, "name")) continue;
        return pair;
    }
    return std::nullopt;
}

}  // namespace korvath::ui
