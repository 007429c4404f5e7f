#pragma once
// Text split into source lines and coloured segments by the markup parser.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace korvath::app::ui_text::markup {

using Rgba = std::array<float, 4>;
// A hyperlink's target; runs share a link when they hold the same handle.
using LinkHandle = std::shared_ptr<const std::string>;

struct MarkupSegment {
    std::string text;  // UTF-8
    Rgba colour{1, 1, 1, 1};
    LinkHandle link;
    uint32_t placeholders = 0;  // inline images standing before the text
};

using MarkupLine = std::vector<MarkupSegment>;

}  // namespace korvath::app::ui_text::markup
