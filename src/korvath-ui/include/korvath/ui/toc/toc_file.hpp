#pragma once
// An add-on's table-of-contents file: its "##" directives and its file entries, and the
// questions the add-on host and the add-on API ask of them. Reading never fails: every line
// has a defined meaning, and unreadable values read as their defaults.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace korvath::ui::toc {

struct TocFile {
    // Each directive line's text after "##" and the spaces that follow it, keyword included.
    std::vector<std::string> directives;
    // Each file line, trailing spaces removed, in file order.
    std::vector<std::string> files;
};

// Tried in this order; the first keyword that prefixes the directive text (ASCII case
// ignored) gives the kind.
enum class TocDirective : uint8_t {
    Interface,
    Title,
    Notes,
    Author,
    Version,
    Extra,
    Revision,
    OptionalDep,
    RequiredDep,
    Dep,
    LoadWith,
    SavedVariables,
    SavedVariablesPerCharacter,
    DefaultState,
    LoadOnDemand,
    Secure,
};

// Ordered (key, value) pairs, keys unique under ASCII case folding.
using MetadataList = std::vector<std::pair<std::string, std::string>>;

// The locale codes of localized metadata keys, indexed by the client's locale index.
inline constexpr std::string_view kLocaleCodes[] = {"enUS", "koKR", "frFR", "deDE",
                                                    "zhCN", "zhTW", "esES", "xxYY"};

TocFile parse_toc(std::string_view text);

std::optional<TocDirective> toc_directive_kind(std::string_view directive);
// The value of the last directive of the kind that has a colon.
std::optional<std::string_view> toc_directive_value(const TocFile& toc, TocDirective kind);
// The names given by every directive of the kinds, in line order, duplicates kept.
std::vector<std::string> toc_list(const TocFile& toc, std::initializer_list<TocDirective> kinds);

std::vector<std::string> toc_required_deps(const TocFile& toc);
std::vector<std::string> toc_optional_deps(const TocFile& toc);
std::vector<std::string> toc_load_with(const TocFile& toc);
std::vector<std::string> toc_saved_variables(const TocFile& toc);
std::vector<std::string> toc_saved_variables_per_character(const TocFile& toc);

uint32_t toc_interface(const TocFile& toc);
uint32_t toc_revision(const TocFile& toc);
bool toc_load_on_demand(const TocFile& toc);
bool toc_secure(const TocFile& toc);
bool toc_default_state(const TocFile& toc);

MetadataList toc_metadata(const TocFile& toc, std::string_view folder_name, uint32_t locale_index);
std::optional<std::string> toc_metadata_value(const TocFile& toc, std::string_view folder_name,
                                              uint32_t locale_index, std::string_view key);

// "@Interface\AddOns\{addon}\{file}" with every "/" of the file entry turned into "\".
std::string addon_chunk_name(std::string_view addon, std::string_view file_entry);

}  // namespace korvath::ui::toc
