#pragma once
// Process-wide dense indices and readable names for C++ types and functions. The index of a
// type is handed out on first use and is the key of component storages, resources and
// message stores. Names come from the compiler's signature text at compile time; no symbol
// table is read.

#include <cstdint>
#include <string_view>

namespace korvath::platform {

using TypeIndex = std::uint32_t;

namespace detail {
TypeIndex next_type_index();

// The text after "<param> = " in a template's signature: "[with T = Foo; ...]" (GCC),
// "[T = Foo]" (clang).
constexpr std::string_view template_argument(std::string_view signature, std::string_view param) {
    auto start = signature.find(param) + param.size();
    auto end = signature.find_first_of(";]", start);
    return signature.substr(start, end - start);
}
template <typename T>
constexpr std::string_view raw_type_name() {
    return template_argument(__PRETTY_FUNCTION__, "T = ");
}
template <auto F>
constexpr std::string_view raw_function_name() {
    auto name = template_argument(__PRETTY_FUNCTION__, "F = ");
    return name.starts_with('&') ? name.substr(1) : name;  // clang writes the address
}
}  // namespace detail

template <typename T>
TypeIndex type_index() {
    static const TypeIndex index = detail::next_type_index();
    return index;
}

// The qualified name of T ("korvath::platform::Entity").
template <typename T>
constexpr std::string_view type_name() {
    return detail::raw_type_name<T>();
}

// The qualified name of a function, known at compile time: function_name<move_player>() is
// "game::move_player".
template <auto F>
constexpr std::string_view function_name() {
    return detail::raw_function_name<F>();
}

// The name without its namespaces ("Entity", "OnEnter<ClientState>").
std::string_view short_name(std::string_view qualified);

}  // namespace korvath::platform
