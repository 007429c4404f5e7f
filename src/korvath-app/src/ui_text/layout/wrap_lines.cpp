#include "ui_text/layout/wrap_lines.hpp"

#include <cmath>
#include <optional>

#include "ui_text/layout/break_rules.hpp"
#include "ui_text/layout/line_pen.hpp"
#include "ui_text/layout/utf8_chars.hpp"

namespace korvath::app::ui_text::layout {

std::vector<TextItem> text_items(std::span<const markup::MarkupLine> lines) {
    std::vector<TextItem> items;
    for (size_t l = 0; l < lines.size(); ++l) {
        const auto line = static_cast<uint32_t>(l);
        for (size_t s = 0; s < lines[l].size(); ++s) {
            const auto& seg = lines[l][s];
            const auto segment = static_cast<int32_t>(s);
            items.insert(items.end(), seg.placeholders, TextItem{0, line, segment, seg.source});
            size_t pipes = 0;
            for (size_t pos = 0; pos < seg.text.size();) {
                while (pipes < seg.escaped_pipes.size() && seg.escaped_pipes[pipes] < pos) ++pipes;
                const uint64_t source = seg.source + pos + pipes;
                items.push_back({utf8_next(seg.text, pos), line, segment, source});
            }
        }
        items.push_back({10, line, -1, 0});
    }
    return items;
}

std::vector<TextRun> line_runs_collect(std::span<const markup::MarkupLine> lines, std::span<const TextItem> items,
                                       uint64_t from, uint64_t to) {
    std::vector<TextRun> runs;
    for (uint64_t i = from; i < to && i < items.size(); ++i) {
        const TextItem& item = items[i];
        if (item.code_point == 0 || item.segment < 0) continue;
        const auto& seg = lines[item.line][static_cast<size_t>(item.segment)];
        if (runs.empty() || runs.back().colour != seg.colour || runs.back().link != seg.link)
            runs.push_back({{}, seg.colour, seg.link});
        utf8_append(runs.back().text, item.code_point);
    }
    return runs;
}

WrapResult wrap_lines(const engine::UiTextEngine& engine, const LayoutParams& params,
                      std::span<const markup::MarkupLine> lines, bool non_space_wrap, float wrap_width,
                      uint64_t max_lines) {
    const std::vector<TextItem> items = text_items(lines);
    const uint64_t n = items.size();
    const float wrap_px = std::ceil(wrap_width * engine.ui_scale);
    auto code_at = [&](uint64_t i) { return i < n ? static_cast<int32_t>(items[i].code_point) : -1; };

    WrapResult result;
    LinePen pen(engine, params);
    bool may_record = true;
    uint64_t start = 0;
    while (result.lines.size() < max_lines && start < n) {
        pen.reset();
        std::optional<uint32_t> previous;
        bool recorded = false;
        uint64_t recorded_at = 0;
        for (uint64_t i = start;; ++i) {
            const uint32_t cp = i < n ? items[i].code_point : 10;
            if (cp == 10) {
                result.lines.push_back({line_runs_collect(lines, items, start, i), start, -1, false, i + 1 < n});
                start = i + 1;
                break;
            }
            if (!pen.feed(cp)) continue;
            if (break_before(previous, cp)) {
                if (recorded || may_record) {
                    recorded = true;
                    recorded_at = i;
                }
                may_record = true;
            }
            previous = cp;
            uint64_t j = i + 1;
            while (j < n && items[j].code_point == 0) ++j;
            const int32_t next = j >= n || items[j].code_point == 10 ? -1 : static_cast<int32_t>(items[j].code_point);
            if (pen.right_edge(next) + params.right_extra <= wrap_px) continue;

            const bool forced = !recorded;
            const uint64_t at = forced ? i : recorded_at;
            if (forced) may_record = non_space_wrap;
            uint64_t next_start = at;
            while (next_start < n && items[next_start].code_point != 0 && break_whitespace(items[next_start].code_point))
                ++next_start;
            if (at == start) {
                if (next_start == at) {
                    result.stopped = true;
                    result.stop_index = start;
                    return result;
                }
                result.lines.push_back({{}, start, code_at(at), forced, next_start < n});
            } else {
                result.lines.push_back(
                    {line_runs_collect(lines, items, start, at), start, code_at(at), forced, next_start < n});
            }
            start = next_start;
            break;
        }
    }
    return result;
}

}  // namespace korvath::app::ui_text::layout
