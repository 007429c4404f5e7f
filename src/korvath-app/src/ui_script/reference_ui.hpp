#pragma once
// The patch chain the reference interface files are sourced from: built once per process from
// the install's data folder. Its status (why the chain is empty) is reported once.

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "korvath/formats/game_data/game_data.hpp"

namespace korvath::app::ui_script::reference_ui {

enum class ChainStatusKind { NoClientData, OpenFailed };

struct ChainStatus {
    ChainStatusKind kind;
    std::string message;
};

struct ChainBuild {
    std::shared_ptr<const formats::GameData> chain;  // no archives when it could not be opened
    std::optional<ChainStatus> status;               // none when the chain opened
};

// The chain of the folder's archives; "no client data" without a folder, "open failed" with
// the archive error's chain of causes when they do not open.
ChainBuild reference_ui_chain_build(const std::optional<std::filesystem::path>& folder);

// The process-wide chain, built from find_game_data_dir() at the first request. Each request
// takes the stored status out and logs it (no client data: a warning; open failed: an error),
// so a status is logged once.
const formats::GameData& ui_patch_chain();

}  // namespace korvath::app::ui_script::reference_ui
