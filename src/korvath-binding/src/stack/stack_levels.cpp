#include "korvath/binding/stack_levels.hpp"
#include "korvath/binding/value.hpp"

namespace korvath::binding {

std::optional<std::string_view> addon_folder_of_source(std::string_view source) {
    if (!source.empty() && source[0] == '@') source.remove_prefix(1);
    constexpr std::string_view kPrefix = "Interface\\AddOns\\";
    if (source.size() <= 16 || source.substr(0, kPrefix.size()) != kPrefix) return std::nullopt;
    source.remove_prefix(kPrefix.size());
    const size_t slash = source.find('\\');
    if (slash == std::string_view::npos) return std::nullopt;
    return source.substr(0, slash);
}

namespace {

// Levels beyond what the VM can count do not exist.
std::optional<lua::StackInfo> level_record(const Lua& lua, uint64_t level) {
    if (level > uint64_t(std::numeric_limits<int>::max())) return std::nullopt;
    return lua::vm_call_level_record(lua_vm(lua), static_cast<int>(level));
}

}  // namespace

bool stack_level_exists(const Lua& lua, uint64_t level) {
    return level_record(lua, level).has_value();
}

std::string format_stack_level(const lua::StackInfo& level, const Lua&) {
    const LevelSourceInfo source = lua_level_source_info(level);
    std::string line = source.short_source + ":";
    if (source.current_line && *source.current_line > 0) {
        line += std::to_string(*source.current_line) + ":";
    }
    const LevelNameInfo name = lua_level_name_info(level);
    if (name.name) {
        line += " in function `" + *name.name + "'";
    } else if (source.what == "main") {
        line += " in main chunk";
    } else if (source.what == "C") {
        line += " ?";
    } else {
        line += " in function <" + source.short_source + ":" + std::to_string(level.line_defined) + ">";
    }
    return line;
}

std::optional<std::string> stack_level_line(const Lua& lua, uint64_t level) {
    const auto record = level_record(lua, level);
    if (!record) return std::nullopt;
    return format_stack_level(*record, lua);
}

CodeOwner code_owner_at_level(const Lua& lua, uint64_t level,
                              const std::optional<LuaTable>& context_table,
                              const AddonForSource& addon_for_source) {
    const auto record = level_record(lua, level);
    if (!record) return {CodeOwner::EndOfStack, {}};
    if (context_table) {
        const Lua table_owner = context_table->ref.owner();
        const LuaFunction fn = lua_level_function(lua, *record);
        const VmValue fw = fn.ref.to_raw(*table_owner);
        const VmValue entry =
            lua::vm_table_raw_get(lua_vm(table_owner), lua_table_index(*context_table), fw);
        const Value v = value_from_raw(table_owner, entry);
        if (v.kind() == Value::Kind::String) {
            return {CodeOwner::AddOn, lua_string_to_string_lossy(v.as_string())};
        }
        if (v.kind() == Value::Kind::Integer) return {CodeOwner::Macro, {}};
    }
    const LevelSourceInfo source = lua_level_source_info(*record);
    if (!addon_for_source) return {CodeOwner::Undecided, {}};
    if (auto name = addon_for_source(source.source)) return {CodeOwner::AddOn, std::move(*name)};
    return {CodeOwner::Undecided, {}};
}

}  // namespace korvath::binding
