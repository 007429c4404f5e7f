#include "cvars/local_config.hpp"

#include <fmt/format.h>
#include <toml++/toml.h>

#include "cvars/cvar_store.hpp"
#include "korvath/core/utf8.hpp"
#include "local_state/state_file_read.hpp"
#include "local_state/state_root.hpp"

namespace korvath::app::cvars {

namespace fs = std::filesystem;

namespace {

std::string_view toml_type_name(toml::node_type type) {
    switch (type) {
        case toml::node_type::table: return "a table";
        case toml::node_type::array: return "an array";
        case toml::node_type::string: return "a string";
        case toml::node_type::integer: return "an integer";
        case toml::node_type::floating_point: return "a float";
        case toml::node_type::boolean: return "a boolean";
        case toml::node_type::date: return "a date";
        case toml::node_type::time: return "a time";
        case toml::node_type::date_time: return "a date-time";
        default: return "nothing";
    }
}

bool bare_key(std::string_view key) {
    if (key.empty()) return false;
    for (char c : key)
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
              c == '_' || c == '-'))
            return false;
    return true;
}

void append_basic_string(std::string& out, std::string_view text) {
    out.push_back('"');
    for (char c : text) {
        const auto u = static_cast<unsigned char>(c);
        switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\b': out += "\\b"; break;
            case '\t': out += "\\t"; break;
            case '\n': out += "\\n"; break;
            case '\f': out += "\\f"; break;
            case '\r': out += "\\r"; break;
            default:
                if (u < 0x20 || u == 0x7F)
                    out += fmt::format("\\u{:04X}", u);
                else
                    out.push_back(c);
        }
    }
    out.push_back('"');
}

}  // namespace

std::optional<fs::path> local_config_path() {
    auto root = local_state::local_state_root();
    if (!root) return std::nullopt;
    return *root / kLocalConfigFile;
}

std::expected<LocalConfigMap, std::string> local_config_parse(std::string_view text) {
    if (!korvath::utf8::valid(text)) return std::unexpected("the text is not valid UTF-8");
    toml::table doc;
    try {
        doc = toml::parse(text);
    } catch (const toml::parse_error& e) {
        const auto& at = e.source().begin;
        return std::unexpected(
            fmt::format("{} at line {}, column {}", e.description(), at.line, at.column));
    }
    LocalConfigMap cvars;
    const toml::node* node = doc.get("cvars");
    if (!node) return cvars;
    const toml::table* table = node->as_table();
    if (!table)
        return std::unexpected(
            fmt::format("cvars: expected a table, found {}", toml_type_name(node->type())));
    for (const auto& [key, value] : *table) {
        const auto* text_value = value.as_string();
        if (!text_value)
            return std::unexpected(fmt::format("cvars.{}: expected a string, found {}", key.str(),
                                               toml_type_name(value.type())));
        cvars.emplace(std::string(key.str()), text_value->get());
    }
    return cvars;
}

std::string local_config_text(const LocalConfigMap& cvars) {
    std::string out(kLocalConfigHeader);
    out += "[cvars]\n";
    for (const auto& [key, value] : cvars) {
        if (bare_key(key))
            out += key;
        else
            append_basic_string(out, key);
        out += " = ";
        append_basic_string(out, value);
        out += '\n';
    }
    return out;
}

LocalConfigLoad local_config_load_from(const fs::path& path) {
    auto text = local_state::read_state_file(path);
    if (!text)
        return std::unexpected(LocalConfigError{
            fmt::format("config: cannot read {}: {}", path.string(), text.error()), false, path});
    if (!*text) return std::nullopt;
    auto cvars = local_config_parse(**text);
    if (!cvars)
        return std::unexpected(
            LocalConfigError{fmt::format("config: {} is malformed ({}) — running on defaults",
                                         path.string(), cvars.error()),
                             true, path});
    return std::move(*cvars);
}

LocalConfigLoad local_config_load() {
    auto path = local_config_path();
    if (!path) return std::nullopt;
    return local_config_load_from(*path);
}

std::optional<std::string> local_config_read_key(std::string_view key) {
    auto loaded = local_config_load();
    if (!loaded || !*loaded) return std::nullopt;
    auto it = find_file_key(**loaded, key);
    if (it == (*loaded)->end()) return std::nullopt;
    return it->second;
}

}  // namespace korvath::app::cvars
