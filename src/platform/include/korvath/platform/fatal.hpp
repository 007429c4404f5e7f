#pragma once
// Broken invariants of the program itself (a plugin added twice, a dependency cycle, a
// non-send resource touched from another thread) stop the program with a message.

#include <string_view>

#include <fmt/format.h>

namespace korvath::platform {

[[noreturn]] void fatal_message(std::string_view message);

template <typename... Args>
[[noreturn]] void fatal(fmt::format_string<Args...> f, Args&&... args) {
    fatal_message(fmt::format(f, std::forward<Args>(args)...));
}

}  // namespace korvath::platform
