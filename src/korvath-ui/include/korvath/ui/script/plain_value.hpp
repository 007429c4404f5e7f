#pragma once
// Script values as plain data for tools outside the VM: no references into the VM, no cycles,
// bounded in size. Tables nest at most four levels (deeper ones read "<table>") and one node
// budget, shared by every conversion of a request, bounds the values converted (the rest read
// "<truncated>").

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "korvath/binding/value.hpp"

namespace korvath::ui {

struct PlainValue;
struct PlainEntry;
using PlainList = std::vector<PlainValue>;
using PlainMap = std::vector<PlainEntry>;  // in the table's iteration order

struct PlainValue {
    std::variant<std::monostate, bool, double, std::string, PlainList, PlainMap> value;
    bool operator==(const PlainValue&) const;
};

struct PlainEntry {
    std::string key;
    PlainValue value;
    bool operator==(const PlainEntry&) const = default;
};

inline bool PlainValue::operator==(const PlainValue& other) const { return value == other.value; }

// The value at a depth (0 for top-level values), taking one unit of the budget per value.
PlainValue plain_value_from_lua(const binding::Value& value, uint8_t depth, uint32_t& budget);

// A table key as text: booleans, whole numbers in decimal, other numbers as the shortest
// positional text that reads back the same, strings as they are, anything else "<kind>".
std::string plain_key_text(const binding::Value& value);

}  // namespace korvath::ui
