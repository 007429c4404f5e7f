#include "korvath/ui/loader/xml_document.hpp"

#include <algorithm>
#include <fmt/format.h>

#include "korvath/ui/text_readings.hpp"
#include "loader/xml_tree_parser.hpp"

namespace korvath::ui::loader {
namespace {

constexpr size_t kMaxPrefixRepairs = 8;

bool is_text(pugi::xml_node node) {
    return node.type() == pugi::node_pcdata || node.type() == pugi::node_cdata;
}

std::string direct_text(pugi::xml_node node) {
    std::string text;
    for (pugi::xml_node child : node.children()) {
        if (is_text(child)) text += child.value();
    }
    return text;
}

// Copies the element and its descendants with an explicit stack, one pass over each
// element's children for its text and its element children. Each element's children are
// sized before any is visited, so the pointers on the stack stay valid.
XmlElement element_from_node(pugi::xml_node root) {
    XmlElement top;
    std::vector<std::pair<pugi::xml_node, XmlElement*>> stack{{root, &top}};
    std::vector<pugi::xml_node> kids;
    while (!stack.empty()) {
        auto [node, element] = stack.back();
        stack.pop_back();
        element->name = xml_local_name(node.name());
        size_t attribute_count = 0;
        for (pugi::xml_attribute a = node.first_attribute(); a; a = a.next_attribute()) ++attribute_count;
        element->attributes.reserve(attribute_count);
        for (pugi::xml_attribute a = node.first_attribute(); a; a = a.next_attribute()) {
            const std::string_view name = a.name();
            if (name.find(':') != std::string_view::npos || name == "xmlns") continue;
            element->attributes.emplace_back(name, a.value());
        }
        kids.clear();
        for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling()) {
            const pugi::xml_node_type type = child.type();
            if (type == pugi::node_element) {
                kids.push_back(child);
            } else if (type == pugi::node_pcdata || type == pugi::node_cdata) {
                element->text += child.value();
            }
        }
        element->children.resize(kids.size());
        for (size_t i = kids.size(); i-- > 0;) stack.emplace_back(kids[i], &element->children[i]);
    }
    return top;
}

std::optional<std::string> file_attribute(pugi::xml_node node) {
    for (pugi::xml_attribute attribute : node.attributes()) {
        const std::string_view name = attribute.name();
        if (name.find(':') == std::string_view::npos && equal_ignoring_ascii_case(name, "file")) {
            return std::string(attribute.value());
        }
    }
    return std::nullopt;
}

// The line of the first text node among the descendants, or of the node itself.
uint32_t first_text_line(const XmlTree& tree, pugi::xml_node node) {
    const pugi::xml_node text = node.find_node(is_text);
    return tree.line_of(text ? text : node);
}

UiItem classify(pugi::xml_node node, std::vector<std::string>& warnings) {
    XmlElement element = element_from_node(node);
    if (equal_ignoring_ascii_case(element.name, "Font")) {
        if (!element.attribute("name")) warnings.emplace_back("<Font> without a name attribute");
        return FontItem{std::move(element)};
    }
    const std::string* virtual_flag = element.attribute("virtual");
    if (virtual_flag && equal_ignoring_ascii_case(*virtual_flag, "true")) return TemplateItem{std::move(element)};
    return ElementItem{std::move(element)};
}

std::expected<XmlTree, XmlParseError> parse_repairing(std::string_view text, std::string& repaired) {
    auto tree = XmlTree::parse(text);
    if (tree || tree.error().kind != XmlErrorKind::UnknownPrefix) return tree;
    repaired = xml_declare_undeclared_prefixes(text);
    return XmlTree::parse(repaired);
}

// Where the first start tag's closing ">" (or "/>") is, or npos.
size_t first_start_tag_end(std::string_view text) {
    size_t pos = 0;
    while (true) {
        pos = text.find('<', pos);
        if (pos == std::string_view::npos) return pos;
        const std::string_view rest = text.substr(pos);
        std::string_view closer;
        if (rest.starts_with("<?")) {
            closer = "?>";
        } else if (rest.starts_with("<!--")) {
            closer = "-->";
        } else if (rest.starts_with("<!")) {
            closer = ">";
        } else {
            break;
        }
        const size_t end = text.find(closer, pos + 2);
        if (end == std::string_view::npos) return end;
        pos = end + closer.size();
    }
    for (size_t i = pos + 1; i < text.size(); ++i) {
        if (text[i] == '"' || text[i] == '\'') {
            i = text.find(text[i], i + 1);
            if (i == std::string_view::npos) return i;
        } else if (text[i] == '>') {
            return text[i - 1] == '/' && i - 1 > pos ? i - 1 : i;
        }
    }
    return std::string_view::npos;
}

}  // namespace

