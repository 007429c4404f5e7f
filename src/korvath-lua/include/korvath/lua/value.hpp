#pragma once
// VmValue: every script value is one 64-bit word.
//
// A word at or below 0xFFFBFFFFFFFFFFFF is an IEEE double. Any other word is tagged:
//   word = 0xFFFC000000000000 | tag << 47 | payload (47 bits)
// tag 0 nil, 1 boolean (payload 0/1), 2 string (bits 0..23 slot, bits 24..46 low 23 bits of the
// hash), 3 table, 4 function, 5 userdata (slot index in the low 32 bits), 6/7 light userdata.
// Every NaN entering the VM is made canonical (sign kept, 0x7FF8000000000000 otherwise), so no
// number ever lands in the tagged range.

#include <bit>
#include <cstdint>
#include <expected>

namespace korvath::lua {

enum class ValueTag : uint8_t { Nil = 0, Bool = 1, Str = 2, Table = 3, Func = 4, User = 5, Light = 6, Light7 = 7 };

struct VmValue {
    uint64_t bits = 0xFFFC000000000000ull;

    static constexpr uint64_t kTagged = 0xFFFC000000000000ull;
    static constexpr uint64_t kPayload = (1ull << 47) - 1;

    constexpr bool is_number() const { return bits < kTagged; }
    constexpr unsigned tag() const { return unsigned(bits >> 47) & 7u; }
    constexpr bool is_nil() const { return bits == kTagged; }
    constexpr bool is_bool() const { return !is_number() && tag() == 1; }
    constexpr bool is_string() const { return !is_number() && tag() == 2; }
    constexpr bool is_table() const { return !is_number() && tag() == 3; }
    constexpr bool is_function() const { return !is_number() && tag() == 4; }
    constexpr bool is_userdata() const { return !is_number() && tag() == 5; }
    constexpr bool is_light() const { return !is_number() && tag() >= 6; }
    constexpr bool is_collectable() const {
        return !is_number() && tag() >= 2 && tag() <= 5;
    }
    // nil and false are false; everything else (0, "") is true.
    constexpr bool truthy() const { return (bits & ~(1ull << 47)) != kTagged; }
    constexpr bool is_falsy() const { return !truthy(); }

    double as_number() const { return std::bit_cast<double>(bits); }
    constexpr bool as_bool() const { return (bits & 1) != 0; }
    constexpr uint32_t string_index() const { return uint32_t(bits & 0xFFFFFF); }
    constexpr uint32_t string_hash23() const { return uint32_t((bits >> 24) & 0x7FFFFF); }
    constexpr uint32_t index() const { return uint32_t(bits); }  // table, function, userdata
    constexpr uint64_t light_payload() const { return bits & kPayload; }

    friend constexpr bool operator==(VmValue a, VmValue b) { return a.bits == b.bits; }
};

inline constexpr VmValue kNil{VmValue::kTagged};
inline constexpr VmValue kFalse{0xFFFC800000000000ull};
inline constexpr VmValue kTrue{0xFFFC800000000001ull};
inline constexpr uint64_t kQuietNaN = 0x7FF8000000000000ull;

constexpr VmValue vm_bool(bool b) { return b ? kTrue : kFalse; }
// A number word; a NaN is made canonical with its sign kept.
inline VmValue vm_number(double d) {
    uint64_t b = std::bit_cast<uint64_t>(d);
    if (d != d) b = (b & 0x8000000000000000ull) | kQuietNaN;
    return VmValue{b};
}
constexpr VmValue vm_string_value(uint32_t index, uint32_t hash23) {
    return VmValue{0xFFFD000000000000ull | (uint64_t(hash23 & 0x7FFFFF) << 24) | (index & 0xFFFFFF)};
}
constexpr VmValue vm_table_value(uint32_t index) { return VmValue{0xFFFD800000000000ull | index}; }
constexpr VmValue vm_function_value(uint32_t index) { return VmValue{0xFFFE000000000000ull | index}; }
constexpr VmValue vm_userdata_value(uint32_t index) { return VmValue{0xFFFE800000000000ull | index}; }
constexpr VmValue vm_light_value(uint64_t address) {
    return VmValue{0xFFFF000000000000ull | (address & VmValue::kPayload)};
}

// Typed references: the payload of a tagged word as a typed handle.
struct StrRef {
    uint32_t id = 0;    // string slot index (< 2^24)
    uint32_t hash = 0;  // 23-bit hash
    friend constexpr bool operator==(StrRef, StrRef) = default;
    constexpr VmValue value() const { return vm_string_value(id, hash); }
};
struct TableRef { uint32_t index = 0; };
struct FuncRef { uint32_t index = 0; };
struct UserRef { uint32_t index = 0; };

// Every VM operation returns its result or one error value (a string for errors the VM
// raises); nothing unwinds.
template <typename T>
using VmResult = std::expected<T, VmValue>;
using VmError = std::unexpected<VmValue>;

}  // namespace korvath::lua
