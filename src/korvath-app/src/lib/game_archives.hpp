#pragma once
// The install's archive set as a resource of the client's application.

#include <filesystem>
#include <memory>

#include "korvath/core/error.hpp"
#include "korvath/formats/game_data/game_data.hpp"
#include "korvath/platform/fwd.hpp"

namespace korvath::app::lib {

struct GameArchives {
    std::filesystem::path folder;                   // the install's data folder
    std::shared_ptr<const formats::GameData> data;  // read-only, shared with loader threads
};

// Opens the folder's archive set and inserts it as GameArchives; the error carries the chain
// of causes.
Result<void> open_game_archives(platform::App& app, const std::filesystem::path& folder);

}  // namespace korvath::app::lib
