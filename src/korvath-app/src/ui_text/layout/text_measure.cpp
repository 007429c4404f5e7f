#include "ui_text/layout/text_measure.hpp"

#include <algorithm>
#include <cmath>

#include "korvath/ui/markup/inline_markup.hpp"

#include "ui_text/layout/line_pen.hpp"
#include "ui_text/layout/utf8_chars.hpp"
#include "ui_text/markup/markup_parse.hpp"
#include "ui_text/markup/markup_visible.hpp"

namespace korvath::app::ui_text::layout {
namespace {

constexpr markup::Rgba kWhite = {1, 1, 1, 1};

std::vector<uint32_t> code_points_of(std::string_view text) {
    std::vector<uint32_t> out;
    for (size_t pos = 0; pos < text.size();) out.push_back(utf8_next(text, pos));
    return out;
}

float block_height(const LayoutParams& params, uint64_t lines) {
    if (lines == 0) return 0;
    const auto n = static_cast<float>(lines);
    return n * params.line_height + (n - 1) * params.line_gap;
}

}  // namespace

float text_line_total(const engine::UiTextEngine& engine, const LayoutParams& params,
                      std::span<const uint32_t> code_points) {
    LinePen pen(engine, params);
    for (uint32_t cp : code_points) pen.feed(cp);
    return pen.right_edge(-1);
}

float wrapped_line_width(const engine::UiTextEngine& engine, const LayoutParams& params,
                         std::span<const TextRun> runs, int32_t break_char) {
    LinePen pen(engine, params);
    for (const auto& run : runs) {
        for (size_t pos = 0; pos < run.text.size();) pen.feed(utf8_next(run.text, pos));
    }
    return (pen.right_edge(break_char) + params.right_extra) / engine.ui_scale;
}

float text_widest_line(const engine::UiTextEngine& engine, const LayoutParams& params, std::string_view text) {
    float widest = 0;
    for (const auto& line : markup::markup_lines(text, kWhite)) {
        std::vector<uint32_t> cps;
        for (const auto& seg : line) {
            for (size_t pos = 0; pos < seg.text.size();) cps.push_back(utf8_next(seg.text, pos));
        }
        widest = std::max(widest, text_line_total(engine, params, cps) + params.right_extra);
    }
    return widest / engine.ui_scale;
}

BlockSize text_measure_block(const engine::UiTextEngine& engine, const LayoutParams& params, std::string_view text,
                             bool wrap, bool non_space_wrap, float wrap_width) {
    const auto lines = markup::markup_lines(text, kWhite);
    if (wrap && wrap_width > 1) {
        const auto wrapped = wrap_lines(engine, params, lines, non_space_wrap, wrap_width, UINT64_MAX);
        float width = 0;
        for (const auto& line : wrapped.lines)
            width = std::max(width, wrapped_line_width(engine, params, line.runs, line.break_char));
        return {width, block_height(params, wrapped.lines.size())};
    }
    return {text_widest_line(engine, params, text), block_height(params, lines.size())};
}

float text_block_height(const LayoutParams& params, std::string_view text) {
    return block_height(params, markup::markup_lines(text, kWhite).size());
}

JustifiedPosition text_justify_in_rect(const engine::UiTextEngine& engine, const LayoutParams& params,
                                       std::string_view text, const TextRect& rect, int justify_h, int justify_v) {
    const auto [left, top, right, bottom] = rect;
    JustifiedPosition at{left, top, params.line_height};
    if (justify_h != 0) {
        const float w = (params.right_extra + text_line_total(engine, params, code_points_of(text))) / engine.ui_scale;
        at.x = justify_h == 1 ? left + std::max(0.0f, (right - left - w) * 0.5f) : right - w;
    }
    const float height = bottom - top;
    if (height > 1.1920929e-7f) {
        const float offset = justify_v == 0 ? 0.0f : justify_v == 1 ? (height - at.line_height) * 0.5f
                                                                    : height - at.line_height;
        at.y = std::ceil(top + offset - 0.5f) + 1;
    }
    return at;
}

std::vector<float> text_caret_offsets(const engine::UiTextEngine& engine, const LayoutParams& params,
                                      std::string_view text) {
    std::vector<float> carets(text.size() + 1, 0.0f);
    const auto visible = markup::markup_visible_offsets(text);
    if (visible.text.empty()) return carets;
    struct Char {
        size_t next_source;  // where the following visible character starts in the source
        size_t pieces_end;   // one past its last piece
    };
    LinePen pen(engine, params);
    std::vector<const engine::GlyphPiece*> pieces;
    std::vector<Char> chars;
    for (size_t pos = 0; pos < visible.text.size();) {
        const uint32_t cp = utf8_next(visible.text, pos);
        if (const auto* run = pen.run(cp)) {
            for (const auto& piece : *run) pieces.push_back(&piece);
        }
        chars.push_back({pos < visible.sources.size() ? visible.sources[pos] : text.size(), pieces.size()});
    }
    std::vector<bool> marked(carets.size(), false);
    marked[0] = true;
    float x = 0;
    size_t piece = 0;
    for (const Char& c : chars) {
        for (; piece < c.pieces_end; ++piece)
            x += pen.step(*pieces[piece], piece + 1 < pieces.size() ? pieces[piece + 1] : nullptr);
        carets[c.next_source] = x / engine.ui_scale;
        marked[c.next_source] = true;
    }
    for (size_t i = 1; i < carets.size(); ++i) {
        if (!marked[i]) carets[i] = carets[i - 1];
    }
    return carets;
}

LineStarts text_line_starts(const engine::UiTextEngine& engine, const LayoutParams& params, std::string_view text,
                            bool non_space_wrap, float wrap_width) {
    // Where each source line starts: after every line break code.
    std::vector<uint64_t> source_starts = {0};
    for (size_t pos = 0; pos < text.size();) {
        const auto token = *ui::markup::markup_scan_token(text, pos);
        pos += token.length;
        if (token.kind == ui::markup::MarkupTokenKind::Newline) source_starts.push_back(pos);
    }
    LineStarts out{{}, params.line_height + params.line_gap};
    std::vector<uint64_t> starts;
    if (wrap_width > 1) {
        const auto lines = markup::markup_parse_lines(text, kWhite);
        const auto items = text_items(lines);
        for (const auto& line : wrap_lines(engine, params, lines, non_space_wrap, wrap_width, UINT64_MAX).lines) {
            const TextItem& item = items[line.start];
            starts.push_back(item.segment < 0 ? source_starts[item.line] : item.source);
        }
    } else {
        starts = source_starts;
    }
    for (uint64_t s : starts) {
        if (s < text.size()) out.starts.push_back(s);
    }
    if (!text.empty() && text.back() == '\n') out.starts.push_back(text.size());
    if (out.starts.empty()) out.starts.push_back(0);
    return out;
}

uint64_t text_line_count(const engine::UiTextEngine& engine, const LayoutParams& params, std::string_view text,
                         uint64_t max_lines, bool non_space_wrap, float wrap_width) {
    const auto lines = markup::markup_lines(text, kWhite);
    if (wrap_width <= 1) return std::min<uint64_t>(max_lines, lines.size());
    const auto wrapped = wrap_lines(engine, params, lines, non_space_wrap, wrap_width, max_lines);
    if (wrapped.stopped) return max_lines;
    if (!non_space_wrap && std::any_of(wrapped.lines.begin(), wrapped.lines.end(),
                                       [](const WrappedLine& l) { return l.forced && l.more; }))
        return max_lines;
    return wrapped.lines.size();
}

std::optional<std::string> text_fit_with_ellipsis(const engine::UiTextEngine& engine, const LayoutParams& params,
                                                  const TextStyle& style, std::string_view text, float wrap_width,
                                                  float box_height) {
    const float step = params.line_height + params.line_gap;
    if (style.max_lines > 0) box_height = static_cast<float>(style.max_lines) * step;
    const float lines = std::floor((std::max(box_height, step) + params.line_gap + 0.25f) / step);
    const uint64_t allowed = lines > 0 ? static_cast<uint64_t>(lines) : 0;
    auto fits = [&](std::string_view candidate) {
        return text_line_count(engine, params, candidate, allowed + 1, style.non_space_wrap, wrap_width) <= allowed;
    };
    if (fits(text)) return std::nullopt;
    std::string candidate;
    for (size_t p = text.size(); p-- > 0;) {
        if ((static_cast<uint8_t>(text[p]) & 0xC0) == 0x80) continue;  // inside a character
        candidate.assign(text.substr(0, p));
        candidate += "...";
        if (fits(candidate)) return candidate;
    }
    return std::string("...");
}

}  // namespace korvath::app::ui_text::layout
