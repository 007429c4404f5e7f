// Chunks and calls of script functions from program code.

#include "korvath/binding/calls.hpp"

#include <fmt/format.h>

namespace korvath::binding {

LuaChunk lua_chunk(const Lua& lua, std::string source, std::string name) {
    return LuaChunk{std::move(source), std::move(name), lua, std::nullopt};
}

LuaChunk lua_load_chunk(const Lua& lua, std::string_view source, std::source_location where) {
    return lua_chunk(lua, std::string(source), fmt::format("@{}:{}", where.file_name(), where.line()));
}

void lua_chunk_set_name(LuaChunk& chunk, std::string_view name) { chunk.name = std::string(name); }

namespace {

LuaResult<LuaFunction> compile_text(const LuaChunk& chunk, std::string_view source) {
    std::string_view name = chunk.name;
    name = name.substr(0, std::min(name.size(), name.find('\0')));
    LuaVm& vm = lua_vm(chunk.lua);
    auto fn = lua::vm_compile(vm, source, name);
    if (!fn) {
        const std::string& raw = fn.error();
        const bool incomplete = raw.size() >= 12 && raw.compare(raw.size() - 12, 12, "near `<eof>'") == 0;
        return std::unexpected(LuaError::syntax(utf8_lossy(raw), raw, incomplete));
    }
    LuaFunction f{LuaRef(chunk.lua, *fn)};
    if (chunk.env) lua_function_set_env(f, *chunk.env);
    return f;
}

}  // namespace

LuaResult<LuaFunction> lua_chunk_compile(const LuaChunk& chunk) { return compile_text(chunk, chunk.source); }

LuaResult<LuaFunction> lua_chunk_into_function(LuaChunk chunk) { return compile_text(chunk, chunk.source); }

LuaResult<void> lua_chunk_exec(LuaChunk chunk) {
    auto f = compile_text(chunk, chunk.source);
    if (!f) return std::unexpected(std::move(f.error()));
    const Lua keep = f->ref.owner();
    auto r = lua_function_call_multi(keep, *f, {});
    if (!r) return std::unexpected(std::move(r.error()));
    return {};
}

LuaResult<MultiValue> lua_chunk_eval(LuaChunk chunk) {
    auto expression = compile_text(chunk, "return " + chunk.source);
    if (expression) return lua_function_call_multi(chunk.lua, *expression, {});
    auto statements = compile_text(chunk, chunk.source);
    if (!statements) return std::unexpected(std::move(statements.error()));
    return lua_function_call_multi(chunk.lua, *statements, {});
}

LuaResult<MultiValue> lua_function_call_multi(const Lua& lua, const LuaFunction& f, MultiValue args) {
    const Lua keep = lua;
    std::vector<VmValue> words;
    words.reserve(args.size());
    for (const Value& v : args) words.push_back(value_to_raw(*lua, v));
    const VmValue fn = f.ref.to_raw(*lua);
    LuaVm& vm = lua_vm(lua);
    auto results = lua::vm_call_results(vm, fn, words, -1);
    if (!results) return std::unexpected(lua_error_from_vm(lua, results.error()));
    MultiValue out;
    for (const VmValue w : *results) out.push_back(value_from_raw(lua, w));
    return out;
}

LuaResult<void> lua_function_call_with_globals(const Lua& lua, const LuaFunction& f,
                                               std::vector<std::pair<std::string, Value>> globals) {
    const Lua keep = lua;
    const VmValue fn = f.ref.to_raw(*lua);
    std::vector<std::pair<VmValue, VmValue>> words;
    words.reserve(globals.size());
    for (const auto& [name, value] : globals) {
        auto key = lua_create_string_raw(lua, name);
        if (!key) return std::unexpected(std::move(key.error()));
        words.emplace_back(*key, value_to_raw(*lua, value));
    }
    auto r = lua::vm_call_with_globals(lua_vm(lua), fn, words);
    if (!r) return std::unexpected(lua_error_from_vm(lua, r.error()));
    return {};
}

std::optional<LuaResult<std::pair<Value, Value>>> TableWalk::next_pair() {
    if (!next_key_) return std::nullopt;
    Value key = std::move(*next_key_);
    next_key_.reset();
    const Lua lua = table_.ref.owner();
    const VmValue kw = value_to_raw(*lua, key);
    const uint32_t index = lua_table_index(table_);
    const lua::TableNextResult r = lua::vm_table_next(lua_vm(lua), index, kw);
    if (r.kind == lua::TableNextResult::End) return std::nullopt;
    if (r.kind == lua::TableNextResult::InvalidKey) {
        return LuaResult<std::pair<Value, Value>>(std::unexpected(LuaError::runtime("invalid key for `next'")));
    }
    Value k = value_from_raw(lua, r.key);
    Value v = value_from_raw(lua, r.value);
    next_key_ = k;
    return LuaResult<std::pair<Value, Value>>(std::pair<Value, Value>(std::move(k), std::move(v)));
}

std::optional<LuaResult<std::pair<std::string, Value>>> TableWalk::next_text_pair() {
    auto item = next_pair();
    if (!item) return std::nullopt;
    using Out = LuaResult<std::pair<std::string, Value>>;
    if (!*item) return Out(std::unexpected(std::move(item->error())));
    auto key = string_from_value(table_.ref.owner(), std::move((*item)->first));
    if (!key) return Out(std::unexpected(std::move(key.error())));
    return Out(std::pair<std::string, Value>(std::move(*key), std::move((*item)->second)));
}

}  // namespace korvath::binding
