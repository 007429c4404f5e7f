#pragma once
// Ellipsis fits remembered per UI region, so that a text is cut once per change of its text,
// style or region size.

#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "korvath/ui/widgets/handles.hpp"
#include "ui_text/engine/ui_text_engine.hpp"
#include "ui_text/layout/text_measure.hpp"
#include "ui_text/layout/text_style.hpp"

namespace korvath::app::ui_text::layout {

// The one text engine and the mutex every text operation holds.
struct SharedTextEngine {
    std::mutex mutex;
    engine::UiTextEngine engine;
};

inline constexpr size_t kTextFitCacheLimit = 4096;

struct TextFitEntry {
    std::string text;
    TextStyle style;
    float width = 0;
    float height = 0;
    std::optional<std::string> result;
};

struct TextFitCache {
    std::unordered_map<ui::RegionHandle, TextFitEntry> entries;
};

const std::optional<std::string>* text_fit_cache_get(const TextFitCache& cache, ui::RegionHandle region,
                                                     std::string_view text, const TextStyle& style, float width,
                                                     float height);
// Empties the cache first when it is full.
void text_fit_cache_put(TextFitCache& cache, ui::RegionHandle region, std::string_view text, const TextStyle& style,
                        float width, float height, std::optional<std::string> result);

// `text_fit_with_ellipsis` for a region's rectangle, remembered per region; takes the engine's
// mutex itself.
std::optional<std::string> text_fit_cached(SharedTextEngine& shared, TextFitCache& cache, ui::RegionHandle region,
                                           std::string_view text, const TextRect& rect, const TextStyle& style);

}  // namespace korvath::app::ui_text::layout
