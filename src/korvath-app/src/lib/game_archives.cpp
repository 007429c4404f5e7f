#include "lib/game_archives.hpp"

#include "korvath/platform/app.hpp"

namespace korvath::app::lib {

Result<void> open_game_archives(platform::App& app, const std::filesystem::path& folder) {
    auto data = formats::game_data_open(folder);
    if (!data) return std::unexpected(std::move(data).error());
    app.insert_resource(
        GameArchives{folder, std::make_shared<const formats::GameData>(std::move(*data))});
    return {};
}

}  // namespace korvath::app::lib
