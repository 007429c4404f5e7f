#include <unordered_set>

#include "game_data/answering.hpp"
#include "game_data/ascii_space.hpp"
#include "korvath/dbc/utf8.hpp"
#include "korvath/formats/game_data/game_data.hpp"
#include "korvath/formats/game_data/override_table.hpp"

namespace korvath::formats {

std::vector<GameDataListEntry> game_data_list_files(const GameData& data) {
    std::vector<GameDataListEntry> out;
    std::unordered_set<std::string> seen;
    for (const auto& archive : data.archives) {
        auto list = mpq::mpq_read_file(*archive, "(listfile)");
        if (!list) continue;
        const std::string text = dbc::utf8_lossy(std::span<const uint8_t>(*list));
        size_t pos = 0;
        while (pos <= text.size()) {
            size_t end = text.find_first_of("\n\r;", pos);
            if (end == std::string::npos) end = text.size();
            std::string_view piece = detail::ascii_trimmed(std::string_view(text).substr(pos, end - pos));
            pos = end + 1;
            if (piece.empty() || !seen.insert(override_key(piece)).second) continue;
            const mpq::MpqArchivePtr* holder = detail::answering_archive(data, piece);
            if (!holder || mpq::mpq_is_delete_marker(**holder, piece)) continue;
            out.push_back({std::string(piece), mpq::mpq_file_size(**holder, piece).value_or(0)});
        }
    }
    return out;
}

}  // namespace korvath::formats
