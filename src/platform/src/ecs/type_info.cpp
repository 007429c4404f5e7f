#include "korvath/platform/type_info.hpp"

#include <atomic>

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

}  // namespace korvath::platform
