#pragma once
// Fuzzed calls of one library's functions on a fresh standard state. The input is a list of
// calls, each naming a function of the library and up to four arguments: nil, booleans, small,
// random and special numbers, short strings, small tables, a few script functions, functions of
// the library and results of earlier calls. Every call runs protected under an instruction
// budget and a memory ceiling checked at every instruction; it must end with results or an
// error value, never a crash or a hang. The seed programs write inputs with CallInput
// (library_call_seeds.hpp).

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "korvath/lua/stdlib/libraries.hpp"
#include "korvath/lua/vm.hpp"
#include "korvath/lua/vm_host.hpp"

namespace korvath::lua::fuzzing {

// The kinds of an argument, the byte before its payload (taken modulo the count).
enum ArgKind : uint8_t {
    ArgNil,       // -
    ArgFalse,     // -
    ArgTrue,      // -
    ArgSmall,     // one byte: a signed integer
    ArgDouble,    // eight bytes: the double's bits
    ArgSpecial,   // one byte: an entry of kSpecialNumbers
    ArgString,    // one byte: the length (at most 32), then the bytes
    ArgTable,     // one byte: low 3 bits the array count (at most 5), bit 3 an "n" field, bit 4
                  // a string key; then the values, then the "n" value and the keyed value
    ArgScript,    // one byte: an entry of kScriptFunctions
    ArgLibrary,   // one byte: a function of the library
    ArgEarlier,   // one byte: a result kept from an earlier call
    ArgKindCount
};

inline constexpr double kSpecialNumbers[] = {
    0.0, -0.0, std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
    -std::numeric_limits<double>::infinity(), 0.5, -1.0, 2147483647.0, 2147483648.0,
    -2147483648.0, 4294967296.0, 9007199254740992.0, 1e15, 1e308, 5e-324, 1e100};

// The script functions an argument can name: orders for sort, callbacks for foreach, ones that
// fail or never end, and one that runs its argument.
inline constexpr const char* kScriptFunctions =
    "return function(a, b) return a < b end, function(a, b) return true end, "
    "function(...) return unpack(arg) end, function() error('fuzz') end, "
    "function() while true do end end, function(k, v) if v == 3 then return k end end, "
    "function(f, ...) return f(unpack(arg)) end, function(a) return a .. a end";

inline constexpr size_t kMaxInput = 1024;
inline constexpr size_t kMaxCalls = 32;
inline constexpr uint32_t kMaxArgs = 4;
inline constexpr uint32_t kEarlierSlots = 32;
inline constexpr uint64_t kInstructionBudget = 10000;
inline constexpr uint64_t kMemoryCeiling = 32u << 20;

class ByteReader {
public:
    ByteReader(const uint8_t* data, size_t size) : data_(data), size_(size) {}
    bool empty() const { return size_ == 0; }
    uint8_t byte() {
        if (size_ == 0) return 0;
        --size_;
        return *data_++;
    }
    std::string_view bytes(size_t n) {
        n = n < size_ ? n : size_;
        std::string_view s(reinterpret_cast<const char*>(data_), n);
        data_ += n;
        size_ -= n;
        return s;
    }
    double f64() {
        uint64_t bits = 0;
        for (int i = 0; i < 8; ++i) bits = bits << 8 | byte();
        double d;
        std::memcpy(&d, &bits, sizeof d);
        return d;
    }

private:
    const uint8_t* data_;
    size_t size_;
};

class LibraryCalls {
public:
    LibraryCalls(LuaVm& vm, std::vector<VmValue> functions) : vm_(vm), functions_(std::move(functions)) {
        // Kept in the registry, out of the scripts' reach, so no call can let it be collected.
        earlier_ = vm_new_table(vm, 0, 0);
        vm_table_raw_set(vm, vm_registry(vm), vm_intern(vm, "fuzz_earlier"), vm_table_value(earlier_));
        auto scripts = vm_do_string(vm, kScriptFunctions, "=fuzz");
        if (scripts) scripts_ = *scripts;
        for (VmValue f : scripts_) keep(f);
    }

