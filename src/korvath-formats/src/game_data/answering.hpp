#pragma once

#include "korvath/formats/game_data/game_data.hpp"

namespace korvath::formats::detail {

// The highest-priority archive that holds the name (delete markers included), or null.
inline const mpq::MpqArchivePtr* answering_archive(const GameData& data, std::string_view name) {
    for (auto it = data.archives.rbegin(); it != data.archives.rend(); ++it)
        if (mpq::mpq_contains(**it, name)) return &*it;
    return nullptr;
}

}  // namespace korvath::formats::detail
