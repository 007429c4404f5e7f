#pragma once
// Program code running scripts: chunks, calls of script functions and methods, globals set
// for the length of a call, and table pair walks.

#include <optional>
#include <source_location>
#include <string>
#include <utility>
#include <vector>

#include "korvath/binding/value.hpp"

namespace korvath::binding {

// A VM error value that reached program code. A panic marker resumes its exception here.
LuaError lua_error_from_vm(const Lua& lua, VmValue error);
std::string lua_error_message_bytes(const Lua& lua, const LuaError& e);
std::optional<Value> lua_error_value(const Lua& lua, const LuaError& e);

struct LuaChunk {
    std::string source;
    std::string name;
    Lua lua;
    std::optional<LuaTable> env;
};
LuaChunk lua_chunk(const Lua& lua, std::string source, std::string name = "?");
// A chunk of the source named after the code that asks for it: "@", its file path, ":" and
// its line (the column is not used), for a caller that gives the chunk its own name later.
LuaChunk lua_load_chunk(const Lua& lua, std::string_view source,
                        std::source_location where = std::source_location::current());
void lua_chunk_set_name(LuaChunk& chunk, std::string_view name);
LuaResult<LuaFunction> lua_chunk_compile(const LuaChunk& chunk);
LuaResult<LuaFunction> lua_chunk_into_function(LuaChunk chunk);
LuaResult<void> lua_chunk_exec(LuaChunk chunk);
// The chunk as an expression list ("return " prefixed) or, when that does not compile, as
// statements; the values it returns.
LuaResult<MultiValue> lua_chunk_eval(LuaChunk chunk);

LuaResult<MultiValue> lua_function_call_multi(const Lua& lua, const LuaFunction& f,
                                              MultiValue args);
LuaResult<void> lua_function_call_with_globals(const Lua& lua, const LuaFunction& f,
                                               std::vector<std::pair<std::string, Value>> globals);

// Walks a table's pairs with the VM's raw next.
class TableWalk {
public:
    explicit TableWalk(const LuaTable& t) : table_(t), next_key_(Value()) {}
    // None at the end; else a pair or the error "invalid key for `next'" (which ends the walk).
    std::optional<LuaResult<std::pair<Value, Value>>> next_pair();
    // The same with the key as text (a conversion error skips to the next pair).
    std::optional<LuaResult<std::pair<std::string, Value>>> next_text_pair();

private:
    LuaTable table_;
    std::optional<Value> next_key_;
};

}  // namespace korvath::binding
