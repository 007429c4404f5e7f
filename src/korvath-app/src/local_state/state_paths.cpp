#include "local_state/state_paths.hpp"

#include <array>
#include <clocale>
#include <cwctype>

#include "local_state/state_root.hpp"

namespace korvath::app::local_state {

namespace fs = std::filesystem;

namespace {

struct KindRow {
    std::string_view folder;
    std::string_view suffix;
};

constexpr std::array<KindRow, kStateFileKindCount> kKinds{{
    {"addon-state", ".txt"},
    {"macros", ".txt"},
    {"bindings", ".txt"},
    {"saved", ""},
    {"camera", ".txt"},
    {"chat", ".txt"},
    {"layout", ".txt"},
}};

// glibc's C.UTF-8 locale carries the Unicode character classes; it is used through the _l
// calls so the process locale is never touched.
locale_t unicode_locale() {
    static const locale_t loc = ::newlocale(LC_CTYPE_MASK, "C.UTF-8", locale_t{});
    return loc;
}

bool unicode_letter_or_digit(char32_t c) {
    if (c < 0x80) return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
    const locale_t loc = unicode_locale();
    return loc != locale_t{} && ::iswalnum_l(static_cast<wint_t>(c), loc) != 0;
}

// Decodes one UTF-8 character at `i`; an invalid byte decodes as itself, one byte long.
char32_t next_char(std::string_view s, size_t& i) {
    const auto b0 = static_cast<unsigned char>(s[i]);
    size_t len = b0 < 0x80           ? 1
                 : (b0 >> 5) == 0x6  ? 2
                 : (b0 >> 4) == 0xE  ? 3
                 : (b0 >> 3) == 0x1E ? 4
                                     : 0;
    if (len <= 1 || i + len > s.size()) {
        ++i;
        return len == 1 ? b0 : 0xFFFD;
    }
    char32_t c = b0 & (0xFF >> (len + 1));
    for (size_t k = 1; k < len; ++k) {
        const auto b = static_cast<unsigned char>(s[i + k]);
        if ((b & 0xC0) != 0x80) {
            ++i;
            return 0xFFFD;
        }
        c = (c << 6) | (b & 0x3F);
    }
    i += len;
    return c;
}

std::optional<fs::path> under_root(const fs::path& relative) {
    auto root = local_state_root();
    if (!root) return std::nullopt;
    return *root / relative;
}

}  // namespace

std::string_view state_file_folder(StateFileKind kind) {
    return kKinds[static_cast<uint8_t>(kind)].folder;
}

std::string_view state_file_suffix(StateFileKind kind) {
    return kKinds[static_cast<uint8_t>(kind)].suffix;
}

std::string name_component(std::string_view name) {
    std::string out;
    out.reserve(name.size());
    for (size_t i = 0; i < name.size();) {
        const size_t start = i;
        const char32_t c = next_char(name, i);
        if (c != 0xFFFD && unicode_letter_or_digit(c))
            out.append(name.substr(start, i - start));
        else
            out.push_back('_');
    }
    return out.empty() ? "unknown" : out;
}

fs::path state_file_path_under(const fs::path& root, StateFileKind kind, std::string_view account,
                               std::string_view character) {
    std::string file = name_component(account);
    file += '-';
    file += name_component(character);
    file += state_file_suffix(kind);
    return root / state_file_folder(kind) / file;
}

std::optional<fs::path> local_state_file_path(StateFileKind kind, std::string_view account,
                                              std::string_view character) {
    auto root = local_state_root();
    if (!root) return std::nullopt;
    return state_file_path_under(*root, kind, account, character);
}

std::optional<fs::path> local_state_cache_path(std::string_view cache_name) {
    return under_root(fs::path("cache") / (name_component(cache_name) + ".tsv"));
}

std::optional<fs::path> local_state_fps_journal_path() {
    return under_root(fs::path("Diagnostics") / "fps-journal.csv");
}

std::optional<fs::path> local_state_shots_path() { return under_root("shots.txt"); }

bool path_has_lua_extension(std::string_view path) {
    const auto slash = path.find_last_of("/\\");
    const std::string_view last = slash == std::string_view::npos ? path : path.substr(slash + 1);
    const auto dot = last.rfind('.');
    if (dot == std::string_view::npos) return false;
    const std::string_view ext = last.substr(dot + 1);
    if (ext.size() != 3) return false;
    constexpr std::string_view lua = "lua";
    for (size_t k = 0; k < 3; ++k) {
        char c = ext[k];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 0x20);
        if (c != lua[k]) return false;
    }
    return true;
}

}  // namespace korvath::app::local_state
