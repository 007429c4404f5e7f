#pragma once
// Lua: the program's handle of one script state. Every binding operation reaches the VM of a
// state through lua_vm (the VM access rule): while a host callback of that state runs on this
// thread the VM lent to it; else, while the VM is lent out through lua_with_vm and none of the
// state's callbacks runs, the fatal error kVmLentOut; else the state's current VM.

#include <cstdint>
#include <expected>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>

#include "korvath/binding/error.hpp"
#include "korvath/lua/vm.hpp"
#include "korvath/lua/vm_host.hpp"

namespace korvath::binding {

using lua::LuaVm;
using lua::VmValue;

template <typename T>
using LuaResult = std::expected<T, LuaError>;

// The fixed identity that marks a LuaInner behind a type-erased link.
inline constexpr uint64_t kLuaInnerIdentity[2] = {0x6B6F727661746862ULL, 0x4C7561496E6E6572ULL};

// A value shared through the app-data map, borrowed for reading or writing on one thread.
// A conflicting borrow stops the program.
class AppCell {
public:
    virtual ~AppCell() = default;
    int64_t borrow = 0;  // >0 readers, -1 writer
};

template <typename T>
class AppCellOf final : public AppCell {
public:
    explicit AppCellOf(T v) : value(std::move(v)) {}
    T value;
};

struct LuaInner {
    uint64_t identity[2] = {kLuaInnerIdentity[0], kLuaInnerIdentity[1]};
    std::unique_ptr<LuaVm> owned_vm;
    LuaVm* current_vm = nullptr;
    std::unordered_map<std::type_index, std::shared_ptr<AppCell>> app_data;
    bool app_data_borrowed = false;
    uint64_t id = 0;
    uint32_t callback_depth = 0;
    bool vm_lent_out = false;

