#pragma once
// Handles on VM strings, tables and functions. A handle pins its object in the VM's reference
// table (a collector root), knows its state through a weak link, and detects use after its
// state is gone or by another state. Copying and dropping never touch the VM.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "korvath/binding/state.hpp"

namespace korvath::binding {

class LuaRef {
public:
    LuaRef() = default;
    LuaRef(const Lua& lua, VmValue word);  // pins the word
    LuaRef(const LuaRef& o);
    LuaRef& operator=(const LuaRef& o);
    LuaRef(LuaRef&& o) noexcept;
    LuaRef& operator=(LuaRef&& o) noexcept;
    ~LuaRef();

    bool valid() const { return refs_ != nullptr; }
    uint64_t state_id() const { return id_; }
    uint32_t slot() const { return slot_; }
    uint64_t generation() const { return generation_; }
    const std::weak_ptr<void>& owner_link() const { return owner_; }

    // The VM the handle lives in (the lent one inside a callback of its state).
    LuaVm& vm() const;
    // A strong reference to the handle's state.
    Lua owner() const;
    // The pinned word, looked up in the VM; a stale slot stops the program.
    VmValue word() const;
    // The pinned word after checking that the handle belongs to `receiver`.
    VmValue to_raw(const LuaInner& receiver) const;

private:
    void release();
    std::shared_ptr<lua::VmRefTable> refs_;
    std::weak_ptr<void> owner_;
    uint64_t id_ = 0;
    uint64_t generation_ = 0;
    uint32_t slot_ = 0;
};

inline LuaRef lua_ref_new(const Lua& lua, VmValue word) { return LuaRef(lua, word); }
inline LuaRef lua_ref_clone(const LuaRef& r) { return r; }
bool lua_ref_raw_equal(const LuaRef& a, const LuaRef& b);
uint64_t lua_ref_vm_key(const LuaRef& r);

struct LuaString {
    LuaRef ref;
};
struct LuaTable {
    LuaRef ref;
};
struct LuaFunction {
    LuaRef ref;
};

LuaResult<LuaString> lua_create_string(const Lua& lua, std::string_view bytes);
LuaTable lua_globals(const Lua& lua);
LuaTable lua_create_table(const Lua& lua);

// Strings.
std::string lua_string_bytes(const LuaString& s);
std::string lua_string_to_string_lossy(const LuaString& s);
// The bytes in the VM's small-string form (22 bytes or fewer inline).
lua::CompactStr lua_string_to_compact(const LuaString& s);
LuaResult<std::string> lua_string_to_utf8(const LuaString& s);
// The UTF-8 validation of a byte string: empty when valid, else the error text.
std::optional<std::string> utf8_error(std::string_view bytes);
std::string utf8_lossy(std::string_view bytes);

// Tables.
void lua_table_set_metatable(const LuaTable& t, const std::optional<LuaTable>& mt);
uint32_t lua_table_index(const LuaTable& t);
uint64_t lua_table_border(const LuaTable& t);

// Functions.
bool lua_function_set_env(const LuaFunction& f, const LuaTable& env);

struct FunctionInfo {
    std::optional<int64_t> line_defined;
    std::string what;
    std::string source;
    std::string short_source;
};
FunctionInfo lua_function_info(const LuaFunction& f);

struct LevelSourceInfo {
    std::optional<int64_t> current_line;
    std::string source;
    std::string short_source;
    std::string what;
};
LevelSourceInfo lua_level_source_info(const lua::StackInfo& level);
struct LevelNameInfo {
    std::optional<std::string> name;
    std::optional<std::string> name_kind;
};
LevelNameInfo lua_level_name_info(const lua::StackInfo& level);
LuaFunction lua_level_function(const Lua& lua, const lua::StackInfo& level);

}  // namespace korvath::binding
