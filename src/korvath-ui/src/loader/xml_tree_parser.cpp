#include "loader/xml_tree_parser.hpp"

#include <algorithm>
#include <string>
#include <utility>

namespace korvath::ui::loader {
namespace {

constexpr unsigned kParseOptions = pugi::parse_default | pugi::parse_ws_pcdata | pugi::parse_doctype;

std::string_view prefix_of(std::string_view name) {
    const size_t colon = name.find(':');
    return colon == std::string_view::npos ? std::string_view{} : name.substr(0, colon);
}

size_t offset_of(pugi::xml_node node) { return static_cast<size_t>(std::max<ptrdiff_t>(node.offset_debug(), 0)); }

// Walks the elements in document order with the declared prefixes in scope, refusing an
// undeclared prefix, a document type declaration, a second root and nesting past the cap.
std::expected<void, XmlParseError> check_tree(const pugi::xml_document& document) {
    size_t roots = 0;
    for (pugi::xml_node top : document.children()) {
        if (top.type() == pugi::node_doctype) return std::unexpected(XmlParseError{XmlErrorKind::Doctype, offset_of(top), {}});
        if (top.type() == pugi::node_element && ++roots > 1) {
            return std::unexpected(XmlParseError{XmlErrorKind::ManyRoots, offset_of(top), {}});
        }
    }
    struct Visit {
        pugi::xml_node node;
        size_t depth;
        size_t scope_size;  // prefixes declared by the ancestors
    };
    std::vector<std::string_view> scope;
    std::vector<Visit> stack{{document.document_element(), 1, 0}};
    while (!stack.empty()) {
        const Visit visit = stack.back();
        stack.pop_back();
        if (visit.depth > kMaxXmlDepth) {
            return std::unexpected(XmlParseError{XmlErrorKind::TooDeep, offset_of(visit.node), {}});
        }
        scope.resize(visit.scope_size);
        for (pugi::xml_attribute attribute : visit.node.attributes()) {
            const std::string_view name = attribute.name();
            if (prefix_of(name) == "xmlns") scope.push_back(name.substr(6));
        }
        const auto declared = [&](std::string_view prefix) {
            return prefix.empty() || prefix == "xml" || prefix == "xmlns" ||
                   std::find(scope.begin(), scope.end(), prefix) != scope.end();
        };
        std::string_view prefix = prefix_of(visit.node.name());
        for (auto attribute = visit.node.first_attribute(); declared(prefix) && attribute;
             attribute = attribute.next_attribute()) {
            prefix = prefix_of(attribute.name());
        }
        if (!declared(prefix)) {
            return std::unexpected(XmlParseError{XmlErrorKind::UnknownPrefix, offset_of(visit.node), std::string(prefix)});
        }
        // Children go on in reverse so they come off the stack in document order.
        for (pugi::xml_node child = visit.node.last_child(); child; child = child.previous_sibling()) {
            if (child.type() == pugi::node_element) stack.push_back({child, visit.depth + 1, scope.size()});
        }
    }
    return {};
}

}  // namespace

std::string_view xml_local_name(std::string_view name) {
    const size_t colon = name.find(':');
    return colon == std::string_view::npos ? name : name.substr(colon + 1);
}

std::expected<XmlTree, XmlParseError> XmlTree::parse(std::string_view text) {
    XmlTree tree;
    tree.document_ = std::make_unique<pugi::xml_document>();
    const pugi::xml_parse_result result =
        tree.document_->load_buffer(text.data(), text.size(), kParseOptions, pugi::encoding_utf8);
    if (result.status == pugi::status_no_document_element) {
        return std::unexpected(XmlParseError{XmlErrorKind::NoRootElement, text.size(), {}});
    }
    if (!result) {
        return std::unexpected(
            XmlParseError{XmlErrorKind::Syntax, static_cast<size_t>(std::max<ptrdiff_t>(result.offset, 0)), result.description()});
    }
    if (auto checked = check_tree(*tree.document_); !checked) return std::unexpected(std::move(checked.error()));
    tree.text_ = text;
    return tree;
}

uint32_t XmlTree::line_of(pugi::xml_node node) const {
    if (line_starts_.empty()) {
        line_starts_.push_back(0);
        for (size_t at = text_.find('\n'); at != std::string_view::npos; at = text_.find('\n', at + 1)) {
            line_starts_.push_back(at + 1);
        }
    }
    const size_t offset = offset_of(node);
    const auto after = std::upper_bound(line_starts_.begin(), line_starts_.end(), offset);
    return static_cast<uint32_t>(after - line_starts_.begin());
}

}  // namespace korvath::ui::loader
