#pragma once
// Process-wide dense indices and readable names for C++ types. The index of a type is handed
// out on first use and is the key of component storages, resources and message stores.

#include <cstdint>
#include <string>
#include <string_view>

namespace korvath::platform {

using TypeIndex = std::uint32_t;

namespace detail {
TypeIndex next_type_index();

template <typename T>
constexpr std::string_view raw_type_name() {
    std::string_view f = __PRETTY_FUNCTION__;
    auto start = f.find("T = ") + 4;
    auto end = f.find_first_of(";]", start);
    return f.substr(start, end - start);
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

// The name without its namespaces ("Entity", "OnEnter<ClientState>").
std::string_view short_name(std::string_view qualified);

// The qualified name of the function at an address, or "" when the symbol table lacks it.
std::string function_name(const void* address);

}  // namespace korvath::platform
