#pragma once
// Labels name schedules and system sets. A label is a type and a value: an empty struct
// (`struct Update {}` -> "Update"), a value of an enumeration (each variant its own label),
// or a type with `label_key()` returning {value, debug text} (OnEnter(InWorld)).

#include <concepts>
#include <cstdint>
#include <functional>
#include <string>
#include <type_traits>
#include <utility>

#include <fmt/format.h>

#include "korvath/platform/type_info.hpp"

namespace korvath::platform {

class Label {
public:
    Label() = default;
    Label(TypeIndex type, std::uint64_t value, std::string name)
        : type_(type), value_(value), name_(std::move(name)) {}

    TypeIndex type() const { return type_; }
    std::uint64_t value() const { return value_; }
    const std::string& name() const { return name_; }
    bool valid() const { return !name_.empty(); }
    friend bool operator==(const Label& a, const Label& b) {
        return a.type_ == b.type_ && a.value_ == b.value_;
    }

private:
    TypeIndex type_ = 0;
    std::uint64_t value_ = 0;
    std::string name_;
};

template <typename L>
concept HasLabelKey = requires(const L& l) {
    { l.label_key() } -> std::convertible_to<std::pair<std::uint64_t, std::string>>;
};

template <typename L>
concept LabelLike = std::same_as<std::decay_t<L>, Label> || std::is_enum_v<std::decay_t<L>> ||
    HasLabelKey<std::decay_t<L>> ||
    (std::is_empty_v<std::decay_t<L>> && !requires { &std::decay_t<L>::operator(); });

template <LabelLike L>
Label label_of(const L& l) {
    using T = std::decay_t<L>;
    if constexpr (std::same_as<T, Label>) {
        return l;
    } else if constexpr (std::is_enum_v<T>) {
        auto v = static_cast<std::uint64_t>(static_cast<std::underlying_type_t<T>>(l));
        if constexpr (fmt::is_formattable<T>::value) {
            return Label(type_index<T>(), v, fmt::format("{}", l));
        } else {
            return Label(type_index<T>(), v, fmt::format("{}::{}", short_name(type_name<T>()), v));
        }
    } else if constexpr (HasLabelKey<T>) {
        auto [v, name] = l.label_key();
        return Label(type_index<T>(), v, std::move(name));
    } else {
        return Label(type_index<T>(), 0, std::string(short_name(type_name<T>())));
    }
}

}  // namespace korvath::platform

template <>
struct std::hash<korvath::platform::Label> {
    std::size_t operator()(const korvath::platform::Label& l) const noexcept {
        return std::hash<std::uint64_t>{}(l.value() * 0x9E3779B97F4A7C15ull ^ l.type());
    }
};
