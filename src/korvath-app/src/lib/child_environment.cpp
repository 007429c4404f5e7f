#include "lib/child_environment.hpp"

#include <string_view>

namespace korvath::app::lib {

std::vector<std::string> child_environment(char* const* environment) {
    constexpr std::string_view withheld[] = {"ZAT_PASS=", "ZAT_ALLOW_ACCOUNT="};
    std::vector<std::string> out;
    for (auto* entry = environment; entry && *entry; ++entry) {
        const std::string_view text = *entry;
        bool secret = false;
        for (auto prefix : withheld) secret = secret || text.starts_with(prefix);
        if (!secret) out.emplace_back(text);
    }
    return out;
}

}  // namespace korvath::app::lib
