#pragma once
// Text split into source lines of runs by the markup parser: each run a stretch of visible
// text with one colour and at most one hyperlink.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace korvath::app::ui_text::markup {

using Rgba = std::array<float, 4>;

struct MarkupLink {
    std::string payload;  // between the opening code and its first closing code
    std::string text;     // the link's whole markup
};

// Runs share a link when they hold the same handle.
using LinkHandle = std::shared_ptr<const MarkupLink>;

struct MarkupSegment {
    std::string text;  // UTF-8, markup removed
    Rgba colour{1, 1, 1, 1};
    LinkHandle link;
    uint32_t placeholders = 0;  // inline images standing before the text
    uint32_t codes = 0;         // markup codes absorbed since the previous run ended
    uint64_t source = 0;        // offset in the source text of the run's first byte
    std::vector<uint32_t> escaped_pipes;  // bytes of `text` that stand for "||" in the source
};

using MarkupLine = std::vector<MarkupSegment>;

}  // namespace korvath::app::ui_text::markup
