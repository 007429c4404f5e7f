#include "ui_text/markup/markup_parse.hpp"

#include <optional>
#include <string>
#include <utility>

#include "korvath/ui/markup/inline_markup.hpp"

namespace korvath::app::ui_text::markup {
namespace {

struct OpenLink {
    std::string payload;
    std::string display;
    std::vector<std::pair<size_t, size_t>> runs;  // (line, run) flushed while it was open
};

class Parser {
public:
    explicit Parser(const Rgba& default_colour) : default_(default_colour), colour_(default_colour) {
        lines_.emplace_back();
    }

    void feed(std::string_view text) {
        using ui::markup::MarkupTokenKind;
        for (size_t pos = 0; pos < text.size();) {
            const auto t = *ui::markup::markup_scan_token(text, pos);
            switch (t.kind) {
                case MarkupTokenKind::Char:
                    add_text(text.substr(pos, t.length), pos);
                    break;
                case MarkupTokenKind::EscapedPipe:
                    pipes_.push_back(static_cast<uint32_t>(pending_.size()));
                    add_text("|", pos);
                    break;
                case MarkupTokenKind::ColorStart:
                    flush();
                    colour_ = {static_cast<float>((t.value >> 16) & 0xFF) / 255.0f,
                               static_cast<float>((t.value >> 8) & 0xFF) / 255.0f,
                               static_cast<float>(t.value & 0xFF) / 255.0f, colour_[3]};
                    ++codes_;
                    break;
                case MarkupTokenKind::ColorReset:
                    flush();
                    colour_ = default_;
                    ++codes_;
                    break;
                case MarkupTokenKind::Newline:
                    end_line();
                    lines_.emplace_back();
                    break;
                case MarkupTokenKind::LinkStart:
                    flush();
                    link_ = OpenLink{std::string(t.link), {}, {}};
                    ++codes_;
                    break;
                case MarkupTokenKind::LinkEnd:
                    flush();
                    ++codes_;
                    close_link();
                    break;
            }
            pos += t.length;
        }
    }

    std::vector<MarkupLine> finish() {
        end_line();
        return std::move(lines_);
    }

private:
    void add_text(std::string_view s, size_t source) {
        if (pending_.empty()) source_ = source;
        pending_ += s;
        if (link_) link_->display += s;
    }

    void flush() {
        if (pending_.empty()) return;
        auto& line = lines_.back();
        line.push_back({std::move(pending_), colour_, nullptr, 0, codes_, source_, std::move(pipes_)});
        pipes_.clear();
        if (link_) link_->runs.emplace_back(lines_.size() - 1, line.size() - 1);
        pending_.clear();
        codes_ = 0;
    }

    void end_line() {
        if (pending_.empty() && codes_ != 0) lines_.back().push_back({{}, colour_, nullptr, 0, codes_, 0, {}});
        flush();
        codes_ = 0;
    }

    void close_link() {
        if (!link_) return;
        auto link = std::make_shared<const MarkupLink>(
            MarkupLink{link_->payload, "|H" + link_->payload + "|h" + link_->display + "|h"});
        for (auto [l, r] : link_->runs) lines_[l][r].link = link;
        link_.reset();
    }

    Rgba default_;
    Rgba colour_;
    std::string pending_;
    size_t source_ = 0;
    std::vector<uint32_t> pipes_;
    uint32_t codes_ = 0;
    std::optional<OpenLink> link_;
    std::vector<MarkupLine> lines_;
};

bool line_is_empty(const MarkupLine& line) {
    for (const auto& seg : line) {
        if (!seg.text.empty() || seg.codes != 0) return false;
    }
    return true;
}

}  // namespace

std::vector<MarkupLine> markup_parse_lines(std::string_view text, const Rgba& default_colour) {
    Parser parser(default_colour);
    parser.feed(text);
    return parser.finish();
}

std::vector<MarkupLine> markup_parse(std::string_view text, const Rgba& default_colour) {
    if (text.empty()) return {};
    auto lines = markup_parse_lines(text, default_colour);
    if (lines.size() >= 2 && line_is_empty(lines.back())) lines.pop_back();
    return lines;
}

}  // namespace korvath::app::ui_text::markup
