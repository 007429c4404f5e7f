#include "korvath/formats/models/anim.hpp"
#include "korvath/formats/models/model_files.hpp"
#include "korvath/formats/world/sky_light.hpp"

namespace korvath::formats {

Result<std::unordered_map<uint16_t, StandRootRotation>> sky_model_root_rotations_read(
    const GameData& data, std::string_view model_path) {
    const std::string path = model_path_to_m2(model_path);
    auto bytes = KORVATH_TRY_CTX(game_data_read_file(data, path), fmt::format("reading M2 {}", path));
    return stand_root_rotations(bytes);
}

}  // namespace korvath::formats
