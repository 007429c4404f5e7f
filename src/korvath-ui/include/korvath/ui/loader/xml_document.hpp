#pragma once
// A UI markup file read into owned items: its includes, scripts, fonts, templates and other
// top-level elements, with the warnings found on the way. The reader owns the text decoding
// of the parser's tree, the repair of undeclared namespace prefixes and the classification.

#include <cstddef>
#include <cstdint>
#include <expected>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace korvath::ui::loader {

// Deepest element nesting a markup file may have; deeper files are refused at parse time.
inline constexpr size_t kMaxXmlDepth = 256;

// An owned copy of one element: local names as written, attributes without a namespace
// prefix in document order, element children in order, and its direct text (CDATA counts).
struct XmlElement {
    std::string name;
    std::vector<std::pair<std::string, std::string>> attributes;
    std::vector<XmlElement> children;
    std::string text;

    // The first attribute / element child whose name equals `key` ignoring ASCII case.
    const std::string* attribute(std::string_view key) const;
    const XmlElement* child(std::string_view key) const;

    friend bool operator==(const XmlElement&, const XmlElement&) = default;
};

struct ScriptFile {
    std::string path;
    friend bool operator==(const ScriptFile&, const ScriptFile&) = default;
};
struct ScriptInline {
    std::string code;
    uint32_t line = 1;  // 1-based line where the code begins
    friend bool operator==(const ScriptInline&, const ScriptInline&) = default;
};
using ScriptSource = std::variant<ScriptFile, ScriptInline>;

struct IncludeItem {
    std::string path;
    friend bool operator==(const IncludeItem&, const IncludeItem&) = default;
};
struct ScriptItem {
    ScriptSource source;
    friend bool operator==(const ScriptItem&, const ScriptItem&) = default;
};
struct FontItem {
    XmlElement element;
    friend bool operator==(const FontItem&, const FontItem&) = default;
};
struct TemplateItem {
    XmlElement element;
    friend bool operator==(const TemplateItem&, const TemplateItem&) = default;
};
struct ElementItem {
    XmlElement element;
    friend bool operator==(const ElementItem&, const ElementItem&) = default;
};
using UiItem = std::variant<IncludeItem, ScriptItem, FontItem, TemplateItem, ElementItem>;

struct UiDocument {
    std::vector<UiItem> items;
    std::vector<std::string> warnings;
};

enum class XmlErrorKind : uint8_t {
    Syntax,          // malformed XML; `detail` holds the parser's description
    NoRootElement,   // nothing but prolog
    Doctype,         // document type declarations are refused
    UnknownPrefix,   // a namespace prefix used without a declaration in scope; `detail` names it
    TooDeep,         // element nesting beyond kMaxXmlDepth
    ManyRoots,       // a second element at the top level
};

struct XmlParseError {
    XmlErrorKind kind = XmlErrorKind::Syntax;
    size_t offset = 0;  // byte offset into the parsed text
    std::string detail;

    // The parser's display text, such as "unknown namespace prefix 'xsi' at byte 12".
    std::string describe() const;
    friend bool operator==(const XmlParseError&, const XmlParseError&) = default;
};

std::expected<UiDocument, XmlParseError> xml_parse_document(std::string_view text);

// Declares each undeclared prefix on the first start tag (at most eight), with the placeholder
// namespace "urn:korvath:undeclared:{prefix}". Stops at the first other parse outcome.
std::string xml_declare_undeclared_prefixes(std::string_view text);

}  // namespace korvath::ui::loader
