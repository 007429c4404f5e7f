#include "korvath/ui/toc/toc_file.hpp"

#include <algorithm>
#include <array>

#include "korvath/ui/loader/value_readers.hpp"
#include "korvath/ui/text_readings.hpp"

namespace korvath::ui::toc {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

struct DirectiveRow {
    TocDirective kind;
    std::string_view keyword;
};

constexpr std::array<DirectiveRow, 16> kDirectives{{
    {TocDirective::Interface, "Interface:"},
    {TocDirective::Title, "Title"},
    {TocDirective::Notes, "Notes"},
    {TocDirective::Author, "Author"},
    {TocDirective::Version, "Version"},
    {TocDirective::Extra, "X-"},
    {TocDirective::Revision, "Revision:"},
    {TocDirective::OptionalDep, "OptionalDep"},
    {TocDirective::RequiredDep, "RequiredDep"},
    {TocDirective::Dep, "Dep"},
    {TocDirective::LoadWith, "LoadWith:"},
    {TocDirective::SavedVariables, "SavedVariables:"},
    {TocDirective::SavedVariablesPerCharacter, "SavedVariablesPerCharacter:"},
    {TocDirective::DefaultState, "DefaultState:"},
    {TocDirective::LoadOnDemand, "LoadOnDemand:"},
    {TocDirective::Secure, "Secure:"},
}};

std::string_view trim_trailing_spaces(std::string_view text) {
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    return text;
}

std::string_view drop_leading(std::string_view text, std::string_view chars) {
    const size_t start = text.find_first_not_of(chars);
    return start == std::string_view::npos ? std::string_view{} : text.substr(start);
}

// The text after the first colon with leading ":" and " " removed, or none without a colon.
std::optional<std::string_view> value_after_colon(std::string_view directive) {
    const size_t colon = directive.find(':');
    if (colon == std::string_view::npos) return std::nullopt;
    return drop_leading(directive.substr(colon + 1), ": ");
}

uint32_t leading_u32(std::optional<std::string_view> value) {
    if (!value) return 0;
    const size_t digits = std::min(value->find_first_not_of("0123456789"), value->size());
    return read_u32_text(value->substr(0, digits)).value_or(0);
}

bool flag_value(std::optional<std::string_view> value) {
    return value && loader::parse_flag_char(*value).value_or(false);
}

}  // namespace

TocFile parse_toc(std::string_view text) {
    if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
    TocFile toc;
    size_t pos = 0;
    while (pos < text.size()) {
        const size_t end = std::min(text.find_first_of("\r\n", pos), text.size());
        const std::string_view line = text.substr(pos, end - pos);
        pos = end + 1;
        if (line.empty()) continue;
        if (line.starts_with("##")) {
            toc.directives.emplace_back(drop_leading(line.substr(2), " "));
        } else if (line.front() != '#') {
            toc.files.emplace_back(trim_trailing_spaces(line));
        }
    }
    return toc;
}

std::optional<TocDirective> toc_directive_kind(std::string_view directive) {
    for (const DirectiveRow& row : kDirectives) {
        if (row.keyword.size() > directive.size()) continue;
        if (equal_ignoring_ascii_case(directive.substr(0, row.keyword.size()), row.keyword)) return row.kind;
    }
    return std::nullopt;
}

std::optional<std::string_view> toc_directive_value(const TocFile& toc, TocDirective kind) {
    std::optional<std::string_view> value;
    for (const std::string& directive : toc.directives) {
        if (toc_directive_kind(directive) != kind) continue;
        if (auto found = value_after_colon(directive)) value = found;
    }
    return value;
}

std::vector<std::string> toc_list(const TocFile& toc, std::initializer_list<TocDirective> kinds) {
    std::vector<std::string> names;
    for (const std::string& directive : toc.directives) {
        const auto kind = toc_directive_kind(directive);
        if (!kind || std::find(kinds.begin(), kinds.end(), *kind) == kinds.end()) continue;
        const size_t colon = directive.find(':');
        if (colon == std::string::npos) continue;
        std::string_view rest = std::string_view(directive).substr(colon + 1);
        while (!rest.empty()) {
            const size_t cut = std::min(rest.find_first_of(", "), rest.size());
            if (cut > 0) names.emplace_back(rest.substr(0, cut));
            rest.remove_prefix(std::min(cut + 1, rest.size()));
        }
    }
    return names;
}

