#include "ui_text/layout/text_fit_cache.hpp"

#include <cmath>

#include "ui_text/layout/text_prepare.hpp"

namespace korvath::app::ui_text::layout {
namespace {

bool same_fit(const TextFitEntry& e, std::string_view text, const TextStyle& style, float width, float height) {
    return e.text == text && std::abs(e.width - width) <= 1e-5f && std::abs(e.height - height) <= 1e-5f &&
           e.style.font == style.font && e.style.font_height == style.font_height &&
           e.style.outline == style.outline && e.style.spacing == style.spacing &&
           e.style.non_space_wrap == style.non_space_wrap && e.style.max_lines == style.max_lines;
}

}  // namespace

const std::optional<std::string>* text_fit_cache_get(const TextFitCache& cache, ui::RegionHandle region,
                                                     std::string_view text, const TextStyle& style, float width,
                                                     float height) {
    auto it = cache.entries.find(region);
    if (it == cache.entries.end() || !same_fit(it->second, text, style, width, height)) return nullptr;
    return &it->second.result;
}

void text_fit_cache_put(TextFitCache& cache, ui::RegionHandle region, std::string_view text, const TextStyle& style,
                        float width, float height, std::optional<std::string> result) {
    if (cache.entries.size() >= kTextFitCacheLimit && !cache.entries.contains(region)) cache.entries.clear();
    cache.entries[region] = {std::string(text), style, width, height, std::move(result)};
}

std::optional<std::string> text_fit_cached(SharedTextEngine& shared, TextFitCache& cache, ui::RegionHandle region,
                                           std::string_view text, const TextRect& rect, const TextStyle& style) {
    const float w = rect[2] - rect[0], h = rect[3] - rect[1];
    if (w <= 1 || (h <= 1 && style.max_lines == 0)) return std::nullopt;
    if (const auto* hit = text_fit_cache_get(cache, region, text, style, w, h)) return *hit;
    std::optional<std::string> result;
    {
        std::lock_guard lock(shared.mutex);
        const LayoutParams params = text_prepare(shared.engine, style, text, ".");
        result = text_fit_with_ellipsis(shared.engine, params, style, text, w, h);
    }
    text_fit_cache_put(cache, region, text, style, w, h, result);
    return result;
}

}  // namespace korvath::app::ui_text::layout
