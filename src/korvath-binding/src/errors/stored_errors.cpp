// Script error values that reached program code, kept per thread under a key so that they can
// be raised again unchanged; a key's entry goes with the last copy of its error.

#include <atomic>
#include <unordered_map>

#include "korvath/binding/calls.hpp"
#include "errors/stored_errors.hpp"
#include "state/panic_records.hpp"

namespace korvath::binding {
namespace {

std::atomic<uint64_t> g_next_key{1};

thread_local bool t_store_gone = false;

struct Store {
    std::unordered_map<uint64_t, StoredError> entries;
    ~Store() { t_store_gone = true; }
};

Store& store() {
    thread_local Store s;
    return s;
}

}  // namespace

StoredErrorKey::~StoredErrorKey() {
    if (!t_store_gone) store().entries.erase(key);
}

std::shared_ptr<StoredErrorKey> store_error_value(uint64_t state_id, Value v) {
    auto key = std::make_shared<StoredErrorKey>();
    key->key = g_next_key.fetch_add(1);
    store().entries.emplace(key->key, StoredError{state_id, std::move(v)});
    return key;
}

std::optional<Value> stored_error_value(const StoredErrorKey& key, uint64_t state_id) {
    if (t_store_gone) return std::nullopt;
    auto& s = store();
    auto it = s.entries.find(key.key);
    if (it == s.entries.end() || it->second.state_id != state_id) return std::nullopt;
    return it->second.value;
}

LuaError lua_error_from_vm(const Lua& lua, VmValue error) {
    LuaVm& vm = lua_vm(lua);
    if (error.is_userdata()) {
        const uint64_t id = lua::vm_heap(vm).user(error).payload;
        if ((id & kPanicMarkBits) == kPanicMarkBits) {
            auto& records = panic_records();
            auto it = records.find(id);
            if (it != records.end() && it->second.payload) {
                std::exception_ptr payload = std::move(it->second.payload);
                it->second.payload = nullptr;
                std::rethrow_exception(payload);
            }
        }
    }
    std::string message = utf8_lossy(lua::vm_error_to_text(vm, error));
    Value v = value_from_raw(lua, error);
    return LuaError::runtime_value(store_error_value(lua->id, std::move(v)), std::move(message));
}

namespace {

const LuaError& root(const LuaError& e) {
    const LuaError* p = &e;
    while (p->kind() == LuaError::Kind::Callback || p->kind() == LuaError::Kind::Context) p = p->cause();
    return *p;
}

}  // namespace

std::optional<Value> lua_error_value(const Lua& lua, const LuaError& e) {
    const LuaError& r = root(e);
    if (r.kind() != LuaError::Kind::RuntimeValue || !r.key()) return std::nullopt;
    return stored_error_value(*r.key(), lua->id);
}

std::string lua_error_message_bytes(const Lua& lua, const LuaError& e) {
    const LuaError& r = root(e);
    if (r.kind() == LuaError::Kind::Syntax) return r.raw_message();
    if (r.kind() == LuaError::Kind::RuntimeValue) {
        if (auto v = lua_error_value(lua, r); v && v->kind() == Value::Kind::String) {
            return lua_string_bytes(v->as_string());
        }
    }
    return r.message();
}

}  // namespace korvath::binding
