#pragma once
// One argument of a UI event and the events the model keeps (queued or logged).

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "korvath/binding/value.hpp"

namespace korvath::ui {

class EventArg {
public:
    enum class Kind : uint8_t { Nil, Boolean, Integer, Number, String };

    EventArg() = default;
    static EventArg boolean(bool b) { return EventArg(Payload(std::in_place_index<1>, b)); }
    static EventArg integer(int64_t i) { return EventArg(Payload(std::in_place_index<2>, i)); }
    static EventArg number(double d) { return EventArg(Payload(std::in_place_index<3>, d)); }
    static EventArg string(std::string s) { return EventArg(Payload(std::in_place_index<4>, std::move(s))); }

    Kind kind() const { return static_cast<Kind>(v_.index()); }
    bool as_bool() const { return std::get<1>(v_); }
    int64_t as_integer() const { return std::get<2>(v_); }
    double as_number() const { return std::get<3>(v_); }
    const std::string& as_string() const { return std::get<4>(v_); }

    bool operator==(const EventArg&) const = default;

private:
    using Payload = std::variant<std::monostate, bool, int64_t, double, std::string>;
    explicit EventArg(Payload v) : v_(std::move(v)) {}
    Payload v_;
};

using EventArgs = std::vector<EventArg>;

// An event with its arguments, as the pending queue and the event log keep it.
struct UiEvent {
    std::string name;
    EventArgs args;
    bool operator==(const UiEvent&) const = default;
};

// The script value of one argument; a string can fail with the VM's memory error.
binding::LuaResult<binding::Value> event_arg_to_value(const binding::Lua& lua, const EventArg& arg);

}  // namespace korvath::ui
