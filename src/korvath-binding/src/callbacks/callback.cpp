// The callback protocol: lending the calling VM, raising returned errors in Lua 5.0's
// wording, and carrying exceptions across the VM inside marker error values.

#include <atomic>
#include <string>

#include <fmt/format.h>

#include "korvath/binding/callback.hpp"
#include "korvath/binding/create_function.hpp"
#include "errors/stored_errors.hpp"
#include "state/panic_records.hpp"

namespace korvath::binding {
namespace {

std::atomic<uint64_t> g_next_panic{0};
constexpr std::string_view kPanicMetatableKey = "__korvath_panic_marker_metatable";

// The script type a conversion target stands for in "X expected, got T", or null.
const char* script_type_of_target(std::string_view to) {
    static constexpr std::string_view kNumbers[] = {
        "u8", "u16", "u32", "u64", "u128", "usize", "i8", "i16", "i32", "i64", "i128",
        "isize", "f32", "f64"};
    for (std::string_view n : kNumbers) {
        if (to == n) return "number";
    }
    if (to == "table" || to == "Vec" || to == "HashMap" || to == "BTreeMap") return "table";
    if (to == "string" || to == kTargetString) return "string";
    if (to == "function") return "function";
    if (to == "lightuserdata") return "userdata";
    return nullptr;
}

std::string panic_message(const std::exception_ptr& payload) {
    try {
        std::rethrow_exception(payload);
    } catch (const char* text) {
        return text;
    } catch (const std::string& text) {
        return text;
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "<panic>";
    }
}

lua::VmResult<uint32_t> panic_marker_tostring(LuaVm& vm, uint32_t nargs) {
    std::string message = "<panic>";
    if (nargs >= 1) {
        const VmValue v = lua::vm_native_args(vm, nargs)[0];
        if (v.is_userdata()) {
            auto& records = panic_records();
            auto it = records.find(lua::vm_heap(vm).user(v).payload);
            if (it != records.end()) message = it->second.message;
        }
    }
    lua::vm_push_value(vm, lua::vm_intern(vm, message));
    return 1;
}

bool marker_alive(LuaVm& vm, uint32_t slot, uint64_t id) {
    const lua::VmHeap& heap = lua::vm_heap(vm);
    return heap.userdata.live(slot) && heap.userdata.at(slot).payload == id;
}

}  // namespace

std::map<uint64_t, PanicRecord>& panic_records() {
    thread_local std::map<uint64_t, PanicRecord> records;
    return records;
}

void drop_panic_records_of_vm(uint64_t vm_serial) {
    auto& records = panic_records();
    for (auto it = records.begin(); it != records.end();) {
        if (it->second.vm_serial == vm_serial) it = records.erase(it);
        else ++it;
    }
}

Lua callback_upgrade_lua(LuaVm& vm) {
    Lua lua = lua_inner_from_link(lua::vm_host_object(vm));
    if (!lua) binding_fatal("a VM called back after its Lua state was dropped");
    return lua;
}

CallbackGuard::CallbackGuard(LuaVm& vm) : lua_(callback_upgrade_lua(vm)) {
    saved_vm_ = lua_->current_vm;
    saved_context_ = callback_context();
    lua_->current_vm = &vm;
    callback_context() = {lua_->id, &vm};
    ++lua_->callback_depth;
    ++callbacks_running_on_thread();
}

CallbackGuard::~CallbackGuard() {
    --callbacks_running_on_thread();
    --lua_->callback_depth;
    callback_context() = saved_context_;
    lua_->current_vm = saved_vm_;
}

LuaError lua_bad_argument_error(uint64_t position, LuaError cause) {
    return LuaError::bad_argument(position, std::move(cause));
}

VmValue callback_raise_error(const Lua& lua, uint32_t n, LuaError e) {
    LuaVm& vm = lua_vm(lua);
    const LuaError* p = &e;
    while (p->kind() == LuaError::Kind::Callback || p->kind() == LuaError::Kind::Context) p = p->cause();
    switch (p->kind()) {
        case LuaError::Kind::Syntax:
            return lua::vm_prepare_error(vm, lua::vm_intern(vm, p->raw_message()));
        case LuaError::Kind::Runtime:
            return lua::vm_error_at(vm, 1, p->message_field());
        case LuaError::Kind::RuntimeValue: {
            if (p->key()) {
                if (auto v = stored_error_value(*p->key(), lua->id)) {
                    return lua::vm_prepare_error(vm, value_to_raw(*lua, *v));
                }
            }
            return lua::vm_prepare_error(vm, lua::vm_intern(vm, p->message_field()));
        }
        case LuaError::Kind::Memory:
            (void)lua::vm_take_memory_error(vm);
            return lua::vm_heap(vm).memory_error_value();
        case LuaError::Kind::BadArgument: {
            const LuaError* cause = p->cause();
            const auto k = static_cast<uint32_t>(p->position());
            if (cause->kind() == LuaError::Kind::FromScript &&
                (!cause->detail() || *cause->detail() != "out of range")) {
                if (const char* type = script_type_of_target(cause->to())) {
                    return lua::vm_arg_type_error(vm, n, k, type);
                }
            }
            return lua::vm_arg_error(vm, k, cause->message());
        }
        default:
            return lua::vm_error_at(vm, 1, p->text());
    }
}

VmValue callback_raise_panic(LuaVm& vm, std::exception_ptr payload) {
    std::string message = panic_message(payload);
    const uint64_t id = kPanicMarkBits | g_next_panic.fetch_add(1);
    const VmValue key = lua::vm_intern(vm, kPanicMetatableKey);
    VmValue mt = lua::vm_table_raw_get(vm, lua::vm_registry(vm), key);
    if (!mt.is_table()) {
        mt = lua::vm_table_value(lua::vm_new_table(vm, 0, 1));
        const VmValue fn = lua::vm_new_native_function(vm, &panic_marker_tostring, "__tostring");
        lua::vm_table_raw_set(vm, mt.index(), lua::vm_intern(vm, "__tostring"), fn);
        lua::vm_table_raw_set(vm, lua::vm_registry(vm), key, mt);
    }
    const VmValue marker = lua::vm_new_userdata(vm, id, true, mt.index());
    auto& records = panic_records();
    for (auto it = records.begin(); it != records.end();) {
        if (it->second.vm_serial == lua::vm_serial(vm) && !marker_alive(vm, it->second.slot, it->first)) {
            it = records.erase(it);
        } else {
            ++it;
        }
    }
    records[id] = PanicRecord{std::move(message), std::move(payload), lua::vm_serial(vm), marker.index()};
    return lua::vm_prepare_error(vm, marker);
}

LuaFunction lua_create_native_function(const Lua& lua, const char* debug_name, lua::NativeFn fn) {
    LuaVm& vm = lua_vm(lua);
    return LuaFunction{LuaRef(lua, lua::vm_new_native_function(vm, fn, debug_name))};
}

LuaResult<LuaFunction> shared_callback_adapter(const Lua& lua, SharedCallback callback) {
    return create_function(
        lua, [callback = std::move(callback)](const Lua& l, ArgSlots args) -> HostResult {
            MultiValue in;
            for (uint32_t i = 1; i <= args.count(); ++i) in.push_back(value_from_raw(l, args[i]));
            auto out = (*callback)(l, std::move(in));
            if (!out) return std::unexpected(std::move(out.error()));
            if (uint64_t(args.count()) + out->size() > 7999) return std::unexpected(LuaError::stack());
            return push_multi_value(std::move(*out), l);
        });
}

void lua_set_instruction_hook(const Lua& lua, std::optional<uint32_t> interval,
                              std::shared_ptr<InstructionHook> hook) {
    uint64_t every = interval.value_or(1000000);
    if (every == 0) every = 1;
    auto vm_hook = std::make_shared<lua::VmHook>([hook = std::move(hook)](LuaVm& vm) -> lua::VmResult<void> {
        CallbackGuard guard(vm);
        try {
            auto r = (*hook)(guard.lua());
            if (!r) return lua::VmError(callback_raise_error(guard.lua(), 0, std::move(r.error())));
            return {};
        } catch (...) {
            return lua::VmError(callback_raise_panic(lua_vm(guard.lua()), std::current_exception()));
        }
    });
    lua::vm_set_hook(lua_vm(lua), every, std::move(vm_hook));
}

void lua_set_instruction_budget(const Lua& lua, BudgetTrigger trigger,
                                std::shared_ptr<std::atomic<uint64_t>> counter, uint64_t budget) {
    uint64_t interval = trigger.every_n_enabled ? trigger.n : 1000000;
    if (interval == 0) interval = 1;
    auto hook = std::make_shared<lua::VmHook>(
        [counter = std::move(counter), budget](LuaVm& vm) -> lua::VmResult<void> {
            CallbackGuard guard(vm);
            try {
                const uint64_t total = counter->fetch_add(1000000) + 1000000;
                if (total <= budget) return {};
                std::string message = fmt::format(
                    "korvath: instruction budget exhausted after {} VM instructions — treating "
                    "this as a non-terminating loop",
                    total);
                return lua::VmError(lua::vm_abort(lua_vm(guard.lua()), std::move(message)));
            } catch (...) {
                return lua::VmError(callback_raise_panic(lua_vm(guard.lua()), std::current_exception()));
            }
        });
    lua::vm_set_hook(lua_vm(lua), interval, std::move(hook));
}

}  // namespace korvath::binding