const std::string* XmlElement::attribute(std::string_view key) const {
    for (const auto& [name, value] : attributes) {
        if (equal_ignoring_ascii_case(name, key)) return &value;
    }
    return nullptr;
}

const XmlElement* XmlElement::child(std::string_view key) const {
    for (const XmlElement& element : children) {
        if (equal_ignoring_ascii_case(element.name, key)) return &element;
    }
    return nullptr;
}

std::string XmlParseError::describe() const {
    switch (kind) {
        case XmlErrorKind::Syntax: return fmt::format("{} at byte {}", detail, offset);
        case XmlErrorKind::NoRootElement: return "no root element";
        case XmlErrorKind::Doctype: return fmt::format("document type declarations are not allowed (byte {})", offset);
        case XmlErrorKind::UnknownPrefix: return fmt::format("unknown namespace prefix '{}' at byte {}", detail, offset);
        case XmlErrorKind::TooDeep:
            return fmt::format("elements nested deeper than {} at byte {}", kMaxXmlDepth, offset);
        case XmlErrorKind::ManyRoots: return fmt::format("a second root element at byte {}", offset);
    }
    return "malformed XML";
}

std::string xml_declare_undeclared_prefixes(std::string_view text) {
    std::string repaired(text);
    for (size_t insertions = 0; insertions < kMaxPrefixRepairs; ++insertions) {
        auto tree = XmlTree::parse(repaired);
        if (tree || tree.error().kind != XmlErrorKind::UnknownPrefix) break;
        const size_t at = first_start_tag_end(repaired);
        if (at == std::string::npos) break;
        repaired.insert(at, fmt::format(" xmlns:{0}=\"urn:korvath:undeclared:{0}\"", tree.error().detail));
    }
    return repaired;
}

std::expected<UiDocument, XmlParseError> xml_parse_document(std::string_view text) {
    std::string repaired;
    auto tree = parse_repairing(text, repaired);
    if (!tree) return std::unexpected(std::move(tree.error()));
    UiDocument document;
    const pugi::xml_node root = tree->root();
    const std::string_view root_name = xml_local_name(root.name());
    if (!equal_ignoring_ascii_case(root_name, "Ui")) {
        document.warnings.push_back(fmt::format(
            "root element is <{}>, not <Ui>; tolerated (the reference's file loader walks the root's children "
            "regardless of the root's own tag)",
            root_name));
    }
    for (pugi::xml_node node : root.children()) {
        if (node.type() != pugi::node_element) continue;
        const std::string_view name = xml_local_name(node.name());
        if (equal_ignoring_ascii_case(name, "Script")) {
            if (auto file = file_attribute(node)) {
                document.items.emplace_back(ScriptItem{ScriptFile{std::move(*file)}});
            } else {
                document.items.emplace_back(ScriptItem{ScriptInline{direct_text(node), first_text_line(*tree, node)}});
            }
        } else if (equal_ignoring_ascii_case(name, "Include")) {
            if (auto file = file_attribute(node)) {
                document.items.emplace_back(IncludeItem{std::move(*file)});
            } else {
                document.warnings.emplace_back("<Include> without a file attribute; skipped");
            }
        } else {
            document.items.push_back(classify(node, document.warnings));
        }
    }
    return document;
}

}  // namespace korvath::ui::loader