std::vector<std::string> toc_required_deps(const TocFile& toc) {
    return toc_list(toc, {TocDirective::RequiredDep, TocDirective::Dep});
}
std::vector<std::string> toc_optional_deps(const TocFile& toc) { return toc_list(toc, {TocDirective::OptionalDep}); }
std::vector<std::string> toc_load_with(const TocFile& toc) { return toc_list(toc, {TocDirective::LoadWith}); }
std::vector<std::string> toc_saved_variables(const TocFile& toc) {
    return toc_list(toc, {TocDirective::SavedVariables});
}
std::vector<std::string> toc_saved_variables_per_character(const TocFile& toc) {
    return toc_list(toc, {TocDirective::SavedVariablesPerCharacter});
}

uint32_t toc_interface(const TocFile& toc) { return leading_u32(toc_directive_value(toc, TocDirective::Interface)); }
uint32_t toc_revision(const TocFile& toc) { return leading_u32(toc_directive_value(toc, TocDirective::Revision)); }
bool toc_load_on_demand(const TocFile& toc) { return flag_value(toc_directive_value(toc, TocDirective::LoadOnDemand)); }
bool toc_secure(const TocFile& toc) { return flag_value(toc_directive_value(toc, TocDirective::Secure)); }

bool toc_default_state(const TocFile& toc) {
    bool enabled = true;
    for (const std::string& directive : toc.directives) {
        if (toc_directive_kind(directive) != TocDirective::DefaultState) continue;
        const auto value = value_after_colon(directive);
        if (!value) continue;
        if (equal_ignoring_ascii_case(*value, "enabled")) enabled = true;
        if (equal_ignoring_ascii_case(*value, "disabled")) enabled = false;
    }
    return enabled;
}

MetadataList toc_metadata(const TocFile& toc, std::string_view folder_name, uint32_t locale_index) {
    MetadataList list{{"Title", std::string(folder_name)}};
    for (const std::string& directive : toc.directives) {
        const auto kind = toc_directive_kind(directive);
        if (kind != TocDirective::Title && kind != TocDirective::Notes && kind != TocDirective::Author &&
            kind != TocDirective::Version && kind != TocDirective::Extra) {
            continue;
        }
        const std::string_view text = directive;
        std::string_view key = text.substr(0, std::min(text.find(':'), text.size()));
        const size_t hyphen = key.rfind('-');
        if (hyphen != std::string_view::npos && text.size() - (hyphen + 1) >= 4) {
            const std::string_view code = text.substr(hyphen + 1, 4);
            const auto* match = std::find_if(std::begin(kLocaleCodes), std::end(kLocaleCodes),
                                             [&](std::string_view c) { return equal_ignoring_ascii_case(c, code); });
            if (match != std::end(kLocaleCodes)) {
                if (static_cast<uint32_t>(match - std::begin(kLocaleCodes)) != locale_index) continue;
                key = key.substr(0, hyphen);
            }
        }
        key = trim_trailing_spaces(key);
        const std::string_view value = value_after_colon(text).value_or(std::string_view{});
        auto existing = std::find_if(list.begin(), list.end(),
                                     [&](const auto& pair) { return equal_ignoring_ascii_case(pair.first, key); });
        if (existing != list.end()) {
            existing->second = value;
        } else {
            list.emplace_back(key, value);
        }
    }
    return list;
}

std::optional<std::string> toc_metadata_value(const TocFile& toc, std::string_view folder_name,
                                              uint32_t locale_index, std::string_view key) {
    for (auto& [name, value] : toc_metadata(toc, folder_name, locale_index)) {
        if (equal_ignoring_ascii_case(name, key)) return std::move(value);
    }
    return std::nullopt;
}

std::string addon_chunk_name(std::string_view addon, std::string_view file_entry) {
    std::string name = "@Interface\\AddOns\\";
    name.append(addon).push_back('\\');
    for (const char c : file_entry) name.push_back(c == '/' ? '\\' : c);
    return name;
}

}  // namespace korvath::ui::toc