    ~LuaInner();
};

using Lua = std::shared_ptr<LuaInner>;

// The state whose VM is lent to running program code on this thread (0/null: none): set on
// entry to a host callback and put back on its exit.
struct CallbackContext {
    uint64_t id = 0;
    LuaVm* vm = nullptr;
};
CallbackContext& callback_context();

// The number of host callbacks running on this thread (any state).
uint32_t& callbacks_running_on_thread();

// Stops the program with a fixed message (misuse that input cannot cause).
[[noreturn]] void binding_fatal(std::string_view message);

// The VM access rule's refusal of a VM lent out through lua_with_vm. Reached from inside a host
// callback (of another state) it is thrown as VmLentOut, which that callback turns into a
// script error (a panic marker, resumed when it reaches program code); elsewhere the program
// stops with the message.
inline constexpr std::string_view kVmLentOut =
    "the Lua state's VM is lent out (`Lua::with_vm`); reach it through that reference";
struct VmLentOut : std::logic_error {
    VmLentOut() : std::logic_error(std::string(kVmLentOut)) {}
};

// Creates a standard state (libraries and prelude).
Lua lua_new();
LuaVm& lua_vm(const LuaInner& lua);
inline LuaVm& lua_vm(const Lua& lua) { return lua_vm(*lua); }

// Lends the state's VM to `fn` (called with LuaVm&); while it runs, the binding operations on
// the state reach the VM only from the state's own callbacks. The lend ends on every way out.
template <typename Fn>
decltype(auto) lua_with_vm(const Lua& lua, Fn&& fn) {
    struct Lend {
        LuaInner& inner;
        bool was;
        ~Lend() { inner.vm_lent_out = was; }
    } lend{*lua, lua->vm_lent_out};
    LuaVm& vm = lua_vm(lua);
    lua->vm_lent_out = true;
    return std::forward<Fn>(fn)(vm);
}

// The LuaInner behind a VM's owner link, or null; a foreign record stops the program.
Lua lua_inner_from_link(const std::weak_ptr<void>& link);

void lua_set_memory_limit(const Lua& lua, uint32_t kib);
uint64_t lua_used_memory(const Lua& lua);
bool lua_remove_hook(const Lua& lua);

// The VM string of the bytes, or the memory error.
LuaResult<VmValue> lua_create_string_raw(const Lua& lua, std::string_view bytes);
// The same without the memory check (registry keys).
VmValue lua_intern_string(const Lua& lua, std::string_view bytes);

// App data: one value per program type.
template <typename T>
std::optional<T> lua_set_app_data(const Lua& lua, T value) {
    if (lua->app_data_borrowed) binding_fatal("already borrowed: the app-data map");
    auto cell = std::make_shared<AppCellOf<T>>(std::move(value));
    auto& slot = lua->app_data[std::type_index(typeid(T))];
    std::shared_ptr<AppCell> old = std::move(slot);
    slot = std::move(cell);
    if (old && old.use_count() == 1) {
        if (auto* typed = dynamic_cast<AppCellOf<T>*>(old.get())) return std::move(typed->value);
    }
    return std::nullopt;
}

// Takes the value of type T out of the app data: the entry is removed whatever happens; the
// value comes back only when this was its one holder (a borrow or another holder keeps the
// cell, and the result is none).
template <typename T>
std::optional<T> lua_take_app_data(const Lua& lua) {
    if (lua->app_data_borrowed) binding_fatal("already borrowed: the app-data map");
    lua->app_data_borrowed = true;
    std::shared_ptr<AppCell> cell;
    if (auto node = lua->app_data.extract(std::type_index(typeid(T)))) cell = std::move(node.mapped());
    lua->app_data_borrowed = false;
    auto* typed = dynamic_cast<AppCellOf<T>*>(cell.get());
    if (typed == nullptr || cell.use_count() != 1) return std::nullopt;
    return std::move(typed->value);
}

template <typename T>
std::shared_ptr<AppCellOf<T>> lua_app_data(const Lua& lua) {
    if (lua->app_data_borrowed) binding_fatal("already mutably borrowed: the app-data map");
    auto it = lua->app_data.find(std::type_index(typeid(T)));
    if (it == lua->app_data.end()) return nullptr;
    return std::dynamic_pointer_cast<AppCellOf<T>>(it->second);
}

// A borrow of an app-data value; ends when the guard goes.
template <typename T, bool Mutable>
class AppBorrow {
public:
    explicit AppBorrow(std::shared_ptr<AppCellOf<T>> cell) : cell_(std::move(cell)) {
        if (Mutable) {
            if (cell_->borrow != 0) binding_fatal("already borrowed: app data");
            cell_->borrow = -1;
        } else {
            if (cell_->borrow < 0) binding_fatal("already mutably borrowed: app data");
            ++cell_->borrow;
        }
    }
    AppBorrow(const AppBorrow&) = delete;
    AppBorrow& operator=(const AppBorrow&) = delete;
    AppBorrow(AppBorrow&& o) noexcept : cell_(std::move(o.cell_)) {}
    ~AppBorrow() {
        if (!cell_) return;
        if (Mutable) cell_->borrow = 0;
        else --cell_->borrow;
    }
    std::conditional_t<Mutable, T&, const T&> operator*() const { return cell_->value; }
    std::conditional_t<Mutable, T*, const T*> operator->() const { return &cell_->value; }

private:
    std::shared_ptr<AppCellOf<T>> cell_;
};

template <typename T>
std::optional<AppBorrow<T, false>> lua_app_data_ref(const Lua& lua) {
    auto cell = lua_app_data<T>(lua);
    if (!cell) return std::nullopt;
    return AppBorrow<T, false>(std::move(cell));
}

template <typename T>
std::optional<AppBorrow<T, true>> lua_app_data_mut(const Lua& lua) {
    auto cell = lua_app_data<T>(lua);
    if (!cell) return std::nullopt;
    return AppBorrow<T, true>(std::move(cell));
}

}  // namespace korvath::binding
