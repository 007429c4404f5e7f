// Line breaking with warm glyph runs: 128 source lines of 255 bytes of words and spaces,
// wrapped at 300 px. The time per character is the figure to watch (goal: under 1 us).
#include <benchmark/benchmark.h>

#include <limits>
#include <string>
#include <vector>

#include "ui_text/layout/wrap_lines.hpp"

namespace {

using namespace korvath::app::ui_text;

void BM_WrapLines(benchmark::State& state) {
    engine::UiTextEngine eng;
    eng.fonts.resize(1);
    for (uint32_t cp = 32; cp < 127; ++cp) {
        eng.glyph_runs[{0, 12, cp}] = {engine::GlyphPiece{cp == ' ' ? 3.0f : 6.0f, 5, 0, {}, 0}};
    }
    std::vector<markup::MarkupLine> lines;
    size_t chars = 0;
    for (int l = 0; l < 128; ++l) {
        std::string text;
        for (uint32_t i = 0; text.size() < 255; ++i) {
            text.push_back(i % 7 == 6 ? ' ' : static_cast<char>('a' + (i * 5 + l) % 26));
        }
        text.resize(255);
        chars += text.size();
        lines.push_back({{text, {1, 1, 1, 1}, nullptr, 0, 0, 0, {}}});
    }
    const layout::LayoutParams params = layout::layout_params_from(layout::TextStyle{}, 1.0f, 0, 12);
    for (auto _ : state) {
        auto result = layout::wrap_lines(eng, params, lines, true, 300, std::numeric_limits<uint64_t>::max());
        benchmark::DoNotOptimize(result);
    }
    // Seconds per character, printed with its SI prefix (ns).
    state.counters["per_char"] = benchmark::Counter(
        static_cast<double>(chars), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_WrapLines);

}  // namespace
