#include "korvath/platform/type_info.hpp"

#include <cxxabi.h>
#include <dlfcn.h>

#include <atomic>
#include <cstdlib>
#include <memory>

namespace korvath::platform {

namespace detail {
TypeIndex next_type_index() {
    static std::atomic<TypeIndex> next{0};
    return next.fetch_add(1, std::memory_order_relaxed);
}
}  // namespace detail

std::string_view short_name(std::string_view q) {
    // The last "::" outside template brackets.
    int depth = 0;
    std::size_t cut = 0;
    for (std::size_t i = 0; i < q.size(); ++i) {
        char c = q[i];
        if (c == '<' || c == '(') ++depth;
        if (c == '>' || c == ')') --depth;
        if (depth == 0 && c == ':' && i + 1 < q.size() && q[i + 1] == ':') cut = i + 2;
    }
    return q.substr(cut);
}

std::string function_name(const void* address) {
    Dl_info info{};
    if (!dladdr(address, &info) || !info.dli_sname || info.dli_saddr != address) return {};
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(info.dli_sname, nullptr, nullptr, &status), std::free);
    std::string name = status == 0 && demangled ? demangled.get() : info.dli_sname;
    if (auto paren = name.find('('); paren != std::string::npos) name.resize(paren);
    return name;
}

}  // namespace korvath::platform