    void run(ByteReader& in) {
        for (size_t n = 0; n < kMaxCalls && !in.empty(); ++n) {
            if (functions_.empty()) return;
            const VmValue fn = functions_[in.byte() % functions_.size()];
            const uint32_t nargs = in.byte() % (kMaxArgs + 1);
            std::vector<VmValue> args;
            for (uint32_t i = 0; i < nargs; ++i) args.push_back(argument(in, 0));
            auto results = vm_pcall_collect(vm_, fn, args, -1);
            if (!results) {
                keep(results.error());
                continue;
            }
            for (size_t i = 0; i < results->size() && i < 2; ++i) keep((*results)[i]);
        }
    }

private:
    VmValue argument(ByteReader& in, int depth) {
        switch (in.byte() % ArgKindCount) {
            case ArgNil: return kNil;
            case ArgFalse: return kFalse;
            case ArgTrue: return kTrue;
            case ArgSmall: return vm_number(static_cast<int8_t>(in.byte()));
            case ArgDouble: return vm_number(in.f64());
            case ArgSpecial: return vm_number(kSpecialNumbers[in.byte() % std::size(kSpecialNumbers)]);
            case ArgString: return vm_intern(vm_, in.bytes(in.byte() % 33));
            case ArgTable: return table(in, depth);
            case ArgScript:
                return scripts_.empty() ? kNil : scripts_[in.byte() % scripts_.size()];
            case ArgLibrary: return functions_[in.byte() % functions_.size()];
            default:
                return vm_table_raw_get(vm_, earlier_, vm_number(1 + in.byte() % kEarlierSlots));
        }
    }

    VmValue table(ByteReader& in, int depth) {
        const uint8_t shape = in.byte();
        const uint32_t t = vm_new_table(vm_, 0, 0);
        if (depth >= 2) return vm_table_value(t);
        for (uint32_t i = 1; i <= (shape & 7u) % 6; ++i) {
            vm_table_raw_set(vm_, t, vm_number(i), argument(in, depth + 1));
        }
        if (shape & 8u) vm_table_raw_set(vm_, t, vm_intern(vm_, "n"), argument(in, depth + 1));
        if (shape & 16u) vm_table_raw_set(vm_, t, vm_intern(vm_, "k"), argument(in, depth + 1));
        return vm_table_value(t);
    }

    void keep(VmValue v) {
        vm_table_raw_set(vm_, earlier_, vm_number(1 + next_ % kEarlierSlots), v);
        ++next_;
    }

    LuaVm& vm_;
    std::vector<VmValue> functions_;
    std::vector<VmValue> scripts_;
    uint32_t earlier_ = 0;
    uint32_t next_ = 0;
};

// The functions of a library table of the state's globals, in the table's order.
inline std::vector<VmValue> library_functions(LuaVm& vm, const char* library) {
    std::vector<VmValue> out;
    const VmValue t = vm_raw_get_global(vm, library);
    if (!t.is_table()) return out;
    VmValue key = kNil;
    for (;;) {
        const TableNextResult r = vm_table_next(vm, t.index(), key);
        if (r.kind != TableNextResult::Pair) break;
        if (r.value.is_function()) out.push_back(r.value);
        key = r.key;
    }
    return out;
}

// The global functions of the given names.
inline std::vector<VmValue> global_functions(LuaVm& vm, std::span<const char* const> names) {
    std::vector<VmValue> out;
    for (const char* name : names) {
        const VmValue f = vm_raw_get_global(vm, name);
        if (f.is_function()) out.push_back(f);
    }
    return out;
}

inline VmResult<uint32_t> host_placeholder(LuaVm& vm, uint32_t) {
    return vm_raise_plain(vm, "not available in the fuzz host");
}

// A VM with the base, string, table, math and bit libraries: the standard state without its
// prelude of old global names, whose compilation would dominate every run.
inline std::unique_ptr<LuaVm> library_state() {
    auto vm = vm_new();
    open_base_library(*vm, &host_placeholder);
    open_string_library(*vm);
    open_table_library(*vm);
    open_math_library(*vm);
    return vm;
}

// One fuzz input: a fresh state, the budget hook, then the calls.
template <typename Functions>
int run_library_calls(const uint8_t* data, size_t size, Functions functions) {
    if (size > kMaxInput) return 0;
    auto vm = library_state();
    uint64_t ticks = 0;
    vm_set_hook(*vm, 1, std::make_shared<VmHook>([&ticks](LuaVm& v) -> VmResult<void> {
                    if (++ticks > kInstructionBudget || vm_memory_in_use(v) > kMemoryCeiling) {
                        return VmError(vm_abort(v, "fuzz budget"));
                    }
                    return {};
                }));
    LibraryCalls calls(*vm, functions(*vm));
    ByteReader in(data, size);
    calls.run(in);
    vm_collect_garbage(*vm);
    return 0;
}

}  // namespace korvath::lua::fuzzing
