// Operations on string, table and function handles.

#include "korvath/binding/handles.hpp"
#include "korvath/lua/stdlib/libraries.hpp"

namespace korvath::binding {

LuaResult<LuaString> lua_create_string(const Lua& lua, std::string_view bytes) {
    auto w = lua_create_string_raw(lua, bytes);
    if (!w) return std::unexpected(std::move(w.error()));
    return LuaString{LuaRef(lua, *w)};
}

LuaTable lua_globals(const Lua& lua) {
    return LuaTable{LuaRef(lua, lua::vm_table_value(lua::vm_globals(lua_vm(lua))))};
}

LuaTable lua_create_table(const Lua& lua) {
    return LuaTable{LuaRef(lua, lua::vm_table_value(lua::vm_new_table(lua_vm(lua), 0, 0)))};
}

std::string lua_string_bytes(const LuaString& s) {
    const VmValue w = s.ref.word();
    if (!w.is_string()) binding_fatal("a string handle");
    return std::string(lua::vm_str(s.ref.vm(), w));
}

lua::CompactStr lua_string_to_compact(const LuaString& s) {
    const VmValue w = s.ref.word();
    if (!w.is_string()) binding_fatal("a string handle");
    return lua::CompactStr(lua::vm_str(s.ref.vm(), w));
}

std::string lua_string_to_string_lossy(const LuaString& s) { return utf8_lossy(lua_string_bytes(s)); }

LuaResult<std::string> lua_string_to_utf8(const LuaString& s) {
    std::string bytes = lua_string_bytes(s);
    if (auto e = utf8_error(bytes)) return std::unexpected(LuaError::from_script("string", "&str", *e));
    return bytes;
}

uint32_t lua_table_index(const LuaTable& t) {
    const VmValue w = t.ref.word();
    if (!w.is_table()) binding_fatal("a table handle");
    return w.index();
}

void lua_table_set_metatable(const LuaTable& t, const std::optional<LuaTable>& mt) {
    const Lua lua = t.ref.owner();
    VmValue mw = lua::kNil;
    if (mt) mw = mt->ref.to_raw(*lua);
    const uint32_t index = lua_table_index(t);
    lua::vm_set_raw_metatable(lua_vm(lua), index,
                              mw.is_table() ? std::optional<uint32_t>(mw.index()) : std::nullopt);
}

uint64_t lua_table_border(const LuaTable& t) {
    return lua::vm_table_border(t.ref.vm(), lua_table_index(t));
}

bool lua_function_set_env(const LuaFunction& f, const LuaTable& env) {
    const VmValue fw = f.ref.word();
    if (!fw.is_function()) return false;
    const Lua lua = f.ref.owner();
    const VmValue ew = env.ref.to_raw(*lua);
    if (!ew.is_table()) return false;
    return lua::vm_set_function_env(lua_vm(lua), fw, ew.index());
}

FunctionInfo lua_function_info(const LuaFunction& f) {
    const VmValue fw = f.ref.word();
    const lua::VmFunction& fn = lua::vm_heap(f.ref.vm()).function(fw);
    if (fn.is_native || !fn.proto) return FunctionInfo{std::nullopt, "C", "=[C]", "[C]"};
    FunctionInfo info;
    const std::string raw = fn.proto->source ? *fn.proto->source : std::string();
    info.source = utf8_lossy(raw);
    info.short_source = lua::chunk_id(raw, 60);
    info.line_defined = fn.proto->line_defined;
    info.what = fn.proto->line_defined == 0 ? "main" : "Lua";
    return info;
}

LevelSourceInfo lua_level_source_info(const lua::StackInfo& level) {
    if (level.what == "C") return LevelSourceInfo{std::nullopt, "=[C]", "[C]", level.what};
    if (level.what == "tail") {
        return LevelSourceInfo{std::nullopt, "=(tail call)", "(tail call)", level.what};
    }
    LevelSourceInfo info;
    info.what = level.what;
    if (level.source) {
        info.source = utf8_lossy(*level.source);
        info.short_source = lua::chunk_id(*level.source, 60);
    } else {
        info.source = "=[C]";
        info.short_source = "[C]";
    }
    if (level.current_line) info.current_line = *level.current_line;
    return info;
}

LevelNameInfo lua_level_name_info(const lua::StackInfo& level) {
    LevelNameInfo info;
    if (level.name) info.name = utf8_lossy(*level.name);
    if (!level.name_kind.empty()) info.name_kind = level.name_kind;
    return info;
}

LuaFunction lua_level_function(const Lua& lua, const lua::StackInfo& level) {
    return LuaFunction{LuaRef(lua, level.function)};
}

}  // namespace korvath::binding
