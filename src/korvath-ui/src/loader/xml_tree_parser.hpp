#pragma once
// The XML tree parser behind the markup reader: pugixml with text nodes kept as written,
// document type declarations refused, a nesting cap, and the namespace-prefix check pugixml
// lacks (a prefix used outside the scope of its declaration is an error naming it).

#include <cstdint>
#include <expected>
#include <memory>
#include <string_view>
#include <vector>

#include <pugixml.hpp>

#include "korvath/ui/loader/xml_document.hpp"

namespace korvath::ui::loader {

class XmlTree {
public:
    static std::expected<XmlTree, XmlParseError> parse(std::string_view text);

    pugi::xml_node root() const { return document_->document_element(); }
    // 1-based line where the node begins in the parsed text.
    uint32_t line_of(pugi::xml_node node) const;

private:
    std::unique_ptr<pugi::xml_document> document_;
    std::string_view text_;                     // the parsed text; outlives the tree
    mutable std::vector<size_t> line_starts_;  // found on the first line asked for
};

// The local part of a possibly prefixed name.
std::string_view xml_local_name(std::string_view name);

}  // namespace korvath::ui::loader
