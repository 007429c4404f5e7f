#include "korvath/ui/script/saved_variables.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include "korvath/binding/calls.hpp"
#include "korvath/binding/tables.hpp"
#include "korvath/ui/events/script_errors.hpp"
#include "script/number_text.hpp"
#include "script/script_text.hpp"

namespace korvath::ui {

namespace {

using binding::Value;
using Kind = Value::Kind;

constexpr uint32_t kDeepestTable = 32;

std::string source_string(std::string_view bytes) {
    std::string out = "\"";
    for (const char c : bytes) {
        switch (c) {
            case '\0': out += "\\000"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            default: out += c;
        }
    }
    return out + "\"";
}

// A whole number key as a signed 64-bit integer; none for fractions and anything else.
std::optional<int64_t> integer_key(const Value& key) {
    if (key.kind() == Kind::Integer) return key.as_integer();
    if (key.kind() != Kind::Number) return std::nullopt;
    const double d = key.as_number();
    constexpr double kLimit = 9223372036854775808.0;  // 2^63
    if (!(std::floor(d) == d) || d >= kLimit || d < -kLimit) return std::nullopt;
    return int64_t(d);
}

std::optional<std::string> table_source(const binding::LuaTable& table, uint32_t depth, TablesInProgress& writing) {
    if (depth > kDeepestTable) return std::nullopt;
    const uint64_t identity = binding::lua_ref_vm_key(table.ref);
    if (!writing.insert(identity).second) return std::nullopt;

    std::vector<std::pair<int64_t, std::string>> integer_entries;
    std::vector<std::pair<std::string, std::string>> text_entries;
    binding::TableWalk walk(table);
    while (auto pair = walk.next_pair()) {
        if (!*pair) break;
        const auto& [key, value] = **pair;
        auto text = lua_value_to_source(value, depth + 1, writing);
        if (!text) continue;
        if (const auto i = integer_key(key)) {
            integer_entries.emplace_back(*i, std::move(*text));
        } else if (key.kind() == Kind::String) {
            text_entries.emplace_back(binding::lua_string_bytes(key.as_string()), std::move(*text));
        }
    }
    writing.erase(identity);

    std::sort(integer_entries.begin(), integer_entries.end());
    std::sort(text_entries.begin(), text_entries.end());
    const std::string indent(depth, '\t');
    std::string out = "{\n";
    for (const auto& [key, text] : integer_entries) out += indent + "[" + std::to_string(key) + "] = " + text + ",\n";
    for (const auto& [key, text] : text_entries) out += indent + "[" + source_string(key) + "] = " + text + ",\n";
    return out + std::string(depth - 1, '\t') + "}";
}

}  // namespace

std::optional<std::string> lua_value_to_source(const Value& value, uint32_t depth, TablesInProgress& writing) {
    switch (value.kind()) {
        case Kind::Nil: return "nil";
        case Kind::Boolean: return value.as_bool() ? "true" : "false";
        case Kind::Integer: return std::to_string(value.as_integer());
        case Kind::Number:
            if (!std::isfinite(value.as_number())) return std::nullopt;
            return positional_number_text(value.as_number());
        case Kind::String: return source_string(binding::lua_string_bytes(value.as_string()));
        case Kind::Table: return table_source(value.as_table(), depth, writing);
        default: return std::nullopt;
    }
}

void ui_saved_variable_mark_failed(const Lua& lua, const std::filesystem::path& file) {
    auto model = lua_ui_model_mut(lua);
    auto& failed = model->failed_saved_variable_files;
    if (std::find(failed.begin(), failed.end(), file) == failed.end()) failed.push_back(file);
}

bool ui_saved_variable_file_failed(const Lua& lua, const std::filesystem::path& file) {
    const auto model = lua_ui_model_ref(lua);
    const auto& failed = model->failed_saved_variable_files;
    return std::find(failed.begin(), failed.end(), file) != failed.end();
}

std::vector<std::string> ui_saved_variable_names(const Lua& lua) { return lua_ui_model_ref(lua)->saved_variable_names; }

std::string ui_serialize_globals(const Lua& lua, std::span<const std::string> names) {
    const binding::LuaTable globals = binding::lua_globals(lua);
    std::string out;
    std::vector<std::string> skipped;
    for (const std::string& name : names) {
        auto value = binding::lua_table_get(globals, name);
        if (!value) {
            skipped.push_back(name + " (" + value.error().text() + ")");
            continue;
        }
        TablesInProgress writing;
        auto text = lua_value_to_source(*value, 1, writing);
        if (!text) {
            skipped.push_back(name);
            continue;
        }
        out += name + " = " + *text + "\n";
    }
    if (!skipped.empty()) {
        std::string message = "saved variables: not serializable, skipped: ";
        for (size_t i = 0; i < skipped.size(); ++i) message += (i ? ", " : "") + skipped[i];
        auto model = lua_ui_model_mut(lua);
        ui_diag_note(model->diagnostics, kDiagNotice, message);
        model->script_warnings.push_back(std::move(message));
    }
    return out;
}

std::string ui_saved_variables_text(const Lua& lua) {
    const std::vector<std::string> names = ui_saved_variable_names(lua);
    return ui_serialize_globals(lua, names);
}

binding::LuaResult<void> ui_exec_text(const Lua& lua, std::string_view text) {
    const std::string_view body = script_text_body(text, false);
    return binding::lua_chunk_exec(binding::lua_chunk(lua, std::string(body), "(chunk)"));
}

}  // namespace korvath::ui
