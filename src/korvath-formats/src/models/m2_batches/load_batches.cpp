#include "korvath/formats/models/m2_batches.hpp"
#include "korvath/formats/models/model_files.hpp"

namespace korvath::formats {

std::string_view model_texture_folder(std::string_view path) {
    const size_t last = path.find_last_of("/\\");
    if (last == std::string_view::npos || last == 0) return {};
    return path.substr(0, last);
}

Result<std::vector<ModelBatch>> m2_load_batches(const GameData& data, std::string_view path,
                                                ReplaceableNames replaceable_names) {
    const std::string normalised = model_path_to_m2(path);
    auto bytes = game_data_read_file(data, normalised);
    if (!bytes) {
        Error e = std::move(bytes.error());
        e.context(fmt::format("reading M2 {}", normalised));
        return fail(std::move(e));
    }
    auto batches = m2_build_batches(*bytes, model_texture_folder(normalised), replaceable_names);
    if (!batches) {
        Error e = std::move(batches.error());
        e.context(fmt::format("parsing M2 {}", normalised));
        return fail(std::move(e));
    }
    return batches;
}

Result<std::vector<ModelBatch>> m2_batches_load_default(const GameData& data, std::string_view path) {
    return m2_load_batches(data, path, {});
}

}  // namespace korvath::formats
