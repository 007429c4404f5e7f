#include "ui_script/reference_ui.hpp"

#include <mutex>

#include <fmt/format.h>

#include "korvath/core/log.hpp"
#include "korvath/formats/game_data/game_data_dir.hpp"

namespace korvath::app::ui_script::reference_ui {

namespace {

struct StatusSlot {
    std::mutex mutex;
    std::optional<ChainStatus> status;
};

StatusSlot& status_slot() {
    static StatusSlot slot;  // process-wide: written once by the build, emptied by the getter
    return slot;
}

const formats::GameData& chain_once() {
    static const std::shared_ptr<const formats::GameData> chain = [] {
        ChainBuild built = reference_ui_chain_build(formats::find_game_data_dir());
        auto& slot = status_slot();
        std::lock_guard lock(slot.mutex);
        slot.status = std::move(built.status);
        return std::move(built.chain);
    }();
    return *chain;
}

}  // namespace

ChainBuild reference_ui_chain_build(const std::optional<std::filesystem::path>& folder) {
    auto empty = std::make_shared<const formats::GameData>();
    if (!folder)
        return {empty,
                ChainStatus{ChainStatusKind::NoClientData,
                            "ui_script: no client data — the stock interface, `ZevirIRO.toc` and "
                            "every file it lists, is absent off the player's install, so its "
                            "windows do not exist and addons that call their globals will raise"}};
    auto opened = formats::game_data_open(*folder);
    if (!opened)
        return {empty, ChainStatus{ChainStatusKind::OpenFailed,
                                   fmt::format("ui_script: opening the patch chain to source the "
                                               "reference UI: {:#}",
                                               opened.error())}};
    return {std::make_shared<const formats::GameData>(std::move(*opened)), std::nullopt};
}

const formats::GameData& ui_patch_chain() {
    const formats::GameData& chain = chain_once();
    std::optional<ChainStatus> status;
    {
        auto& slot = status_slot();
        std::lock_guard lock(slot.mutex);
        status.swap(slot.status);
    }
    if (status) {
        auto& log = korvath::log::logger("korvath_app::ui_script");
        if (status->kind == ChainStatusKind::NoClientData)
            log.warn("{}", status->message);
        else
            log.error("{}", status->message);
    }
    return chain;
}

}  // namespace korvath::app::ui_script::reference_ui
