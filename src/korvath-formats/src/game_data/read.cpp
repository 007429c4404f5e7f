#include "game_data/answering.hpp"
#include "game_data/read_trace.hpp"
#include "korvath/formats/game_data/game_data.hpp"
#include "korvath/formats/game_data/override_table.hpp"

namespace korvath::formats {

using detail::answering_archive;

Result<mpq::MpqArchivePtr> game_data_find_archive(const GameData& data, std::string_view name) {
    const mpq::MpqArchivePtr* archive = answering_archive(data, name);
    if (!archive)
        return fail(game_data_error_kind(GameDataErrorCode::NotInPatchChain),
                    "file not in patch chain: {}", name);
    if (mpq::mpq_is_delete_marker(**archive, name))
        return fail(game_data_error_kind(GameDataErrorCode::DeletedFromPatchChain),
                    "file deleted from patch chain: {} (tombstoned by {})", name,
                    (*archive)->path.string());
    detail::read_trace_record(name);
    return *archive;
}

Result<std::vector<uint8_t>> game_data_read_file(const GameData& data, std::string_view name) {
    if (auto patched = game_data_override_get(name)) return std::move(*patched);
    auto archive = KORVATH_TRY(game_data_find_archive(data, name));
    auto bytes = mpq::mpq_read_file(*archive, name);
    if (!bytes)
        return std::unexpected(std::move(bytes).error().context(
            fmt::format("reading {} from {}", name, archive->path.string())));
    return std::move(*bytes);
}

bool game_data_has_file(const GameData& data, std::string_view name) {
    const mpq::MpqArchivePtr* archive = answering_archive(data, name);
    return archive && !mpq::mpq_is_delete_marker(**archive, name);
}

}  // namespace korvath::formats
