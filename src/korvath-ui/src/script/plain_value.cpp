#include "korvath/ui/script/plain_value.hpp"

#include <cmath>

#include "korvath/binding/calls.hpp"
#include "korvath/binding/handles.hpp"
#include "script/number_text.hpp"

namespace korvath::ui {

namespace {

using binding::Value;
using Kind = Value::Kind;

constexpr uint8_t kDeepestTable = 3;

// The 1-based position a key names in a sequence of `length`, or 0.
uint64_t sequence_position(const Value& key, uint64_t length) {
    if (key.kind() == Kind::Integer) {
        const int64_t i = key.as_integer();
        return i >= 1 && uint64_t(i) <= length ? uint64_t(i) : 0;
    }
    if (key.kind() == Kind::Number) {
        const double d = key.as_number();
        return d >= 1 && d <= double(length) && std::floor(d) == d ? uint64_t(d) : 0;
    }
    return 0;
}

PlainValue table_value(const binding::LuaTable& table, uint8_t depth, uint32_t& budget) {
    if (depth > kDeepestTable) return {std::string("<table>")};
    const uint64_t length = binding::lua_table_border(table);
    std::vector<std::pair<Value, Value>> entries;
    binding::TableWalk walk(table);
    while (entries.size() <= budget) {
        auto pair = walk.next_pair();
        if (!pair || !*pair) break;
        entries.push_back(std::move(**pair));
    }
    bool sequence = length > 0 && entries.size() == length;
    for (size_t i = 0; sequence && i < entries.size(); ++i) sequence = sequence_position(entries[i].first, length) != 0;

    const uint8_t inner = uint8_t(depth + 1);
    if (sequence) {
        PlainList list(entries.size());
        for (const auto& [key, value] : entries) {
            list[sequence_position(key, length) - 1] = plain_value_from_lua(value, inner, budget);
        }
        return {std::move(list)};
    }
    PlainMap map;
    map.reserve(entries.size());
    for (const auto& [key, value] : entries) {
        std::string text = plain_key_text(key);
        map.push_back(PlainEntry{std::move(text), plain_value_from_lua(value, inner, budget)});
    }
    return {std::move(map)};
}

}  // namespace

PlainValue plain_value_from_lua(const Value& value, uint8_t depth, uint32_t& budget) {
    if (budget == 0) return {std::string("<truncated>")};
    --budget;
    switch (value.kind()) {
        case Kind::Nil: return {};
        case Kind::Boolean: return {value.as_bool()};
        case Kind::Integer: return {double(value.as_integer())};
        case Kind::Number: return {value.as_number()};
        case Kind::String: return {binding::lua_string_to_string_lossy(value.as_string())};
        case Kind::Table: return table_value(value.as_table(), depth, budget);
        case Kind::LightUserData: return {std::string("<userdata>")};
        case Kind::Function: return {std::string("<function>")};
        case Kind::Thread: return {std::string("<thread>")};
        case Kind::Error: break;
    }
    return {std::string("<?>")};
}

std::string plain_key_text(const Value& value) {
    switch (value.kind()) {
        case Kind::Boolean: return value.as_bool() ? "true" : "false";
        case Kind::Integer: return std::to_string(value.as_integer());
        case Kind::Number: return positional_number_text(value.as_number());
        case Kind::String: return binding::lua_string_to_string_lossy(value.as_string());
        case Kind::Nil: return "<nil>";
        case Kind::LightUserData: return "<lightuserdata>";
        case Kind::Table: return "<table>";
        case Kind::Function: return "<function>";
        case Kind::Thread: return "<thread>";
        case Kind::Error: break;
    }
    return "<error>";
}

}  // namespace korvath::ui
