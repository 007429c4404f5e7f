// Fits remembered per region: hits skip the layout, changes miss, a full cache starts over.
#include <gtest/gtest.h>

#include "korvath/testing/ttf/ttf_builder.hpp"
#include "ui_text/engine/font_files.hpp"
#include "ui_text/layout/text_fit_cache.hpp"

namespace korvath::app::ui_text::layout {
namespace {

TEST(TextFitCache, RemembersFitsPerRegion) {
    SharedTextEngine shared;
    const auto bytes = korvath::testing::ttf_build(korvath::testing::ttf_sample_font());
    shared.engine.files = engine::FontFileSource{[&](std::string_view) { return std::optional(bytes); }, {}};
    shared.engine.default_font = engine::font_for_path(shared.engine, engine::kDefaultFontPath);
    TextFitCache cache;
    const ui::RegionHandle region{3, 1};
    TextStyle style;  // 12 px: "A" advances 7
    const TextRect narrow = {0, 0, 20, 12};

    const auto cut = text_fit_cached(shared, cache, region, "AAAAAA", narrow, style);
    ASSERT_TRUE(cut);
    EXPECT_EQ(cut->substr(cut->size() - 3), "...");
    const uint64_t shaped = shared.engine.shaped_count;
    shared.engine.glyph_runs.clear();  // a hit measures nothing: an empty engine would fit it all
    EXPECT_EQ(text_fit_cached(shared, cache, region, "AAAAAA", narrow, style), cut);
    EXPECT_EQ(shared.engine.shaped_count, shaped);

    EXPECT_EQ(text_fit_cached(shared, cache, region, "A", narrow, style), std::nullopt);
    EXPECT_EQ(text_fit_cached(shared, cache, region, "AAAAAA", {0, 0, 1, 12}, style), std::nullopt);
    EXPECT_EQ(cache.entries.size(), 1u);

    // 4095 more fill it; the next one empties it first.
    for (uint32_t i = 0; i < kTextFitCacheLimit; ++i) text_fit_cache_put(cache, {i + 10, 0}, "x", style, 5, 5, {});
    EXPECT_EQ(cache.entries.size(), 1u);
}

}  // namespace
}  // namespace korvath::app::ui_text::layout
