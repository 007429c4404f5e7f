#include "korvath/binding/handles.hpp"

namespace korvath::binding {
namespace {

constexpr const char* kForeign = "Lua instance passed Value created from a different main Lua state";

}  // namespace

LuaRef::LuaRef(const Lua& lua, VmValue word) {
    LuaVm& vm = lua_vm(lua);
    refs_ = lua::vm_ref_table(vm);
    slot_ = lua::ref_table_insert(*refs_, word);
    generation_ = lua::ref_table_generation(*refs_, slot_);
    owner_ = lua::vm_host_object(vm);
    id_ = lua->id;
}

LuaRef::LuaRef(const LuaRef& o)
    : refs_(o.refs_), owner_(o.owner_), id_(o.id_), generation_(o.generation_), slot_(o.slot_) {
    if (refs_) lua::ref_table_retain(*refs_, slot_);
}

LuaRef& LuaRef::operator=(const LuaRef& o) {
    if (this != &o) {
        LuaRef copy(o);
        *this = std::move(copy);
    }
    return *this;
}

LuaRef::LuaRef(LuaRef&& o) noexcept
    : refs_(std::move(o.refs_)),
      owner_(std::move(o.owner_)),
      id_(o.id_),
      generation_(o.generation_),
      slot_(o.slot_) {}

LuaRef& LuaRef::operator=(LuaRef&& o) noexcept {
    if (this != &o) {
        release();
        refs_ = std::move(o.refs_);
        owner_ = std::move(o.owner_);
        id_ = o.id_;
        generation_ = o.generation_;
        slot_ = o.slot_;
    }
    return *this;
}

LuaRef::~LuaRef() { release(); }

void LuaRef::release() {
    if (refs_) {
        lua::ref_table_release(*refs_, slot_);
        refs_.reset();
    }
}

LuaVm& LuaRef::vm() const {
    const CallbackContext& cs = callback_context();
    if (cs.id == id_ && cs.vm != nullptr) return *cs.vm;
    Lua inner = lua_inner_from_link(owner_);
    if (!inner) binding_fatal("Lua instance is destroyed");
    return lua_vm(*inner);
}

Lua LuaRef::owner() const {
    const CallbackContext& cs = callback_context();
    if (cs.id == id_ && cs.vm != nullptr) {
        Lua inner = lua_inner_from_link(lua::vm_host_object(*cs.vm));
        if (!inner) binding_fatal("a VM called back after its Lua state was dropped");
        return inner;
    }
    Lua inner = lua_inner_from_link(owner_);
    if (!inner) binding_fatal("Lua instance is destroyed");
    return inner;
}

VmValue LuaRef::word() const {
    if (!refs_) binding_fatal(kForeign);
    LuaVm& v = vm();
    const std::optional<VmValue> w = lua::ref_table_get(*lua::vm_ref_table(v), slot_, generation_);
    if (!w) binding_fatal(kForeign);
    return *w;
}

VmValue LuaRef::to_raw(const LuaInner& receiver) const {
    if (!refs_) binding_fatal(kForeign);
    const bool current = id_ == receiver.id && callback_context().id == id_;
    if (!current && owner_.lock().get() != static_cast<const void*>(&receiver)) {
        binding_fatal(kForeign);
    }
    const std::optional<VmValue> w =
        lua::ref_table_get(*lua::vm_ref_table(lua_vm(receiver)), slot_, generation_);
    if (!w) binding_fatal(kForeign);
    return *w;
}

bool lua_ref_raw_equal(const LuaRef& a, const LuaRef& b) {
    const VmValue x = a.word();
    const VmValue y = b.word();
    if (x.is_number() && y.is_number()) return x.as_number() == y.as_number();
    return x == y;
}

uint64_t lua_ref_vm_key(const LuaRef& r) {
    const VmValue w = r.word();
    uint64_t kind;
    uint64_t index;
    if (w.is_table()) {
        kind = 1;
        index = w.index();
    } else if (w.is_function()) {
        kind = 2;
        index = w.index();
    } else if (w.is_string()) {
        kind = 3;
        index = w.string_index();
    } else {
        return 8;
    }
    return (kind << 40) | ((index & 0xFFFFFFFFULL) << 4) | 8;
}

}  // namespace korvath::binding
