#include "items/enchant_first_log.hpp"

#include <fmt/ranges.h>

#include "korvath/core/log.hpp"

namespace korvath::app::items {

void enchant_first_log(FirstLogSite& site, std::span<const uint32_t> entries) {
    if (!site.first()) return;
    log::logger("korvath_app::items").info("item enchant: {} (the first resolved this session)", entries);
}

}  // namespace korvath::app::items
